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

// The digits seen along the path only grow: past the most, no row passes;
// short of the least by more than the members to come, none does either.
class TailsTracker : public PathTracker {
  public:
    TailsTracker(const SearchPositions& positions, CountRange range) : range_(range), seen_(positions.GroupSize()) {}
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t remaining) override {
        const unsigned seen = seen_.At(values.size()) = seen_.At(values.size() - 1) | 1U << LastDigit(values.back());
        const std::int64_t count = std::popcount(seen);
        if ((range_.most && count > *range_.most) || (range_.least && count + remaining < *range_.least))
            return PathStep::kSkip;
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return range_.Contains(std::popcount(seen_.At(values.size())));
    }
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t) override {
        return range_.Contains(std::popcount(seen_.At(values.size() - 1) | 1U << LastDigit(values.back())));
    }

  private:
    CountRange range_;
    DepthStates<unsigned> seen_;
};

using Tails = TrackedMeasure<DifferentTails, TailsTracker>;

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
                                  [](CountRange range) { return new Tails(range); });
    },
};

}  // namespace xuanhao
