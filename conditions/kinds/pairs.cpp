// 连号个数: pairs of members that are consecutive numbers (1,2,3 holds two).

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

std::int64_t ConsecutivePairs(std::span<const std::int32_t> row) {
    std::int64_t pairs = 0;
    for (std::size_t a = 0; a < row.size(); ++a)
        for (std::size_t b = a + 1; b < row.size(); ++b)
            pairs += std::int64_t{row[a]} - row[b] == 1 || std::int64_t{row[b]} - row[a] == 1 ? 1 : 0;
    return pairs;
}

constexpr ConditionField kFields[] = {
    {"连号个数编辑框", "", "最小:最大", "相差 1 的号码有几对（1,2,3 算两对）。例：1:2；0 即没有连号"},
};

}  // namespace

XUANHAO_CONDITION_KIND(pairs){
    .key = "pairs",
    .label = "连号个数",
    .messageName = "连号个数",
    .syntax = "MIN:MAX",
    .help = "pairs of members that are consecutive numbers (1,2,3\nholds two)",
    .order = 170,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name,
                                  [](CountRange range) { return new MeasureInRange<ConsecutivePairs>(range); });
    },
};

}  // namespace xuanhao
