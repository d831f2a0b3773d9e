// 尾号: the greatest member.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

std::int64_t GreatestOf(std::span<const std::int32_t> row) {
    return row.empty() ? 0 : *std::max_element(row.begin(), row.end());
}

// Members come in rising order: the newest is the greatest so far, and every
// member after it is no smaller.
class LastTracker : public PathTracker {
  public:
    LastTracker(const SearchPositions&, CountRange range) : range_(range) {}
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        return range_.most && values.back() > *range_.most ? PathStep::kStopLevel : PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override { return range_.Contains(values.back()); }

  private:
    CountRange range_;
};

using Last = TrackedMeasure<GreatestOf, LastTracker>;

constexpr ConditionField kFields[] = {
    {"尾号编辑框", "", "最小:最大", "最大的号码在这个范围里。例：28:35"},
};

}  // namespace

XUANHAO_CONDITION_KIND(last){
    .key = "last",
    .label = "尾号",
    .messageName = "尾号",
    .syntax = "MIN:MAX",
    .help = "the greatest member",
    .order = 140,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name, [](CountRange range) { return new Last(range); });
    },
};

}  // namespace xuanhao
