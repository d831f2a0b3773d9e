/*
 * A status line under a panel that runs one background job at a time. Run lets go of any earlier
 * job, starts the new one, shows the bar and 取消, and connects the job's progress, success, failure
 * and cancel signals to the strip. Each of those endings goes through Finish, which clears the
 * progress text, hides the bar and button and emits BusyChanged(false), before the ending says its
 * own words. Disown disconnects and cancels a job so nothing it sends later reaches the strip.
 */
#include "app/job_strip.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/phrase_wrap_label.h"
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "app/grouped_text.h"
#include "convert/message_box.h"

namespace xuanhao {

namespace {
// The bar counts in thousandths, so a value divided by 10 is a percentage with one decimal.
constexpr int kBarSteps = 1000;
}  // namespace

JobStrip::JobStrip(const QString& name, QWidget* parent)
    : QWidget(parent),
      text_(new PhraseWrapLabel(this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("取消"), this)) {
    text_->setObjectName(name + QStringLiteral("状态"));
    bar_->setObjectName(name + QStringLiteral("进度"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(160);
    cancel_->setObjectName(name + QStringLiteral("取消按钮"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(text_, 1);
    line->addWidget(bar_);
    line->addWidget(cancel_);
    bar_->hide();
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &JobStrip::CancelWork);
}

void JobStrip::Say(const QString& text, bool fault) {
    text_->setText(text);
    text_->setStyleSheet(fault ? QStringLiteral("color: #c62828;") : QString());
    setVisible(Busy() || !text.isEmpty());  // an empty strip takes no room
}

void JobStrip::Run(const QString& doing, const QString& counted, BackgroundJob::Work work,
                   const std::function<void()>& done, const QString& caption,
                   const QString& cancelled) {
    // Lets go of an earlier job first, so its later signals cannot end or relabel this run.
    Disown();
    job_ = BackgroundJob::Start(this, std::move(work), intervalMs_);
    // Kept as a member rather than captured, so CancelWorkSaying can replace the words while the
    // job runs.
    cancelled_ = cancelled;
    bar_->setValue(0);
    bar_->show();
    cancel_->show();
    show();
    Say(doing + QStringLiteral("…"));
    emit BusyChanged(true);
    connect(
        job_, &BackgroundJob::Progress, this, [this, doing, counted](double share, quint64 count) {
            // The bar and the text show the same figure.
            const int steps = static_cast<int>(std::clamp(share, 0.0, 1.0) * kBarSteps);
            bar_->setValue(steps);
            // A share of 0.4567 gives 456 steps and the text "45.6%"; the count is added only when
            // it is above zero and there are words for it.
            QString text = doing + QStringLiteral("… %1%").arg(steps / 10.0, 0, 'f', 1);
            if (count > 0 && !counted.isEmpty())
                text += QStringLiteral("（") + counted.arg(Grouped(count)) + QStringLiteral("）");
            Say(text);
        });
    connect(job_, &BackgroundJob::Succeeded, this, [this, done] {
        // Finish clears the progress line first, so anything done says is left standing on an idle
        // strip.
        Finish();
        done();
    });
    connect(job_, &BackgroundJob::Failed, this, [this, caption](const QString& message) {
        Finish();
        // Said after Finish so the message stays; the message box follows with the same text.
        Say(message, true);
        ShowMessage(message.toStdString(), 0, caption.toStdString());
    });
    connect(job_, &BackgroundJob::Cancelled, this, [this] {
        Finish();
        // An empty cancelled_ leaves the strip hidden, since Finish left no text.
        Say(cancelled_);
    });
}

void JobStrip::CancelWork() {
    // Only asks: the strip stays busy until the job's Cancelled signal arrives.
    if (job_ != nullptr) job_->Cancel();
}

void JobStrip::CancelSilently() {
    if (job_ == nullptr) return;
    // Disown cuts the job's signals, so no Cancelled arrives; Finish ends the line here instead,
    // saying nothing.
    Disown();
    Finish();
}

void JobStrip::Disown() {
    if (job_ == nullptr) return;
    // Work let go no longer speaks for the strip: its cancel would otherwise
    // end the bar of the work after it and say its words there.
    job_->disconnect(this);
    job_->Cancel();
    job_ = nullptr;
}

void JobStrip::CancelWorkSaying(const QString& text) {
    cancelled_ = text;
    CancelWork();
}

void JobStrip::Finish() {
    // The progress line was the work's: what it ended with speaks now, if anything.
    text_->clear();
    // Cleared before BusyChanged so listeners already see Busy() as false.
    job_ = nullptr;
    bar_->hide();
    cancel_->hide();
    setVisible(!text_->text().isEmpty());
    emit BusyChanged(false);
}

}  // namespace xuanhao
