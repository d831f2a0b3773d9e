/*
 * Builds, once, a count for every subset of up to `picked` numbers found in the lines, indexed by
 * colex rank, so that a draw is answered by summing the counts of its own subsets and undoing
 * binomial sums. The constructor fills the binomial table and the counts. LinesByMatch turns the
 * draw into sorted positions, lets Sum walk its subsets depth-first into sums_, then solves for
 * the lines at each match count.
 */
#include "game/match_counts.h"

#include <algorithm>

#include "game/game.h"

namespace xuanhao {

std::uint64_t MatchCounts::SubsetsPerDraw(std::uint32_t drawn, std::uint32_t picked) {
    std::uint64_t subsets = 0;
    // Counts the nonempty subsets of the draw no larger than a line, the ones Sum visits: 7 drawn
    // and 7 picked give 2^7 - 1 = 127.
    for (std::uint32_t t = 1; t <= std::min(drawn, picked); ++t) subsets += ChooseCount(drawn, t);
    return subsets;
}

std::uint64_t MatchCounts::CountsKept(std::uint32_t poolSize, std::uint32_t picked) {
    std::uint64_t counts = 0;
    for (std::uint32_t t = 1; t <= picked; ++t) counts += ChooseCount(poolSize, t);
    return counts;
}

MatchCounts::MatchCounts(std::int32_t least, std::uint32_t poolSize, std::uint32_t picked,
                         std::span<const std::int32_t> lines)
    : least_(least), picked_(picked), choose_(poolSize + 1), counts_(picked + 1), sums_(picked + 1) {
    for (std::uint32_t n = 0; n <= poolSize; ++n) {
        choose_[n].resize(picked + 2);
        for (std::uint32_t k = 0; k <= picked + 1; ++k) choose_[n][k] = ChooseCount(n, k);
    }
    // Colex ranks of t-subsets of poolSize positions run from 0 to C(poolSize, t) - 1: with 5
    // positions, {1, 3} ranks C(1,1) + C(3,2) = 4, within 0..9.
    for (std::uint32_t t = 1; t <= picked; ++t) counts_[t].assign(ChooseCount(poolSize, t), 0);
    // Each line's subsets, its numbers as positions, once each.
    std::vector<std::uint32_t> line;
    // A trailing run shorter than `picked` is not a line and is skipped.
    for (std::size_t at = 0; at + picked <= lines.size(); at += picked) {
        line.clear();
        for (std::size_t i = at; i < at + picked; ++i) line.push_back(static_cast<std::uint32_t>(lines[i] - least));
        std::sort(line.begin(), line.end());
        // A repeated number would let one line count the same subset twice; size may then fall
        // below picked.
        line.erase(std::unique(line.begin(), line.end()), line.end());
        const auto size = static_cast<std::uint32_t>(line.size());
        for (std::uint32_t mask = 1; mask < (1U << size); ++mask) {
            std::uint64_t rank = 0;
            std::uint32_t t = 0;
            for (std::uint32_t i = 0; i < size; ++i)
                if ((mask >> i) & 1U) rank += choose_[line[i]][++t];
            ++counts_[t][rank];
        }
        ++lines_;
    }
}

void MatchCounts::Sum(const std::uint32_t* positions, std::size_t count, std::uint32_t depth, std::uint64_t rank) {
    // Every subset that extends this one by a later number (colex rank: sum of C(p_i, i)).
    for (std::size_t j = 0; j < count; ++j) {
        const std::uint64_t next = rank + choose_[positions[j]][depth + 1];
        sums_[depth + 1] += counts_[depth + 1][next];
        if (depth + 1 < picked_) Sum(positions + j + 1, count - j - 1, depth + 1, next);
    }
}

void MatchCounts::LinesByMatch(std::span<const std::int32_t> draw, std::vector<std::uint64_t>& byMatch) {
    positions_.clear();
    for (const std::int32_t n : draw) positions_.push_back(static_cast<std::uint32_t>(n - least_));
    std::sort(positions_.begin(), positions_.end());  // ranks read positions ascending
    std::fill(sums_.begin(), sums_.end(), 0);
    // Every line holds the empty subset once, as C(m, 0) = 1.
    sums_[0] = static_cast<std::int64_t>(lines_);
    Sum(positions_.data(), positions_.size(), 0, 0);
    // sums[t] = sum over m of lines(m) C(m, t): solved from the largest m down.
    byMatch.assign(picked_ + 1, 0);
    // Example with picked 2, lines {1,2} and {1,3}, draw {1,2}: sums are 2, 3, 1, so byMatch[2] =
    // 1, byMatch[1] = 3 - 1·C(2,1) = 1 and byMatch[0] = 2 - 1 - 1 = 0.
    for (std::uint32_t m = picked_ + 1; m-- > 0;) {
        std::int64_t lines = sums_[m];
        for (std::uint32_t above = m + 1; above <= picked_; ++above)
            lines -= static_cast<std::int64_t>(byMatch[above] * choose_[above][m]);
        byMatch[m] = static_cast<std::uint64_t>(lines);
    }
}

}  // namespace xuanhao
