#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition.h"
#include "convert/result.h"

namespace xuanhao {

// A draw's numbers, ascending, each once.
std::vector<std::int64_t> NumbersOf(std::span<const std::int32_t> draw);

// How many members hold a number of a set made from the last draw (重号: its
// numbers, 邻号: those beside them), in a range; off while the range is open,
// a failure naming the condition without a last draw. Past draws are tested
// against the set made from the draw before them.
Result<std::shared_ptr<const Condition>> ReadLastDrawCount(
    const std::string& text, const std::string& name, const ConditionSetting& setting,
    std::vector<std::int64_t> (*setOf)(const std::vector<std::int64_t>& drawn));

}  // namespace xuanhao
