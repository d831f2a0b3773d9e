// 同尾: the most members sharing a last digit.

#include <algorithm>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

std::int64_t MostSharingATail(std::span<const std::int32_t> row) {
    std::int64_t count[10] = {};
    for (const std::int32_t v : row) ++count[LastDigit(v)];
    return *std::max_element(std::begin(count), std::end(count));
}

// The members sharing each digit only grow along the path.
class SameTailTracker : public PathTracker {
  public:
    SameTailTracker(const SearchPositions& positions, CountRange range) : range_(range), counts_(positions.GroupSize()) {}
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t remaining) override {
        Counts& counts = counts_.At(values.size()) = counts_.At(values.size() - 1);
        ++counts.of[LastDigit(values.back())];
        counts.most = std::max(counts.most, counts.of[LastDigit(values.back())]);
        if ((range_.most && counts.most > *range_.most) || (range_.least && counts.most + remaining < *range_.least))
            return PathStep::kSkip;
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return range_.Contains(counts_.At(values.size()).most);
    }

  private:
    struct Counts {
        std::int64_t of[10] = {};
        std::int64_t most = 0;
    };
    CountRange range_;
    DepthStates<Counts> counts_;
};

using SameTail = TrackedMeasure<MostSharingATail, SameTailTracker>;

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
                                  [](CountRange range) { return new SameTail(range); });
    },
};

}  // namespace xuanhao
