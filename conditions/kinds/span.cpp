// 跨度: the greatest member minus the least.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/row_measures.h"

namespace xuanhao {
namespace {

class SpanTracker : public PathTracker {
  public:
    SpanTracker(const SearchPositions& positions, const CountRange& range)
        : range_(range), greatest_(positions.Count() > 0 ? positions.Value(1) : 0) {}

    // Members come in rising order: the first is the least, and the greatest
    // a row can reach is the value at position 1.
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        if (values.size() > 1 && range_.most && values.back() - values.front() > *range_.most)
            return PathStep::kStopLevel;
        if (range_.least && greatest_ - values.front() < *range_.least)
            return PathStep::kStopLevel;  // further down the first member is greater still
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return range_.Contains(values.back() - values.front());
    }
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t) override {
        return range_.Contains(values.back() - values.front());
    }

  private:
    CountRange range_;
    std::int64_t greatest_;
};

using Span = TrackedMeasure<SpanOf, SpanTracker>;

constexpr ConditionField kFields[] = {
    {"跨度编辑框", "", "最小:最大",
     "最大号码减最小号码，在这个范围里。例：20:30；一个数如 25 即 25:25；任一端可空，如 :28"},
};

}  // namespace

XUANHAO_CONDITION_KIND(span){
    .key = "span",
    .label = "跨度",
    .messageName = "跨度",
    .syntax = "MIN:MAX",
    .help = "the greatest member minus the least",
    .order = 40,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name, [](CountRange range) { return new Span(range); });
    },
};

}  // namespace xuanhao
