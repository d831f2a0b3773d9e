#include "app/narrowing_count.h"

#include <QMetaObject>
#include <chrono>

namespace xuanhao {

NarrowingCount::NarrowingCount(QObject* parent) : QObject(parent) {}

NarrowingCount::~NarrowingCount() {
    ++*generation_;
    JoinFinished(true);
}

void NarrowingCount::JoinFinished(bool all) {
    for (auto worker = workers_.begin(); worker != workers_.end();) {
        if (all || *worker->done) {
            worker->thread.join();
            worker = workers_.erase(worker);
        } else {
            ++worker;
        }
    }
}

void NarrowingCount::Cancel() {
    ++*generation_;
    running_ = false;
}

void NarrowingCount::Start(std::shared_ptr<const RunRecord> base, Conditions conditions) {
    const std::uint64_t mine = ++*generation_;
    running_ = true;
    JoinFinished(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto generation = generation_;
    workers_.push_back({std::thread([=, this] {
                            using Clock = std::chrono::steady_clock;
                            Clock::time_point lastShown = Clock::now();
                            NarrowOptions options;
                            options.progress = [&](double share, std::uint64_t) {
                                if (*generation != mine) return false;
                                if (Clock::now() - lastShown > std::chrono::milliseconds(100)) {
                                    lastShown = Clock::now();
                                    QMetaObject::invokeMethod(
                                        this,
                                        [this, mine, generation, share] {
                                            if (*generation == mine && onProgress)
                                                onProgress(share);
                                        },
                                        Qt::QueuedConnection);
                                }
                                return true;
                            };
                            NarrowResult result = NarrowRun(base->texts, base->groupSize,
                                                            base->foundCount, conditions, options);
                            Outcome outcome;
                            outcome.funnel = result.funnel;
                            if (conditions.Any() && result.funnel.conditions) {
                                auto shown = std::make_shared<RunRecord>();
                                shown->texts = base->texts;
                                shown->groupSize = base->groupSize;
                                shown->foundCount = *result.funnel.conditions;
                                shown->keptRows = std::move(result.keptRows);
                                shown->conditions = conditions;
                                outcome.shown = std::move(shown);
                            } else {
                                outcome.shown = base;
                            }
                            const bool finished = !result.cancelled && *generation == mine;
                            *done = true;
                            if (!finished) return;
                            QMetaObject::invokeMethod(
                                this,
                                [this, mine, generation, outcome] {
                                    if (*generation != mine) return;
                                    running_ = false;
                                    JoinFinished(false);
                                    if (onFinished) onFinished(outcome);
                                },
                                Qt::QueuedConnection);
                        }),
                        done});
}

}  // namespace xuanhao
