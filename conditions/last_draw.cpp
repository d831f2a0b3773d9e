#include "conditions/last_draw.h"

#include <algorithm>

#include "conditions/kind_support.h"
#include "conditions/set_count.h"

namespace xuanhao {

namespace {

// What a condition on the last draw says when there is none.
std::string NoLastDraw(const std::string& name) {
    return name + "：没有上期号码（请载入开奖历史，或在“上期开奖”里填上一期的号码）";
}

}  // namespace

std::vector<std::int64_t> NumbersOf(std::span<const std::int32_t> draw) {
    std::vector<std::int64_t> numbers(draw.begin(), draw.end());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

Result<std::shared_ptr<const Condition>> ReadLastDrawCount(
    const std::string& text, const std::string& name, const ConditionSetting& setting,
    std::vector<std::int64_t> (*setOf)(const std::vector<std::int64_t>& drawn)) {
    const Result<CountRange> range = ParseCountRange(text, name);
    if (!range) return Failure{range.Message()};
    if (range->Open()) return std::shared_ptr<const Condition>();
    if (!setting.lastDraw) return Failure{NoLastDraw(name)};
    std::vector<std::int64_t> last = *setting.lastDraw;
    std::sort(last.begin(), last.end());
    last.erase(std::unique(last.begin(), last.end()), last.end());
    return std::shared_ptr<const Condition>(std::make_shared<SetCount>(
        setOf(last), *range, name,
        [setOf](std::span<const std::int32_t> draw) { return setOf(NumbersOf(draw)); }));
}

}  // namespace xuanhao
