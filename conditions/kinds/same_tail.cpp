// 同尾: the most members sharing a last digit.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

std::int64_t MostSharingATail(std::span<const std::int32_t> row) {
    std::int64_t count[10] = {};
    for (const std::int32_t v : row) ++count[LastDigit(v)];
    return *std::max_element(std::begin(count), std::end(count));
}

constexpr ConditionField kFields[] = {
    {"同尾编辑框", "", "最小:最大", "个位数相同的号码最多有几个。例：:2 即同尾不超过 2 个；1 即没有同尾"},
};

}  // namespace

XUANHAO_CONDITION_KIND(same_tail){
    .key = "same-tail",
    .label = "同尾",
    .messageName = "同尾",
    .syntax = "MIN:MAX",
    .help = "the most members sharing a last digit",
    .order = 160,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name,
                                  [](CountRange range) { return new MeasureInRange<MostSharingATail>(range); });
    },
};

}  // namespace xuanhao
