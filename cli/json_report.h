#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "history/back_test.h"
#include "history/draw_history.h"
#include "history/hits.h"
#include "history/lift.h"
#include "history/number_stats.h"
#include "run/narrow.h"
#include "wheel/wheel_base.h"

namespace xuanhao {

// The figures --format json writes, each from the same value its text line
// is written from: counts as numbers, money in 分 (whole numbers), chances
// as numbers; a count the text calls 未计数 is null. Keys keep their order.
using JsonReport = nlohmann::ordered_json;

JsonReport JsonOf(const Funnel& funnel);
JsonReport JsonOf(const BackTest& test);
JsonReport JsonOf(const std::vector<NamedLift>& lifts);
JsonReport JsonOf(const HitDistribution& hits);
JsonReport JsonOf(const std::vector<NumberStats>& stats);
JsonReport JsonOf(const LinesChecked& checked);
// How the history was read: its draws, order, merges and skipped lines.
JsonReport JsonOf(const DrawHistory& history);
JsonReport JsonOf(const Game& game, const PrizeTally& tally);
JsonReport JsonOf(const Game& game, const Odds& odds);

}  // namespace xuanhao
