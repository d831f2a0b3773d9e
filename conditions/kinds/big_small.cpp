// 大小比: 大 members (at or above the split) : 小 members.

#include "conditions/class_tally.h"
#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

// The second field, the least 大 number, may be left empty and then falls back to the largest
// number.
constexpr ConditionField kFields[] = {
    {"大小比编辑框", "", "如 3:2,2:3",
     "大号个数:小号个数，可写几种，用逗号隔开。例：3:2,2:3；一个数如 2 即 2:2"},
    {"大号起点编辑框", "大号起点", "起点 如 18",
     "不小于这个数的号码是大号；空着时为最大号码的一半（去尾）加 1，如 1–33 为 17、1–35 为 18。"
     "最大号码：选了游戏时是游戏的最大号码，不选游戏时是最大的候选号码", false,
     "big-from", "with --big-small: the least 大 number (default: half\nthe game's largest number with --game, else the\nlargest candidate, rounded down, plus 1)"},
};

// Reads two-class ratio patterns; no patterns means the condition is off and a null condition is
// returned.
ReadCondition ReadBigSmall(std::span<const std::string> texts, const std::string& name,
                           const ConditionSetting& setting) {
    auto patterns = ReadRatioPatterns(texts[0], name, 2, setting, true);
    if (!patterns) return Failure{patterns.Message()};
    if (patterns->empty()) return std::shared_ptr<const Condition>();
    std::int64_t split = 0;
    // A typed split must be a whole number; without one, the split is largest / 2 + 1, so 33 gives
    // 17 and 35 gives 18, and without a largest number no split can be chosen.
    if (HasText(texts[1])) {
        const auto typed = ParseWholeNumber(texts[1]);
        if (!typed) return Failure{name + " 的大号起点：" + QuotedField(texts[1]) + " 不是整数"};
        split = *typed;
    } else if (setting.largest) {
        split = *setting.largest / 2 + 1;
    } else {
        return Failure{name + "：没有候选号码，定不了大号起点"};
    }
    // Class 0 is 大 (at or above the split) and class 1 is 小, matching the 大:小 order of the
    // patterns.
    auto tally = std::make_shared<ClassTally>([split](std::int64_t v) { return v >= split ? 0 : 1; },
                                              std::move(*patterns));
    // Every value falls into one of the two classes.
    tally->coversAllInTwo = true;
    return std::shared_ptr<const Condition>(std::move(tally));
}

}  // namespace

XUANHAO_CONDITION_KIND(big_small){
    .key = "big-small",
    .label = "大小比",
    .messageName = "大小比",
    .syntax = "PATTERNS",
    .help = "大 members : 小 members, e.g. 3:2,2:3 (大: at or above\n--big-from)",
    .order = 70,
    .fields = kFields,
    .read = ReadBigSmall,
    .ratio = [](std::span<const std::int32_t> draw, const ConditionSetting& setting) -> std::string {
        // The ratio shown for a draw always uses the largest / 2 + 1 split, never a typed start,
        // and is empty when no largest number is known.
        if (!setting.largest) return {};
        const std::int64_t split = *setting.largest / 2 + 1;
        return ClassCountsText(draw, [split](std::int64_t v) { return v >= split ? 0 : 1; }, 2);
    },
};

}  // namespace xuanhao
