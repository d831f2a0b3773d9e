#include "wheel/anneal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace xuanhao {

namespace {

// The temperatures that race, coldest first: large sets of rows do best cold,
// small ones warmer, and small wheels whose lines each cover many rows (so
// that a move changes the cost by much) warmer still. Short races favour the
// cold, so the coldest is already warm enough for the largest sets.
constexpr double kTemperatures[] = {0.22, 0.3, 0.5, 0.8, 1.2};
constexpr std::size_t kChains = std::size(kTemperatures);
constexpr std::uint64_t kPilotShareTwentieths = 1;  // each temperature's share of the budget
// A racing chain stops when it has found no smaller cover in the lesser of a
// share of the budget and a number of steps for each pair of a line and a row
// (and each row): small sets are soon done. The final chains wait longer, as a
// minimum that holds for hundreds of millions of steps still gives way on sets
// of a few thousand rows.
struct StallRule {
    std::uint64_t shareOfSixths;
    double stepsPerPair;
};
constexpr StallRule kRaceStall = {1, 1000};
constexpr StallRule kFinalStall = {2, 8000};
constexpr double kLeastStall = 2e6;
constexpr std::uint64_t kRounds = 16;           // the two final chains compare this often
constexpr int kMostDelta = 40;                  // moves that uncover more are never taken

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

constexpr std::array<Thresholds, kChains> kThresholds = [] {
    std::array<Thresholds, kChains> all{};
    for (std::size_t c = 0; c < kChains; ++c) all[c] = ThresholdsAt(kTemperatures[c]);
    return all;
}();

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

// For one step: how many of the rows that lines in the cover alone cover the
// moving line covers too, by line. Where a line covers few rows the counts
// sit in a small table that stays in the cache; otherwise by line.
class OverlapCounts {
  public:
    OverlapCounts(std::size_t lines, std::uint64_t mostRowsOfALine)
        : small_(mostRowsOfALine <= kSmallMost), byLine_(small_ ? 0 : lines) {
        if (small_) slots_.fill(Slot{kEmpty, 0});
    }

    void Clear() {
        if (small_) {
            for (const std::uint32_t at : used_) slots_[at].line = kEmpty;
        } else if (++now_ == 0) {
            for (Mark& mark : byLine_) mark.now = 0;
            now_ = 1;
        }
        used_.clear();
    }
    void Count(std::uint32_t line) {
        if (small_) {
            std::uint32_t at = (line * 0x9e3779b1U) >> (32 - kSmallBits);
            while (slots_[at].line != line) {
                if (slots_[at].line == kEmpty) {
                    slots_[at] = Slot{line, 0};
                    used_.push_back(at);
                    break;
                }
                at = (at + 1) & (kSmallSlots - 1);
            }
            ++slots_[at].count;
            return;
        }
        Mark& mark = byLine_[line];
        if (mark.now != now_) {
            mark = Mark{now_, 0};
            used_.push_back(line);
        }
        ++mark.count;
    }
    // Calls visit(line, count) for every line counted.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const std::uint32_t at : used_) {
            if (small_) {
                visit(slots_[at].line, slots_[at].count);
            } else {
                visit(at, byLine_[at].count);
            }
        }
    }

  private:
    static constexpr std::uint32_t kSmallBits = 9;
    static constexpr std::uint32_t kSmallSlots = 1U << kSmallBits;
    static constexpr std::uint64_t kSmallMost = kSmallSlots / 2;
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint32_t line, count;
    };
    struct Mark {
        std::uint32_t now, count;
    };
    bool small_;
    std::array<Slot, kSmallSlots> slots_{};
    std::vector<Mark> byLine_;
    std::uint32_t now_ = 0;
    std::vector<std::uint32_t> used_;
};

// One annealing run over the lines: the state it keeps up to date with every
// move, and the smallest complete cover it has met.
class Chain {
  public:
    Chain(const Coverage& coverage, const std::vector<std::uint32_t>& start, std::uint64_t seed,
          const Thresholds& thresholds)
        : coverage_(coverage),
          cursor_(coverage),
          random_(seed),
          thresholds_(thresholds),
          rows_(coverage.Rows(), RowState{0, 0}),
          uncoveredAt_(coverage.Rows(), 0),
          inCover_(coverage.Lines(), 0),
          lineAt_(coverage.Lines(), 0),
          loss_(coverage.Lines(), 0),
          overlaps_(coverage.Lines(), coverage.MostRowsOfALine()) {
        uncovered_.reserve(coverage.Rows());
        for (std::uint32_t r = 0; r < coverage.Rows(); ++r) {
            uncoveredAt_[r] = static_cast<std::uint32_t>(uncovered_.size());
            uncovered_.push_back(r);
        }
        for (const std::uint32_t line : start) Add(line);
        best_ = start;
        bestSize_.store(best_.size(), std::memory_order_relaxed);
    }

    // Goes on until `steps` more steps are taken, the cover is as small as
    // `lowerBound`, `stall` steps pass without a smaller cover, or `stop` is set.
    void Run(std::uint64_t steps, std::uint64_t lowerBound, std::uint64_t stall,
             const std::atomic<bool>& stop) {
        const std::uint64_t end = steps_ + steps;
        while (steps_ < end && best_.size() > lowerBound && steps_ - stepsAtBest_ <= stall) {
            for (int i = 0; i < 256; ++i) Step();
            published_.store(steps_, std::memory_order_relaxed);
            if (stop.load(std::memory_order_relaxed)) return;
        }
    }

    // Takes over the other chain's lines and best cover; keeps its own random numbers.
    void Adopt(const Chain& other) {
        rows_ = other.rows_;
        uncoveredAt_ = other.uncoveredAt_;
        uncovered_ = other.uncovered_;
        inCover_ = other.inCover_;
        lineAt_ = other.lineAt_;
        loss_ = other.loss_;
        lines_ = other.lines_;
        best_ = other.best_;
        stepsAtBest_ = steps_ - std::min(steps_, other.steps_ - other.stepsAtBest_);
        bestSize_.store(best_.size(), std::memory_order_relaxed);
    }
    bool Stalled(std::uint64_t stall) const { return steps_ - stepsAtBest_ > stall; }

    std::uint64_t Steps() const { return published_.load(std::memory_order_relaxed); }
    std::uint64_t BestSize() const { return bestSize_.load(std::memory_order_relaxed); }
    const std::vector<std::uint32_t>& Best() const { return best_; }
    // The best cover's size, then how close the current cover is to one smaller.
    std::pair<std::size_t, std::size_t> Standing() const {
        return {best_.size(), uncovered_.size()};
    }

  private:
    void Step() {
        ++steps_;
        if (uncovered_.empty()) {
            if (lines_.size() < best_.size()) {
                best_ = lines_;
                stepsAtBest_ = steps_;
                bestSize_.store(best_.size(), std::memory_order_relaxed);
            }
            if (lines_.empty()) return;
            // The line whose rows the others cover best leaves.
            std::uint32_t leaving = lines_.front();
            for (const std::uint32_t line : lines_)
                if (loss_[line] < loss_[leaving] || (loss_[line] == loss_[leaving] && line < leaving))
                    leaving = line;
            steps_ += lines_.size();
            Remove(leaving);
            return;
        }
        const std::uint32_t row = uncovered_[random_.Below(uncovered_.size())];
        const std::uint32_t line = RandomLineOf(row);
        if (line == kNoLine || inCover_[line]) return;

        // What the line would cover anew, and for each line in the cover how
        // many of the rows it alone covers this line covers too.
        std::int64_t gain = 0;
        overlaps_.Clear();
        steps_ += cursor_.RowsOf(line, [&](std::uint32_t r) {
            const RowState row = rows_[r];
            if (row.lines == 0) {
                ++gain;
            } else if (row.lines == 1) {
                overlaps_.Count(row.soleXor);
            }
        });
        // The line to move: the one that leaves the fewest rows uncovered.
        std::uint32_t moving = kNoLine;
        std::int64_t least = 0;
        std::uint32_t ties = 0;
        overlaps_.ForEach([&](std::uint32_t candidate, std::uint32_t overlap) {
            const std::int64_t left = std::int64_t{loss_[candidate]} - overlap;
            if (moving == kNoLine || left < least) {
                moving = candidate, least = left, ties = 1;
            } else if (left == least && random_.Below(++ties) == 0) {
                moving = candidate;
            }
        });
        if (moving == kNoLine) return;
        const std::int64_t delta = least - gain;
        if (delta > 0 && (delta > kMostDelta || random_.Next() >= thresholds_.of[delta])) return;
        Remove(moving);
        Add(line);
    }

    static constexpr std::uint32_t kNoLine = UINT32_MAX;

    // A line that covers the row, at random: listed, one of its lines; else
    // one of the lines holding one of its parts.
    std::uint32_t RandomLineOf(std::uint32_t row) {
        if (coverage_.Listed()) {
            const auto lines = coverage_.RowLines().Of(row);
            return lines.empty() ? kNoLine : lines[random_.Below(lines.size())];
        }
        const auto parts = coverage_.Index().PartsOfRow(row);
        if (parts.empty()) return kNoLine;
        const auto lines = coverage_.Index().LinesWithPart(parts[random_.Below(parts.size())]);
        return lines.empty() ? kNoLine : lines[random_.Below(lines.size())];
    }

    void Add(std::uint32_t line) {
        inCover_[line] = 1;
        lineAt_[line] = static_cast<std::uint32_t>(lines_.size());
        lines_.push_back(line);
        loss_[line] = 0;
        steps_ += cursor_.RowsOf(line, [&](std::uint32_t r) {
            RowState& row = rows_[r];
            row.soleXor ^= line;
            if (++row.lines == 1) {
                TakeUncovered(r);
                ++loss_[line];
            } else if (row.lines == 2) {
                --loss_[row.soleXor ^ line];  // the line that covered it alone no longer does
            }
        });
    }

    void Remove(std::uint32_t line) {
        inCover_[line] = 0;
        const std::uint32_t at = lineAt_[line];
        lines_[at] = lines_.back();
        lineAt_[lines_[at]] = at;
        lines_.pop_back();
        steps_ += cursor_.RowsOf(line, [&](std::uint32_t r) {
            RowState& row = rows_[r];
            row.soleXor ^= line;
            if (--row.lines == 0) {
                uncoveredAt_[r] = static_cast<std::uint32_t>(uncovered_.size());
                uncovered_.push_back(r);
            } else if (row.lines == 1) {
                ++loss_[row.soleXor];  // the line left covers it alone
            }
        });
        loss_[line] = 0;
    }

    void TakeUncovered(std::uint32_t row) {
        const std::uint32_t at = uncoveredAt_[row];
        uncovered_[at] = uncovered_.back();
        uncoveredAt_[uncovered_[at]] = at;
        uncovered_.pop_back();
    }

    const Coverage& coverage_;
    CoverageCursor cursor_;
    Random random_;
    const Thresholds& thresholds_;
    // Rows: how many lines cover each and the xor of those lines (the line
    // itself when one covers it alone), side by side; where each uncovered
    // row is listed.
    struct RowState {
        std::uint32_t lines, soleXor;
    };
    std::vector<RowState> rows_;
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

// Runs the chains for their steps, side by side where there are cores, and
// tells the meter how far they have come from this thread. False when stopped.
bool RunChains(const std::vector<Chain*>& chains, std::uint64_t steps, std::uint64_t lowerBound,
               std::uint64_t stall, std::uint64_t& best, WorkMeter& meter) {
    const std::size_t side = std::max(1U, std::min(std::thread::hardware_concurrency(), 8U));
    std::atomic<bool> stop{false};
    std::uint64_t reported = 0;
    for (std::size_t from = 0; from < chains.size(); from += side) {
        const std::size_t to = std::min(chains.size(), from + side);
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t running = to - from;
        std::vector<std::thread> threads;
        std::vector<std::uint64_t> startSteps;
        for (std::size_t c = from; c < to; ++c) startSteps.push_back(chains[c]->Steps());
        for (std::size_t c = from; c < to; ++c) {
            threads.emplace_back([&, c] {
                chains[c]->Run(steps, lowerBound, stall, stop);
                const std::lock_guard lock(mutex);
                --running;
                finished.notify_one();
            });
        }
        while (true) {
            std::unique_lock lock(mutex);
            const bool done = finished.wait_for(lock, std::chrono::milliseconds(20),
                                                [&] { return running == 0; });
            lock.unlock();
            std::uint64_t total = 0;
            for (std::size_t c = from; c < to; ++c) total += chains[c]->Steps() - startSteps[c - from];
            for (std::size_t c = from; c < to; ++c) best = std::min(best, chains[c]->BestSize());
            meter.SetCount(best);
            meter.Add(total > reported ? total - reported : 0);
            reported = total > reported ? total : reported;
            if (meter.Stopped()) stop = true;
            if (done) break;
        }
        for (std::thread& thread : threads) thread.join();
        reported = 0;
        if (meter.Stopped()) return false;
    }
    return true;
}

}  // namespace

std::uint64_t AnnealWork(std::uint64_t steps) {
    const std::uint64_t pilot = steps * kPilotShareTwentieths / 20;
    return kChains * pilot + 2 * (steps - std::min(steps, kChains * pilot));
}

std::optional<std::vector<std::uint32_t>> Anneal(const Coverage& coverage,
                                                 const std::vector<std::uint32_t>& start,
                                                 const AnnealOptions& options, WorkMeter& meter) {
    if (start.size() <= options.lowerBound || coverage.Rows() == 0) return start;
    const std::uint64_t pilot = options.steps * kPilotShareTwentieths / 20;
    const double sizeOfSet = coverage.PairsBound() + static_cast<double>(coverage.Rows());
    const auto stallOf = [&](const StallRule& rule) {
        return std::max<std::uint64_t>(
            1, std::min<std::uint64_t>(
                   options.steps * rule.shareOfSixths / 6,
                   static_cast<std::uint64_t>(std::max(kLeastStall, rule.stepsPerPair * sizeOfSet))));
    };
    const std::uint64_t stall = stallOf(kRaceStall);

    // The temperatures race on the pilot's budget from the same start.
    std::vector<std::unique_ptr<Chain>> chains;
    std::vector<Chain*> racing;
    for (std::size_t c = 0; c < kChains; ++c) {
        chains.push_back(std::make_unique<Chain>(coverage, start, options.seed + c, kThresholds[c]));
        racing.push_back(chains.back().get());
    }
    std::uint64_t best = start.size();
    if (!RunChains(racing, pilot, options.lowerBound, stall, best, meter)) return std::nullopt;
    // The smallest cover wins; of equal ones the warmer, as a colder chain's
    // lead in rows left uncovered is its coldness, not a better place to go on from.
    std::size_t winner = 0;
    for (std::size_t c = 1; c < kChains; ++c)
        if (chains[c]->BestSize() <= chains[winner]->BestSize()) winner = c;
    for (std::size_t c = 0; c < kChains; ++c)
        if (c != winner) chains[c].reset();

    // The winner goes on beside a twin at its temperature with random numbers
    // of its own; after each round the one behind takes over the other's lines.
    const std::uint64_t finalStall = stallOf(kFinalStall);
    Chain& first = *chains[winner];
    Chain second(coverage, {}, options.seed + kChains, kThresholds[winner]);
    second.Adopt(first);
    const std::uint64_t rest = options.steps - std::min(options.steps, kChains * pilot);
    const std::uint64_t round = std::max<std::uint64_t>(rest / kRounds, 1);
    for (std::uint64_t r = 0; r < kRounds; ++r) {
        std::vector<Chain*> going;
        for (Chain* chain : {&first, &second})
            if (!chain->Stalled(finalStall)) going.push_back(chain);
        if (going.empty() || first.Best().size() <= options.lowerBound) break;
        if (!RunChains(going, round, options.lowerBound, finalStall, best, meter)) return std::nullopt;
        if (second.Standing() < first.Standing()) {
            first.Adopt(second);
        } else {
            second.Adopt(first);
        }
    }
    return first.Best();
}

}  // namespace xuanhao
