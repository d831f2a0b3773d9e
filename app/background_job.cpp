#include "app/background_job.h"

#include <QTimer>
#include <optional>

#include "convert/message_box.h"

namespace xuanhao {

namespace {

// The work's thread has no window to show a box in: the first message it
// shows is kept and ends the work as its failure, which the window shows on
// its own thread; a question is answered 否.
class KeptMessage : public MessageBoxPort {
  public:
    void ShowInformation(const std::string&, const std::string& text, int) override {
        if (!text_) text_ = text;
    }
    // Never reached: the fatal stop speaks through the program's port.
    void ShowFatalError(const std::string&) override {}
    const std::optional<std::string>& Text() const { return text_; }

  private:
    std::optional<std::string> text_;
};

}  // namespace

BackgroundJob::BackgroundJob(QObject* owner, int progressIntervalMs)
    : QObject(owner), timer_(new QTimer(this)) {
    timer_->setInterval(std::max(1, progressIntervalMs));
    connect(timer_, &QTimer::timeout, this, &BackgroundJob::PassOnProgressAndEnd);
}

BackgroundJob* BackgroundJob::Start(QObject* owner, Work work, int progressIntervalMs) {
    auto* job = new BackgroundJob(owner, progressIntervalMs);
    job->thread_ = std::thread([state = job->state_, work = std::move(work)] {
        const ProgressCheck progress = [&state](double share, std::uint64_t count) {
            state->share.store(share, std::memory_order_relaxed);
            state->count.store(count, std::memory_order_relaxed);
            state->reports.fetch_add(1, std::memory_order_release);
            return !state->cancel.load(std::memory_order_relaxed);
        };
        KeptMessage kept;
        const ThreadMessageBoxPort speaking(&kept);
        Outcome<void> result = work(progress);
        if (result.Done() && kept.Text()) result = Failure{*kept.Text()};
        state->result = std::move(result);
        state->done.store(true, std::memory_order_release);
    });
    job->timer_->start();
    return job;
}

BackgroundJob::~BackgroundJob() {
    state_->cancel.store(true);
    if (thread_.joinable()) thread_.join();
}

void BackgroundJob::Cancel() { state_->cancel.store(true); }

void BackgroundJob::PassOnProgressAndEnd() {
    const std::uint64_t reports = state_->reports.load(std::memory_order_acquire);
    if (reports != reportsSeen_ && !state_->cancel.load()) {
        reportsSeen_ = reports;
        emit Progress(state_->share.load(std::memory_order_relaxed),
                      state_->count.load(std::memory_order_relaxed));
    }
    if (!state_->done.load(std::memory_order_acquire)) return;
    timer_->stop();
    thread_.join();
    if (state_->cancel.load() || state_->result.WasCancelled()) {
        emit Cancelled();
    } else if (state_->result.Done()) {
        emit Succeeded();
    } else {
        emit Failed(QString::fromStdString(state_->result.Message()));
    }
    deleteLater();
}

}  // namespace xuanhao
