#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "conditions/condition.h"
#include "convert/result.h"
#include "filter/run_texts.h"

namespace xuanhao {

// What the further conditions over a run read beside their texts: the
// largest number a member can be (the game's largest, `gameLargest`, where
// a game is chosen; else the largest of the candidates), the line size, and
// the last draw: the one typed (`typedLastDraw`, a set of numbers; empty for
// none), or else the latest of the history (`latestDraw`). A typed draw that
// is no set is a failure naming 上期开奖.
Result<ConditionSetting> SettingOf(const RunTexts& texts, std::int32_t lineSize, const std::string& typedLastDraw,
                                   std::optional<std::span<const std::int32_t>> latestDraw,
                                   std::optional<std::int32_t> gameLargest = std::nullopt);

}  // namespace xuanhao
