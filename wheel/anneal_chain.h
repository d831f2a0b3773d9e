#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "wheel/coverage.h"
#include "wheel/member_rows.h"
#include "wheel/overlap_counts.h"

namespace xuanhao {

inline constexpr int kMostDelta = 40;  // moves that uncover more rows are never taken

// exp(-x) for x >= 0 in plain arithmetic, so that every machine (and the
// compiler) computes the same acceptance thresholds.
constexpr double ExpNegative(double x) {
    int halvings = 0;
    while (x > 0.25) x /= 2, ++halvings;
    double term = 1, sum = 1;
    for (int n = 1; n < 24; ++n) {
        term *= -x / n;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i) sum *= sum;
    return sum;
}

// thresholds[d]: a move that uncovers d more rows is taken when a random
// 64-bit number falls below it.
struct Thresholds {
    std::uint64_t of[kMostDelta + 1] = {};
};

constexpr Thresholds ThresholdsAt(double temperature) {
    Thresholds t;
    for (int d = 0; d <= kMostDelta; ++d) {
        const double p = ExpNegative(d / temperature);
        t.of[d] = p >= 1 ? UINT64_MAX : static_cast<std::uint64_t>(p * 18446744073709551616.0);
    }
    return t;
}

// splitmix64: small, fast, and the same everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n), n below 2^32.
    std::uint32_t Below(std::size_t n) {
        return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
    }

  private:
    std::uint64_t state_;
};

// Lines that are every choice of k of 0..v-1 in order (a line's index is its
// place in that order) and rows each p of those numbers, as in a covering or
// lotto design: there a move may also take a line of the cover and change as
// few of its numbers as make it cover the row, the small step annealing for
// covering designs is known for.
struct ChoiceSpace {
    std::uint32_t v = 0, t = 0;
    const MemberRows* lines = nullptr;
    const MemberRows* rows = nullptr;
};

// Whether a row's state (how many lines of the cover cover it, and the xor of
// those lines) fits 32 bits, for this coverage and a cover of at most
// `mostLines` lines. Half the memory of 64 bits, so more of it stays in the
// cache: the reads of that state are what a step waits on.
bool RowStateFits32(const Coverage& coverage, std::uint64_t mostLines);

// One annealing run over the lines, with the state it keeps up to date with
// every move, and the smallest complete cover it has met. A step takes a row
// that no line covers and a line that would cover it, and moves onto that
// line the line whose rows it covers best; a move that uncovers d more rows
// than it covers is taken with the chance the thresholds give. Each time
// every row is covered the cover is kept and the line whose rows the others
// cover best leaves. The same coverage, start, seed and steps give the same
// moves on any machine, and with either word for a row's state.
//
// Word holds a row's state: the count of lines above the xor of them. A
// 32-bit Word needs RowStateFits32 for the coverage and the largest cover
// the chain will hold (its start's size, or the one it adopts).
template <typename Word>
class AnnealChain {
  public:
    AnnealChain(const Coverage& coverage, const std::vector<std::uint32_t>& start,
                std::uint64_t seed, const Thresholds& thresholds,
                const ChoiceSpace* space = nullptr);

    // Goes on until `steps` more steps are taken, the cover is as small as
    // `lowerBound`, `stall` steps pass without a smaller cover, or `stop` is set.
    void Run(std::uint64_t steps, std::uint64_t lowerBound, std::uint64_t stall,
             const std::atomic<bool>& stop);

    // Takes over the other chain's lines and best cover; keeps its own random numbers.
    void Adopt(const AnnealChain& other);
    bool Stalled(std::uint64_t stall) const { return steps_ - stepsAtBest_ > stall; }

    // Steps taken, as published for other threads (every few hundred steps).
    std::uint64_t Steps() const { return published_.load(std::memory_order_relaxed); }
    std::uint64_t BestSize() const { return bestSize_.load(std::memory_order_relaxed); }
    const std::vector<std::uint32_t>& Best() const { return best_; }
    // The best cover's size, then how close the current cover is to one smaller.
    std::pair<std::size_t, std::size_t> Standing() const {
        return {best_.size(), uncovered_.size()};
    }

    // The state the moves keep up to date, to be checked against a recount:
    // the lines in the cover now, the rows no line covers, how many lines
    // cover a row and the xor of them, and how many rows a line in the cover
    // covers alone.
    const std::vector<std::uint32_t>& Lines() const { return lines_; }
    const std::vector<std::uint32_t>& Uncovered() const { return uncovered_; }
    std::uint64_t LinesCovering(std::uint32_t row) const { return rows_[row] >> shift_; }
    std::uint32_t XorOfLinesCovering(std::uint32_t row) const {
        return static_cast<std::uint32_t>(rows_[row] & xorMask_);
    }
    std::uint32_t RowsCoveredAlone(std::uint32_t line) const { return loss_[line]; }

  private:
    static constexpr std::uint32_t kNoLine = UINT32_MAX;

    // One step: a move, or with every row covered, keeping the cover and taking a line out.
    void StepOnce();
    // A move of a line of the cover onto its neighbour that covers the row.
    void NeighbourStep(std::uint32_t row);
    // Takes the move that uncovers `delta` more rows than it covers, by chance.
    bool Accepted(std::int64_t delta) {
        return delta <= 0 || (delta <= kMostDelta && random_.Next() < thresholds_.of[delta]);
    }
    std::uint32_t RandomLineOf(std::uint32_t row);
    // The cursor's walk over the rows of a line; where they are listed, each
    // row's state is fetched a few rows ahead, since those reads miss the cache.
    template <typename Visit>
    std::uint64_t RowsOf(std::uint32_t line, Visit&& visit);
    void Add(std::uint32_t line);
    void Remove(std::uint32_t line);
    void TakeUncovered(std::uint32_t row);

    const Coverage& coverage_;
    CoverageCursor cursor_;
    Random random_;
    const Thresholds& thresholds_;
    const ChoiceSpace* space_;
    // Rows: one word each, the count of lines covering it shifted above the
    // xor of those lines (the line itself when one covers it alone); where
    // each uncovered row is listed.
    int shift_;
    Word one_, xorMask_;
    std::vector<Word> rows_;
    std::vector<std::uint32_t> uncoveredAt_;
    std::vector<std::uint32_t> uncovered_;
    // Lines: in the cover or not, where listed, how many rows each alone covers.
    std::vector<std::uint8_t> inCover_;
    std::vector<std::uint32_t> lineAt_, loss_;
    std::vector<std::uint32_t> lines_;
    OverlapCounts overlaps_;

    std::vector<std::uint32_t> best_;
    std::uint64_t steps_ = 0, stepsAtBest_ = 0;
    std::atomic<std::uint64_t> published_{0}, bestSize_{0};
};

}  // namespace xuanhao
