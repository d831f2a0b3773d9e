// 区间比: members in each zone; the pattern's length is the number of zones.

#include "conditions/class_tally.h"
#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

constexpr ConditionField kFields[] = {
    {"区间比编辑框", "", "如 2:2:1",
     "把 1 到最大号码等分成几段（写几个数就是几段，除不尽时前面的段多 1），每段各有几个号码。"
     "最大号码：选了游戏时是游戏的最大号码（双色球 33、快乐8 80），不选游戏时是最大的候选号码。"
     "例：1–33 分 3 段为 1–11、12–22、23–33，写 2:2:2"},
};

}  // namespace

XUANHAO_CONDITION_KIND(zones){
    .key = "zones",
    .label = "区间比",
    .messageName = "区间比",
    .syntax = "PATTERNS",
    .help = "members in each zone, e.g. 2:2:1: as many zones as counts,\ncutting 1 to the game's largest number (with --game; else\nthe largest candidate) into runs of equal length (the\nfirst ones longer by one where it does not divide)",
    .order = 100,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name,
               const ConditionSetting& setting) -> ReadCondition {
        auto patterns = ReadRatioPatterns(texts[0], name, 0, setting, setting.candidatesWithinLargest);
        if (!patterns) return Failure{patterns.Message()};
        if (patterns->empty()) return std::shared_ptr<const Condition>();
        if (!setting.largest) return Failure{name + "：没有候选号码，分不了区间"};
        const std::int64_t largest = *setting.largest;
        const auto zones = static_cast<std::int64_t>((*patterns)[0].size());
        return std::shared_ptr<const Condition>(std::make_shared<ClassTally>(
            [largest, zones](std::int64_t v) { return ZoneOf(v, largest, zones); }, std::move(*patterns)));
    },
    // Three zones, as charts show them.
    .ratio = [](std::span<const std::int32_t> draw, const ConditionSetting& setting) -> std::string {
        if (!setting.largest) return {};
        const std::int64_t largest = *setting.largest;
        return ClassCountsText(draw, [largest](std::int64_t v) { return ZoneOf(v, largest, 3); }, 3);
    },
};

}  // namespace xuanhao
