/*
 * Connects the conditions panel to a background count. Each edit restarts a single-shot timer, and
 * its timeout runs Recount. Recount builds a setting from the run, the typed last draw, the
 * history's latest draw and the game's largest number, parses the typed texts against that
 * setting, and starts NarrowingCount. When a count finishes, the funnel label and the panel status
 * are rewritten and Narrowed passes the rows on. When parsing fails, any count is cancelled, the
 * section is marked stale and Invalid is emitted, so the table keeps the rows of appliedTexts_.
 */
#include "app/narrowing_section.h"

#include <QLabel>

#include "app/phrase_wrap_label.h"
#include <QStringList>
#include <QTimer>

#include "app/conditions_panel.h"
#include "app/grouped_text.h"
#include "app/narrowing_count.h"
#include "conditions/conditions.h"
#include "convert/message_box.h"
#include "run/candidates.h"
#include "run/condition_setting.h"

namespace xuanhao {

// The panel and the funnel label are children of the window, which places them. The count and the
// timer are children of this object.
NarrowingSection::NarrowingSection(QWidget* window)
    : QObject(window),
      panel_(new ConditionsPanel(window)),
      funnel_(new PhraseWrapLabel(window)),
      count_(new NarrowingCount(this)),
      recountSoon_(new QTimer(this)) {
    funnel_->setObjectName(QStringLiteral("漏斗"));
    // A change of the conditions recounts once typing pauses; a newer count supersedes an older.
    recountSoon_->setSingleShot(true);
    // Every Changed restarts the timer, so edits made 100 ms apart give a single Recount, 250 ms
    // after the last one.
    recountSoon_->setInterval(250);
    connect(recountSoon_, &QTimer::timeout, this, &NarrowingSection::Recount);
    // qOverload<> selects the no-argument start(), so the timer keeps its 250 ms interval.
    connect(panel_, &ConditionsPanel::Changed, recountSoon_, qOverload<>(&QTimer::start));
    // A cancel leaves stale_ and appliedTexts_ as they were, so the table keeps the rows of the
    // last finished count.
    connect(panel_, &ConditionsPanel::CancelClicked, this, [this] {
        count_->Cancel();
        panel_->ShowCancel(false);
        panel_->ShowStatus(QStringLiteral("已取消计数，表格未变"));
    });
    // Each report shows the cancel button again. A share of 0.4567 reads as 45.7%, with one
    // decimal.
    connect(count_, &NarrowingCount::Progress, this, [this](double share) {
        panel_->ShowStatus(QStringLiteral("正在计数… %1%").arg(share * 100, 0, 'f', 1));
        panel_->ShowCancel(true);
    });
    connect(count_, &NarrowingCount::Finished, this,
            [this](const NarrowingCount::Counted& counted) {
                panel_->ShowCancel(false);
                const xuanhao::Funnel& funnel = counted.funnel;
                // A stage with no count reads as not counted rather than as zero; a count is
                // formatted by Grouped.
                const auto stage = [](const QString& name, std::optional<std::uint64_t> count) {
                    return name + " " + (count ? Grouped(*count) : QStringLiteral("未计数"));
                };
                QStringList stages = {stage(QStringLiteral("全部组合"), funnel.combinations),
                                      stage(QStringLiteral("奇偶比"), funnel.oddEven),
                                      stage(QStringLiteral("和值"), funnel.sum),
                                      stage(QStringLiteral("分解数"), funnel.target)};
                // The further-conditions stage is listed only when the funnel carries its count.
                if (funnel.conditions)
                    stages << stage(QStringLiteral("更多条件"), funnel.conditions);
                QString text = stages.join(QStringLiteral(" → "));
                // The note is added when the combinations stage or the odd/even stage has no
                // count; a missing later stage alone does not add it.
                if (!funnel.oddEven || !funnel.combinations)
                    text += QStringLiteral("（未计数的阶段须逐一枚举，太慢）");
                funnel_->setText(text);
                QString status =
                    funnel.conditions
                        ? QStringLiteral("更多条件：%1 组").arg(Grouped(*funnel.conditions))
                        : QString();
                // The tolerance is mentioned only next to a further-conditions count.
                if (funnel.conditions && countingConditions_.tolerance > 0)
                    status += QStringLiteral("（容错 %1）").arg(countingConditions_.tolerance);
                // Reasons are looked for only when no row passes. If RunCandidates fails, an empty
                // candidate list is passed instead of stopping. If no reason comes back, the
                // status stays as it is.
                if (funnel.conditions && *funnel.conditions == 0) {
                    // Say why, where it is plain.
                    const auto candidates = RunCandidates(run_->texts, run_->lineSize);
                    QStringList reasons;
                    for (const std::string& reason : WhyNoRowPasses(
                             countingConditions_, candidates.value_or(std::vector<std::int32_t>{}),
                             run_->lineSize))
                        reasons << QString::fromStdString(reason);
                    if (!reasons.isEmpty())
                        status += QStringLiteral("（") + reasons.join(QStringLiteral("；")) +
                                  QStringLiteral("）");
                }
                // The status is flagged, as for a parse error, only when the further conditions
                // leave no row.
                panel_->ShowStatus(status, funnel.conditions && *funnel.conditions == 0);
                // Only here do the applied texts change: they become the texts this count was
                // started with, and the section stops being stale.
                appliedTexts_ = countingTexts_;
                stale_ = false;
                emit Narrowed(counted.shown);
            });
}

// A new run clears the applied texts, lifts any pause, and counts at once without waiting for the
// timer.
void NarrowingSection::SetRun(std::shared_ptr<const RunRecord> run) {
    run_ = std::move(run);
    paused_ = false;
    appliedTexts_ = {};
    stale_ = false;
    funnel_->setText(QStringLiteral("正在计数各阶段…"));
    Recount();
}

void NarrowingSection::SetLatestDraw(std::optional<Draw> latest) {
    latest_ = std::move(latest);
    Recount();
}

// An unchanged largest number returns early, so it does not restart a count.
void NarrowingSection::SetGameLargest(std::optional<std::int32_t> largest) {
    if (largest == gameLargest_) return;
    gameLargest_ = largest;
    Recount();
}

// Without a run, the default setting is returned. Otherwise SettingOf gets the texts, the typed
// last draw, the history's latest numbers and the largest number, and its result may be a failure.
Result<ConditionSetting> NarrowingSection::Setting() const {
    if (!run_) return ConditionSetting{};
    std::optional<std::span<const std::int32_t>> latest;
    if (latest_) latest = std::span<const std::int32_t>(latest_->numbers);
    return SettingOf(run_->texts, run_->lineSize, panel_->LastDrawText().toStdString(), latest, gameLargest_);
}

// While the conditions are valid this returns true without asking. Otherwise the question names
// the applied conditions and the action.
bool NarrowingSection::GoOnDespiteStale(const char* doing) const {
    if (!stale_) return true;
    return AskToGoOn(
        doing,
        QStringLiteral(
            "更多条件有误，表格里仍是按之前的条件（%1）列出的组，不是现在填的条件。仍要%2这些吗？")
            .arg(Applied(), QString::fromUtf8(doing))
            .toStdString());
}

// When nothing is running or pending, this returns without setting paused_, so a later Resume
// starts nothing.
void NarrowingSection::Pause() {
    if (!Counting()) return;
    recountSoon_->stop();
    count_->Cancel();
    panel_->ShowCancel(false);
    panel_->ShowStatus(QStringLiteral("窗口已关闭，已停止计数"));
    paused_ = true;
}

void NarrowingSection::Resume() {
    if (!paused_) return;
    paused_ = false;
    Recount();
}

// Counting covers both a running count and a timer that is waiting to start one.
bool NarrowingSection::Counting() const { return count_->Running() || recountSoon_->isActive(); }
bool NarrowingSection::CountsIdle() const { return count_->Idle(); }

void NarrowingSection::Recount() {
    if (!run_) return;
    const ConditionTexts texts = panel_->Texts();
    const Result<ConditionSetting> setting = Setting();
    // The note is empty when a last draw is typed. Otherwise it names the history's latest draw,
    // with a fixed label when that draw has none, or says the latest draw will be used once a
    // history loads.
    panel_->ShowLastDrawNote(!panel_->LastDrawText().trimmed().isEmpty() ? QString()
                             : latest_ ? QStringLiteral("空着：用开奖历史最新一期 %1")
                                             .arg(QString::fromStdString(latest_->label.empty() ? "（无期号）" : latest_->label))
                                       : QStringLiteral("空着：载入开奖历史后用其最新一期"));
    // A failed setting becomes a failed parse carrying the same message, so the error path below
    // reports both cases in one way.
    Result<xuanhao::Conditions> conditions =
        setting ? ParseConditions(texts, *setting) : Result<xuanhao::Conditions>(Failure{setting.Message()});
    // The tolerance comes from the panel, not from the texts, so it is added only after a
    // successful parse.
    if (conditions) conditions->tolerance = panel_->Tolerance();
    if (!conditions) {
        // Nothing runs on a condition that is not a set or a range; the table
        // says it still holds the rows of the conditions before.
        count_->Cancel();
        panel_->ShowCancel(false);
        panel_->ShowStatus(QString::fromStdString(conditions.Message()), true);
        panel_->MarkFaulty(QString::fromStdString(conditions.Message()));
        // stale_ stays set until a later count finishes.
        stale_ = true;
        emit Invalid();
        return;
    }
    panel_->MarkFaulty(QString());
    panel_->ShowStatus(QStringLiteral("正在计数…"));
    // The texts and conditions are stored before Start, so that the Finished handler can report
    // them and apply them.
    countingTexts_ = texts;
    countingConditions_ = *conditions;
    count_->Start(run_, *conditions);
}

// When DescribeConditions returns nothing, a fixed phrase stands in for it.
QString NarrowingSection::Describe(const ConditionTexts& texts) {
    const std::string described = DescribeConditions(texts);
    return described.empty() ? QStringLiteral("不加更多条件") : QString::fromStdString(described);
}

}  // namespace xuanhao
