#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition.h"

namespace xuanhao {

// What a condition on the last draw says when there is none.
inline std::string NoLastDraw(const std::string& name) {
    return name + "：没有上期号码（请载入开奖历史，或在“上期开奖”里填上一期的号码）";
}

// A draw's numbers, ascending, each once.
inline std::vector<std::int64_t> NumbersOf(std::span<const std::int32_t> draw) {
    std::vector<std::int64_t> numbers(draw.begin(), draw.end());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace xuanhao
