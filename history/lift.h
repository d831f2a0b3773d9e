#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "history/draw_history.h"
#include "run/run_record.h"

namespace xuanhao {

// What a filter is worth by the history: the share of combinations it keeps
// of those it was given, beside the share of past draws it would have kept of
// those it was given. Their ratio (提升) is above 1 where it kept the draws
// better than it keeps combinations; its 95 % interval (Wilson's, on the
// draws) holding 1 means the history shows no edge (无优势).
struct Lift {
    double comboShare = 0;
    double drawShare = 0;
    double ratio = 0;
    double low = 0, high = 0;  // the ratio's 95 % interval
    std::uint64_t keptDraws = 0, baseDraws = 0;
    bool NoEdge() const { return low <= 1.0 && 1.0 <= high; }
};

// None where nothing can be said: no combinations or no draws to start from,
// or a filter keeping no combination.
std::optional<Lift> LiftOf(std::uint64_t keptCombos, std::uint64_t baseCombos, std::uint64_t keptDraws,
                           std::uint64_t baseDraws);

// As players read it: "组合 12.5%，历史 15.0%（3/20 期），提升 1.20（95% 0.85–1.62，无优势）".
std::string LiftText(const Lift& lift);

// A stage's or a condition's worth by the history: none where it cannot be
// said, `counted` false where the stage's combinations are not counted.
struct NamedLift {
    std::string name;  // 候选, 奇偶比, 和值, 分解数, 更多条件, or a condition's row name
    std::optional<Lift> lift;
    bool counted = true;
    bool condition = false;  // a condition alone, not a stage
};

// Each stage of the run over `record`'s texts (of the candidates'
// combinations and the draws all among them; 候选 too where `everyLine`, the
// game's lines, is given: of them and every draw), the further conditions
// together, then each condition alone (of the run's `runFound` survivors and
// the draws that passed the run). Draws of another size than the run's lines
// pass nothing. The counts may take a while: `progress` hears the share done
// and may cancel.
Outcome<std::vector<NamedLift>> LiftsOf(const RunRecord& record, std::uint64_t runFound, const DrawList& draws,
                                        std::optional<std::uint64_t> everyLine, const ProgressCheck& progress = {});

}  // namespace xuanhao
