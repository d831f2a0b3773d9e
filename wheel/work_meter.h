#pragma once

#include <cstdint>

#include "convert/progress_check.h"

namespace xuanhao {

// Counts the work of a wheel in steps (a row or a line looked at) and now and
// then tells the progress check how far it has come. The same input gives
// the same steps on any machine, so budgets counted in steps give the same
// lines; a stop from the progress check is remembered.
class WorkMeter {
  public:
    explicit WorkMeter(ProgressCheck check) : check_(std::move(check)) {}

    // The next `steps` steps take the share from `from` to `to` of the whole.
    void Phase(double from, double to, std::uint64_t steps) {
        phaseFrom_ = from;
        phaseTo_ = to;
        phaseStart_ = done_;
        phaseSteps_ = steps > 0 ? steps : 1;
    }
    // The count the progress check hears with the share (lines so far).
    void SetCount(std::uint64_t count) { count_ = count; }

    // Adds steps; false once stopped.
    bool Add(std::uint64_t steps) {
        done_ += steps;
        if (done_ >= nextAsk_) Ask();
        return !stopped_;
    }
    bool Stopped() const { return stopped_; }
    std::uint64_t Done() const { return done_; }

  private:
    static constexpr std::uint64_t kStepsBetweenAsks = 1 << 16;
    void Ask() {
        nextAsk_ = done_ + kStepsBetweenAsks;
        if (!check_ || stopped_) return;
        const double inPhase = static_cast<double>(done_ - phaseStart_) / static_cast<double>(phaseSteps_);
        const double share = phaseFrom_ + (phaseTo_ - phaseFrom_) * (inPhase < 1 ? inPhase : 1);
        stopped_ = !check_(share, count_);
    }

    ProgressCheck check_;
    std::uint64_t done_ = 0;
    std::uint64_t nextAsk_ = 0;
    bool stopped_ = false;
    double phaseFrom_ = 0, phaseTo_ = 1;
    std::uint64_t phaseStart_ = 0, phaseSteps_ = 1;
    std::uint64_t count_ = 0;
};

}  // namespace xuanhao
