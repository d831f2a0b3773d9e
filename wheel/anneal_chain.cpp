#include "wheel/anneal_chain.h"

#include <algorithm>
#include <array>
#include <bit>

#include "wheel/set_rank.h"

namespace xuanhao {

namespace {

// Bits for the xor of line numbers: every line number fits.
int XorBits(const Coverage& coverage) {
    return std::max(1, static_cast<int>(std::bit_width(coverage.Lines())));
}

}  // namespace

bool RowStateFits32(const Coverage& coverage, std::uint64_t mostLines) {
    // At least two bits of count: the moves compare a row with three times one.
    const std::uint64_t mostCount = std::min(coverage.MostLinesOfARow(), mostLines);
    return XorBits(coverage) + std::max(2, static_cast<int>(std::bit_width(mostCount))) <= 32;
}

template <typename Word>
AnnealChain<Word>::AnnealChain(const Coverage& coverage, const std::vector<std::uint32_t>& start,
                               std::uint64_t seed, const Thresholds& thresholds,
                               const ChoiceSpace* space)
    : coverage_(coverage),
      cursor_(coverage),
      random_(seed),
      thresholds_(thresholds),
      space_(space),
      shift_(XorBits(coverage)),
      one_(Word{1} << shift_),
      xorMask_(one_ - 1),
      rows_(coverage.Rows(), 0),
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

template <typename Word>
void AnnealChain<Word>::Run(std::uint64_t steps, std::uint64_t lowerBound, std::uint64_t stall,
                            const std::atomic<bool>& stop) {
    const std::uint64_t end = steps_ + steps;
    while (steps_ < end && best_.size() > lowerBound && steps_ - stepsAtBest_ <= stall) {
        for (int i = 0; i < 256; ++i) StepOnce();
        published_.store(steps_, std::memory_order_relaxed);
        if (stop.load(std::memory_order_relaxed)) return;
    }
}

template <typename Word>
void AnnealChain<Word>::Adopt(const AnnealChain& other) {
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

template <typename Word>
template <typename Visit>
std::uint64_t AnnealChain<Word>::RowsOf(std::uint32_t line, Visit&& visit) {
    if (!coverage_.Listed()) return cursor_.RowsOf(line, visit);
    constexpr std::size_t kAhead = 8;
    const auto rows = coverage_.LineRows().Of(line);
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < std::min(n, kAhead); ++i) __builtin_prefetch(&rows_[rows[i]]);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(&rows_[rows[i + kAhead]]);
        visit(rows[i]);
    }
    return n + 1;
}

template <typename Word>
void AnnealChain<Word>::StepOnce() {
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
    // Where lines have neighbours, half the moves go to one.
    if (space_ != nullptr && (random_.Next() >> 63) != 0) {
        NeighbourStep(row);
        return;
    }
    const std::uint32_t line = RandomLineOf(row);
    if (line == kNoLine || inCover_[line]) return;

    // What the line would cover anew, and for each line in the cover how
    // many of the rows it alone covers this line covers too.
    std::int64_t gain = 0;
    overlaps_.Clear();
    const Word one = one_, mask = xorMask_;  // kept out of memory the counts write
    steps_ += RowsOf(line, [&](std::uint32_t r) {
        const Word row = rows_[r];
        if (row < one) {
            ++gain;
        } else if (row < 2 * one) {
            const auto sole = static_cast<std::uint32_t>(row & mask);
            __builtin_prefetch(&loss_[sole]);  // read when the move is chosen
            overlaps_.Count(sole);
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
    if (!Accepted(least - gain)) return;
    Remove(moving);
    Add(line);
}

template <typename Word>
void AnnealChain<Word>::NeighbourStep(std::uint32_t row) {
    if (lines_.empty()) return;
    const std::uint32_t from = lines_[random_.Below(lines_.size())];
    const auto line = space_->lines->Row(from);
    const auto drawn = space_->rows->Row(row);
    const auto k = static_cast<std::uint32_t>(line.size());
    // The line's numbers the row lacks, and the row's the line lacks.
    std::array<std::uint32_t, kMostRankedNumbers> leaving{}, coming{}, next{};
    std::uint32_t leavingCount = 0, comingCount = 0, shared = 0;
    for (std::uint32_t i = 0, j = 0; i < k || j < drawn.size();) {
        if (j == drawn.size() || (i < k && line[i] < drawn[j])) {
            leaving[leavingCount++] = line[i++];
        } else if (i == k || drawn[j] < line[i]) {
            coming[comingCount++] = drawn[j++];
        } else {
            ++shared, ++i, ++j;
        }
    }
    if (shared >= space_->t || k > kMostRankedNumbers) return;
    // As many of each, at random, as the row needs shared.
    const std::uint32_t swaps = space_->t - shared;
    if (swaps > leavingCount || swaps > comingCount) return;
    for (std::uint32_t s = 0; s < swaps; ++s) {
        std::swap(leaving[s], leaving[s + random_.Below(leavingCount - s)]);
        std::swap(coming[s], coming[s + random_.Below(comingCount - s)]);
    }
    std::uint32_t n = 0;
    for (const std::uint32_t x : line)
        if (std::find(leaving.begin(), leaving.begin() + swaps, x) == leaving.begin() + swaps)
            next[n++] = x;
    for (std::uint32_t s = 0; s < swaps; ++s) next[n++] = coming[s];
    std::sort(next.begin(), next.begin() + k);
    const auto to = static_cast<std::uint32_t>(LexRank(next.data(), k, space_->v));
    if (inCover_[to]) return;
    // What the new line covers anew, and what of the old line's own rows it keeps.
    std::int64_t gain = 0, kept = 0;
    const Word one = one_, mask = xorMask_;
    steps_ += RowsOf(to, [&](std::uint32_t r) {
        const Word state = rows_[r];
        if (state < one) {
            ++gain;
        } else if (state < 2 * one && static_cast<std::uint32_t>(state & mask) == from) {
            ++kept;
        }
    });
    if (!Accepted(std::int64_t{loss_[from]} - kept - gain)) return;
    Remove(from);
    Add(to);
}

// A line that covers the row, at random: listed, one of its lines; else
// one of the lines holding one of its parts.
template <typename Word>
std::uint32_t AnnealChain<Word>::RandomLineOf(std::uint32_t row) {
    if (coverage_.Listed()) {
        const auto lines = coverage_.RowLines().Of(row);
        return lines.empty() ? kNoLine : lines[random_.Below(lines.size())];
    }
    const auto parts = coverage_.Index().PartsOfRow(row);
    if (parts.empty()) return kNoLine;
    const auto lines = coverage_.Index().LinesWithPart(parts[random_.Below(parts.size())]);
    return lines.empty() ? kNoLine : lines[random_.Below(lines.size())];
}

template <typename Word>
void AnnealChain<Word>::Add(std::uint32_t line) {
    inCover_[line] = 1;
    lineAt_[line] = static_cast<std::uint32_t>(lines_.size());
    lines_.push_back(line);
    loss_[line] = 0;
    const Word one = one_, mask = xorMask_;
    steps_ += RowsOf(line, [&](std::uint32_t r) {
        Word& row = rows_[r];
        row = (row ^ line) + one;
        if (row < 2 * one) {
            TakeUncovered(r);
            ++loss_[line];
        } else if (row < 3 * one) {
            --loss_[static_cast<std::uint32_t>(row & mask) ^
                    line];  // the line that covered it alone no longer does
        }
    });
}

template <typename Word>
void AnnealChain<Word>::Remove(std::uint32_t line) {
    inCover_[line] = 0;
    const std::uint32_t at = lineAt_[line];
    lines_[at] = lines_.back();
    lineAt_[lines_[at]] = at;
    lines_.pop_back();
    const Word one = one_, mask = xorMask_;
    steps_ += RowsOf(line, [&](std::uint32_t r) {
        Word& row = rows_[r];
        row = (row ^ line) - one;
        if (row < one) {
            uncoveredAt_[r] = static_cast<std::uint32_t>(uncovered_.size());
            uncovered_.push_back(r);
        } else if (row < 2 * one) {
            ++loss_[static_cast<std::uint32_t>(row & mask)];  // the line left covers it alone
        }
    });
    loss_[line] = 0;
}

template <typename Word>
void AnnealChain<Word>::TakeUncovered(std::uint32_t row) {
    const std::uint32_t at = uncoveredAt_[row];
    uncovered_[at] = uncovered_.back();
    uncoveredAt_[uncovered_[at]] = at;
    uncovered_.pop_back();
}

template class AnnealChain<std::uint32_t>;
template class AnnealChain<std::uint64_t>;

}  // namespace xuanhao
