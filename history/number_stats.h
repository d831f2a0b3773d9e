#pragma once

#include <cstdint>
#include <vector>

#include "history/draw_history.h"

namespace xuanhao {

// How a number has come in the past draws.
struct NumberStats {
    std::int32_t value = 0;
    std::uint64_t appeared = 0;     // 出现: draws that held it
    std::uint64_t currentMiss = 0;  // 当前遗漏: draws since it last came (all of them when never)
    std::uint64_t longestMiss = 0;  // 最大遗漏: the longest stretch of draws without it, the current one too
    std::uint64_t longestRun = 0;   // 最大连出: the most draws in a row that held it
    // 平均遗漏: the mean length of its stretches without it (before it first
    // came, between its draws and the current one, empty ones too), as charts count it.
    double averageMiss = 0;
};

// Every value among the candidates and the draws, ascending.
std::vector<NumberStats> StatsOfNumbers(const std::vector<Draw>& draws,
                                        const std::vector<std::int32_t>& candidates);

// For the 走势图: for each draw (oldest first) and each of `values`, 0 when
// the draw holds it, else the draws since it last came, this one included
// (counting from before the first draw when it never came). It keeps only the
// draws each value came in, so that many draws by many values (a pasted list
// of thousands of candidates) take no more room than the draws themselves.
class MissTable {
  public:
    MissTable() = default;
    MissTable(const std::vector<Draw>& draws, const std::vector<std::int32_t>& values);

    std::uint32_t At(std::size_t draw, std::size_t column) const;

  private:
    std::vector<std::vector<std::uint32_t>> heldIn_;  // by column: the draws that held it, ascending
};

// The quick sets a player picks from: the last draw's numbers (上期号码), the
// `count` most frequent (热号, ties to the smaller) and the `count` longest
// missing now (冷号, ties to the smaller), each ascending.
struct QuickSets {
    std::vector<std::int32_t> last, hot, cold;
};
QuickSets QuickSetsOf(const std::vector<Draw>& draws, const std::vector<NumberStats>& stats,
                      std::size_t count);

}  // namespace xuanhao
