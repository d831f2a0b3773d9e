#pragma once

#include <cstdint>
#include <span>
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

// Every value among the candidates and the draws shown, ascending: the draws
// from `firstShown` on, as a chart of the latest few shows them. Each miss
// counts from the whole history, as the chart's cells do: 当前遗漏 is the
// draws since the number last came, and 最大遗漏 the most its cells show;
// 出现, 最大连出 and 平均遗漏 are of the draws shown.
std::vector<NumberStats> StatsOfNumbers(const DrawList& draws,
                                        const std::vector<std::int32_t>& candidates,
                                        std::size_t firstShown = 0);

// For the 走势图: for each draw shown (from `firstShown` on, oldest first)
// and each of `values`, 0 when the draw holds it, else the draws since it
// last came, this one included (counting from before the first draw of the
// history when it never came). It keeps only the draws each value came in,
// so that many draws by many values (a pasted list of thousands of
// candidates) take no more room than the draws shown.
class MissTable {
  public:
    MissTable() = default;
    MissTable(const DrawList& draws, const std::vector<std::int32_t>& values, std::size_t firstShown = 0);

    // `shown` counts from the first draw shown.
    std::uint32_t At(std::size_t shown, std::size_t column) const;

  private:
    std::size_t firstShown_ = 0;
    // By column: the draws that held it from the first shown on, ascending,
    // after the last one before it that did.
    std::vector<std::vector<std::uint32_t>> heldIn_;
};

// Each draw's second-zone numbers (the blue ball, the 后区) as a draw of its
// own, empty where the draw gives none: their statistics are counted as the
// main numbers' are.
DrawList SecondZonesOf(const DrawList& draws);

// The quick sets a player picks from: the last draw's numbers (上期号码), the
// `count` most frequent (热号, ties to the smaller) and the `count` longest
// missing now (冷号, ties to the smaller), each ascending.
struct QuickSets {
    std::vector<std::int32_t> last, hot, cold;
};
QuickSets QuickSetsOf(const DrawList& draws, std::span<const NumberStats> stats,
                      std::size_t count);

}  // namespace xuanhao
