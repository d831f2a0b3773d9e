// 连号个数: pairs of members that are consecutive numbers (1,2,3 holds two).

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

// Counts every unordered pair differing by exactly 1, widening to 64 bits before subtracting, so
// repeated values each pair separately.
std::int64_t ConsecutivePairs(std::span<const std::int32_t> row) {
    std::int64_t pairs = 0;
    for (std::size_t a = 0; a < row.size(); ++a)
        for (std::size_t b = a + 1; b < row.size(); ++b)
            pairs += std::int64_t{row[a]} - row[b] == 1 || std::int64_t{row[b]} - row[a] == 1 ? 1 : 0;
    return pairs;
}

// Members come in rising order: a new member pairs with those before it one
// below it, which stand at the end of the path; the pairs only grow.
class PairsTracker : public PathTracker {
  public:
    PairsTracker(const SearchPositions& positions, CountRange range) : range_(range), pairs_(positions.GroupSize()) {}
    // Adds the newest member's pairs to the parent depth's total; totals never fall, so only
    // passing the most can prune.
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        const std::int64_t pairs = pairs_.At(values.size()) = pairs_.At(values.size() - 1) + PairsOfNewest(values);
        return range_.most && pairs > *range_.most ? PathStep::kSkip : PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return range_.Contains(pairs_.At(values.size()));
    }
    // Judges the final member from the parent depth's total without storing a new one.
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t) override {
        return range_.Contains(pairs_.At(values.size() - 1) + PairsOfNewest(values));
    }

  private:
    // Walks back from the newest member while the values are at least one below it, counting those
    // exactly one below; in rising order nothing earlier can pair. For 3, 4, 4, 5 both 4s count
    // and the 3 ends the walk, giving 2.
    static std::int64_t PairsOfNewest(std::span<const std::int64_t> values) {
        std::int64_t pairs = 0;
        for (std::size_t d = values.size() - 1; d-- > 0 && values[d] >= values.back() - 1;)
            pairs += values[d] == values.back() - 1 ? 1 : 0;
        return pairs;
    }
    CountRange range_;
    DepthStates<std::int64_t> pairs_;
};

using Pairs = TrackedMeasure<ConsecutivePairs, PairsTracker>;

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
                                  [](CountRange range) { return new Pairs(range); });
    },
};

}  // namespace xuanhao
