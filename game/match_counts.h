#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace xuanhao {

// How many lines share each number of members with a draw, found through
// counts of the lines' subsets rather than line by line: every subset of up
// to `picked` of the lines' numbers is counted once per line holding it; a
// draw's sums of those counts, size by size, are sum over lines of C(m, t),
// which give the lines by m exactly. A draw costs its subsets (128 for 7
// numbers) however many the lines, so that thousands of lines are visited
// over millions of draws.
class MatchCounts {
  public:
    // Lines of `picked` numbers each, numbers least..least+poolSize-1.
    MatchCounts(std::int32_t least, std::uint32_t poolSize, std::uint32_t picked,
                std::span<const std::int32_t> lines);

    // The subsets a draw of `drawn` numbers is looked up by.
    static std::uint64_t SubsetsPerDraw(std::uint32_t drawn, std::uint32_t picked);
    // The counts it keeps, for a pool and a line.
    static std::uint64_t CountsKept(std::uint32_t poolSize, std::uint32_t picked);

    // The lines by members shared with the draw (its numbers ascending, in the
    // pool), index m from 0 to picked.
    void LinesByMatch(std::span<const std::int32_t> draw, std::vector<std::uint64_t>& byMatch);

  private:
    void Sum(const std::uint32_t* positions, std::size_t count, std::uint32_t depth, std::uint64_t rank);

    std::int32_t least_;
    std::uint32_t picked_;
    std::uint64_t lines_ = 0;
    std::vector<std::vector<std::uint64_t>> choose_;  // [n][k]
    std::vector<std::vector<std::uint32_t>> counts_;  // [t][rank of a t-subset]
    std::vector<std::int64_t> sums_;                  // [t], the draw's
    std::vector<std::uint32_t> positions_;
};

}  // namespace xuanhao
