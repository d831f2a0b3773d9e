#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "conditions/conditions.h"

namespace xuanhao {

// What the wheel panel covers, by its words: 结果 (the survivors) or 全部组合.
inline constexpr const char* kWheelBaseWords[] = {"结果", "全部组合"};

// A 方案: everything a player typed for one plan. What a plan does not say
// is left as it is where the plan is opened.
struct Plan {
    // The main window's six texts, as typed.
    std::optional<std::string> candidates, odd, even, lower, upper, target;
    // Every further condition, with 必须; present when the plan says any.
    std::optional<ConditionTexts> conditions;
    std::optional<std::int32_t> tolerance;  // 容错
    std::optional<std::string> lastDraw;    // 上期开奖, as typed
    // The wheel: what it covers (an index of kWheelBaseWords), 保 and 努力.
    std::optional<std::int32_t> wheelBase, match, guarantee, effort;  // 中 p, 保 t, 努力
    std::optional<std::string> history;  // the path of the draw history file
    std::optional<std::string> game;     // the game's name (or its file), as chosen
    std::optional<std::string> second;   // the second-zone numbers, as typed
    std::optional<bool> bigPool, addOn;  // the game played with a large pool, with 追加

    bool operator==(const Plan&) const = default;
};

}  // namespace xuanhao
