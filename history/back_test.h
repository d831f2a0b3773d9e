#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "run/run_record.h"

namespace xuanhao {

// How many past draws passed a stage: with the stages before it in the
// funnel's order, and on its own.
struct StageDraws {
    std::uint64_t cumulative = 0;
    std::uint64_t alone = 0;
};

// What the funnel would have kept of the past draws.
struct BackTest {
    std::uint64_t draws = 0;
    StageDraws candidates;  // 候选: every drawn value among the candidates, as often as drawn
    StageDraws oddEven;     // 奇偶比: its odd count as the run tests it
    StageDraws sum;         // 和值: strictly between the bounds, as the run sums
    StageDraws target;      // 分解数: two members adding up to the target
    std::optional<StageDraws> conditions;  // 更多条件, when there are any
};

// How many of the draws of `lineSize` numbers pass the further conditions
// (a draw of another size passes none), each tested against the draw before
// it where a condition is on the last draw.
std::uint64_t DrawsPassing(const DrawList& draws, std::int32_t lineSize,
                           const Conditions& conditions);

// Whether the history's draws compare with lines of `lineSize` stage by
// stage: it holds draws, each of as many main numbers as a line.
bool DrawsCompareWithLines(const DrawHistory& history, std::int32_t lineSize);

// Every draw through every stage of the run over the record's texts (its
// candidates, odd count, sum range and target, as the run tests them) and
// through the record's further conditions. A draw of another size than the
// run's group size passes no stage. Nothing when the texts open no run.
std::optional<BackTest> BackTestDraws(const DrawList& draws, const RunRecord& record);

}  // namespace xuanhao
