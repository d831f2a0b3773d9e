// 尾数个数: how many different last digits the members have.

#include <bit>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

std::int64_t DifferentTails(std::span<const std::int32_t> row) {
    unsigned seen = 0;
    for (const std::int32_t v : row) seen |= 1U << LastDigit(v);
    return std::popcount(seen);
}

constexpr ConditionField kFields[] = {
    {"尾数个数编辑框", "", "最小:最大", "号码的个位数有几种。例：4:5"},
};

}  // namespace

XUANHAO_CONDITION_KIND(tails){
    .key = "tails",
    .label = "尾数个数",
    .messageName = "尾数个数",
    .syntax = "MIN:MAX",
    .help = "how many different last digits the members have",
    .order = 150,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name,
                                  [](CountRange range) { return new MeasureInRange<DifferentTails>(range); });
    },
};

}  // namespace xuanhao
