#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "convert/progress_check.h"
#include "convert/outcome.h"

class QTimer;

namespace xuanhao {

// Long work (a save, a copy, a wheel, a count, reading a history) on a thread
// of its own, so that the window stays responsive. The work gets a progress
// check to call now and then; it returns false once Cancel() was called, so a
// cancel is answered at the work's next check. The window's thread looks at
// the work's progress now and then (an interval; no events cross from the
// work's thread) and reports it as signals: Progress, then one of Succeeded,
// Failed (with the work's message, or the first message box the work would
// have shown: a box belongs on the window's thread) or Cancelled. The job deletes itself after
// its last signal; destroying it (or its owner) cancels the work and waits
// for it to end.
class BackgroundJob : public QObject {
    Q_OBJECT
  public:
    using Work = std::function<Outcome<void>(const ProgressCheck& progress)>;

    // Starts the work at once; progress reaches the window at most once an interval.
    static BackgroundJob* Start(QObject* owner, Work work, int progressIntervalMs = kIntervalMs);
    ~BackgroundJob() override;

    void Cancel();
    bool CancelRequested() const { return state_->cancel.load(); }

    // How often the window looks at the work by default.
    static constexpr int kIntervalMs = 50;

  signals:
    void Progress(double share, quint64 count);
    void Succeeded();
    void Failed(const QString& message);
    void Cancelled();

  private:
    // What the two threads share: flags and figures as atomics, and the
    // work's result, written before `done` is set and read after it is seen.
    struct State {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::atomic<std::uint64_t> reports{0};  // progress reports so far
        std::atomic<double> share{0};
        std::atomic<std::uint64_t> count{0};
        Outcome<void> result;
    };

    BackgroundJob(QObject* owner, int progressIntervalMs);
    // Hands the work's progress and, once it is done, its end to the window's thread as signals.
    void PassOnProgressAndEnd();

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread thread_;
    QTimer* timer_;
    std::uint64_t reportsSeen_ = 0;
};

}  // namespace xuanhao
