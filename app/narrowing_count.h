#pragma once

#include <QObject>
#include <memory>

#include "run/run_record.h"
#include "run/narrow.h"

namespace xuanhao {

class BackgroundJob;

// Counts the survivors of a run that pass further conditions, with the funnel
// of its stages, on a background job so that the window stays responsive.
// A newer count supersedes an older one: the older stops and nothing of it
// arrives.
class NarrowingCount : public QObject {
    Q_OBJECT
  public:
    struct Counted {
        std::shared_ptr<const RunRecord> shown;  // the rows that pass, or the run's own
        Funnel funnel;
    };

    explicit NarrowingCount(QObject* parent);

    void Start(const std::shared_ptr<const RunRecord>& base, const Conditions& conditions);
    // Stops the count under way; nothing is reported for it.
    void Cancel();
    bool Running() const { return job_ != nullptr; }
    // Whether every count, also those cancelled, has ended its work.
    bool Idle() const { return jobsAlive_ == 0; }
    // How often progress reaches the window (tests make it every time).
    void SetProgressInterval(int milliseconds) { intervalMs_ = milliseconds; }

  signals:
    void Progress(double share);
    void Finished(const xuanhao::NarrowingCount::Counted& counted);

  private:
    BackgroundJob* job_ = nullptr;
    int jobsAlive_ = 0;
    int intervalMs_ = 100;
};

}  // namespace xuanhao
