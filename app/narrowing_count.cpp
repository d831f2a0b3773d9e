/*
 * Counts, on a background job, what a run's record keeps under a set of conditions, with one job
 * at a time. Start cancels any earlier job; the job runs NarrowRun on the base record and fills a
 * shared Counted with the funnel and the record to show. Finished hands that result over only on
 * success, while a cancel or failure just clears job_. jobsAlive_ goes up for each started job and
 * comes down when that job is destroyed, cancelled jobs included.
 */
#include "app/narrowing_count.h"

#include "app/background_job.h"

namespace xuanhao {

NarrowingCount::NarrowingCount(QObject* parent) : QObject(parent) {}

void NarrowingCount::Cancel() {
    if (job_ == nullptr) return;
    // Nothing of it arrives, but that it has ended.
    disconnect(job_, nullptr, this, nullptr);
    connect(job_, &QObject::destroyed, this, [this] { --jobsAlive_; });
    job_->Cancel();
    job_ = nullptr;
}

void NarrowingCount::Start(const std::shared_ptr<const RunRecord>& base, const Conditions& conditions) {
    Cancel();
    // Shared by the work and the Succeeded handler: the work fills it, and the handler reads it.
    auto counted = std::make_shared<Counted>();
    job_ = BackgroundJob::Start(
        this,
        [base, conditions, counted](const ProgressCheck& progress) -> Outcome<void> {
            NarrowOptions options;
            options.progress = progress;
            Outcome<NarrowResult> narrowed =
                NarrowRun(base->texts, base->lineSize, base->foundCount, conditions, options);
            // A cancelled narrowing leaves counted untouched and ends as a cancel.
            if (narrowed.WasCancelled()) return Cancelled{};
            NarrowResult& result = *narrowed;
            counted->funnel = result.funnel;
            // A new record is built only when some condition is set and the funnel counted one;
            // otherwise the base record is shown unchanged.
            if (conditions.Any() && result.funnel.conditions) {
                auto shown = std::make_shared<RunRecord>();
                shown->texts = base->texts;
                shown->lineSize = base->lineSize;
                shown->foundCount = *result.funnel.conditions;
                shown->keptRows = std::move(result.keptRows);
                shown->conditions = conditions;
                counted->shown = std::move(shown);
            } else {
                counted->shown = base;
            }
            return {};
        },
        intervalMs_);
    ++jobsAlive_;
    connect(job_, &QObject::destroyed, this, [this] { --jobsAlive_; });
    connect(job_, &BackgroundJob::Progress, this, [this](double share, quint64) { emit Progress(share); });
    connect(job_, &BackgroundJob::Succeeded, this, [this, counted] {
        job_ = nullptr;
        emit Finished(*counted);
    });
    // A cancel or failure emits no Finished; only job_ is cleared.
    connect(job_, &BackgroundJob::Cancelled, this, [this] { job_ = nullptr; });
    connect(job_, &BackgroundJob::Failed, this, [this] { job_ = nullptr; });
}

}  // namespace xuanhao
