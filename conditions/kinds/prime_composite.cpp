// 质合比: 质 members (1 and the primes) : 合 members (every other value).

#include "conditions/class_tally.h"
#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

// 1 counts as 质, as lottery charts count it.
bool IsPrimeOrOne(std::int64_t v) {
    // Values below 1, including 0, count as 合.
    if (v < 1) return false;
    // 1, 2 and 3 count as 质.
    if (v < 4) return true;
    if (v % 2 == 0) return false;
    // Tries odd divisors while d <= v / d, which bounds d by the square root without computing d *
    // d; 9 stops at d = 3.
    for (std::int64_t d = 3; d <= v / d; d += 2)
        if (v % d == 0) return false;
    return true;
}

constexpr ConditionField kFields[] = {
    {"质合比编辑框", "", "如 2:3",
     "质数个数:合数个数。按彩票走势图的算法，1 和质数算“质”，其余（含 0）算“合”。例：2:3,3:2"},
};

}  // namespace

XUANHAO_CONDITION_KIND(prime_composite){
    .key = "prime-composite",
    .label = "质合比",
    .messageName = "质合比",
    .syntax = "PATTERNS",
    .help = "质 members : 合 members; 质 is 1 and the primes, as lottery\ncharts count them",
    .order = 80,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting& setting) -> ReadCondition {
        auto patterns = ReadRatioPatterns(texts[0], name, 2, setting, true);
        if (!patterns) return Failure{patterns.Message()};
        if (patterns->empty()) return std::shared_ptr<const Condition>();
        // Class 0 is 质 and class 1 is 合, matching the 质:合 order of the patterns.
        auto tally = std::make_shared<ClassTally>([](std::int64_t v) { return IsPrimeOrOne(v) ? 0 : 1; },
                                                  std::move(*patterns));
        tally->coversAllInTwo = true;
        return std::shared_ptr<const Condition>(std::move(tally));
    },
    .ratio = [](std::span<const std::int32_t> draw, const ConditionSetting&) {
        // The draw's ratio needs no setting, since the classes do not depend on the largest
        // number.
        return ClassCountsText(draw, [](std::int64_t v) { return IsPrimeOrOne(v) ? 0 : 1; }, 2);
    },
};

}  // namespace xuanhao
