// 首号: the least member.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

std::int64_t LeastOf(std::span<const std::int32_t> row) {
    return row.empty() ? 0 : *std::min_element(row.begin(), row.end());
}

// Members come in rising order: the first is the least, and the positions
// further down at the first depth hold greater values still.
class FirstTracker : public PathTracker {
  public:
    FirstTracker(const SearchPositions&, CountRange range) : range_(range) {}
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        if (values.size() > 1) return PathStep::kGo;
        if (range_.most && values[0] > *range_.most) return PathStep::kStopLevel;
        return range_.least && values[0] < *range_.least ? PathStep::kSkip : PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override { return range_.Contains(values[0]); }

  private:
    CountRange range_;
};

using First = TrackedMeasure<LeastOf, FirstTracker>;

constexpr ConditionField kFields[] = {
    {"首号编辑框", "", "最小:最大", "最小的号码在这个范围里。例：1:5"},
};

}  // namespace

XUANHAO_CONDITION_KIND(first){
    .key = "first",
    .label = "首号",
    .messageName = "首号",
    .syntax = "MIN:MAX",
    .help = "the least member",
    .order = 130,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name, [](CountRange range) { return new First(range); });
    },
};

}  // namespace xuanhao
