// 012路比: members leaving 0, 1 and 2 when divided by 3.

#include "conditions/class_tally.h"
#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

constexpr ConditionField kFields[] = {
    {"012路比编辑框", "", "如 2:2:1",
     "除以 3 余 0、余 1、余 2 的号码各几个（余数取 0 到 2，−1 算 2 路）。例：2:2:1,2:1:2"},
};

// The remainder by 3, 0 to 2 (−1 is 2).
int RoadOf(std::int64_t v) { return static_cast<int>((v % 3 + 3) % 3); }

}  // namespace

XUANHAO_CONDITION_KIND(road012){
    .key = "road012",
    .label = "012路比",
    .messageName = "012路比",
    .syntax = "PATTERNS",
    .help = "members leaving 0 : 1 : 2 when divided by 3, e.g. 2:2:1",
    .order = 90,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting& setting) -> ReadCondition {
        auto patterns = ReadRatioPatterns(texts[0], name, 3, setting, true);
        if (!patterns) return Failure{patterns.Message()};
        if (patterns->empty()) return std::shared_ptr<const Condition>();
        return std::shared_ptr<const Condition>(std::make_shared<ClassTally>(RoadOf, std::move(*patterns)));
    },
    .ratio = [](std::span<const std::int32_t> draw, const ConditionSetting&) {
        return ClassCountsText(draw, RoadOf, 3);
    },
};

}  // namespace xuanhao
