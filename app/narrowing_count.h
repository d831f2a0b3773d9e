#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "output/survivors.h"
#include "run/narrow.h"

namespace xuanhao {

// Counts the survivors of a run that pass further conditions, with the funnel
// of its stages, on a thread of its own so that the window stays responsive.
// A newer count supersedes an older one: the older stops and its result is
// dropped. The callbacks run on the window's thread.
class NarrowingCount : public QObject {
    Q_OBJECT
  public:
    struct Outcome {
        std::shared_ptr<const RunRecord> shown;  // the rows that pass, or the run's own
        Funnel funnel;
    };

    explicit NarrowingCount(QObject* parent);
    ~NarrowingCount() override;

    std::function<void(double share)> onProgress;
    std::function<void(const Outcome&)> onFinished;

    void Start(std::shared_ptr<const RunRecord> base, Conditions conditions);
    // Stops the count under way; nothing is reported for it.
    void Cancel();
    bool Running() const { return running_; }

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void JoinFinished(bool all);

    std::shared_ptr<std::atomic<std::uint64_t>> generation_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::vector<Worker> workers_;
    bool running_ = false;
};

}  // namespace xuanhao
