// 最长连号: the longest run of consecutive numbers among the members.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/row_measures.h"

namespace xuanhao {
namespace {

class RunTracker : public PathTracker {
  public:
    RunTracker(const SearchPositions& positions, const CountRange& range)
        : range_(range), runs_(positions.GroupSize()) {}

    // The first member starts a run of 1; a value one above the previous extends the run and may
    // raise the longest; an equal value keeps the run unchanged; any other value starts a new run.
    // For 4, 5, 6, 9 the run goes 1, 2, 3, 1, so the longest is 3.
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        const std::size_t depth = values.size() - 1;
        Runs& runs = runs_.At(depth + 1) = runs_.At(depth);
        const std::int64_t v = values.back();
        if (depth == 0) {
            runs.now = runs.longest = 1;
        } else if (v == values[depth - 1] + 1) {
            runs.longest = std::max(runs.longest, ++runs.now);
        } else if (v != values[depth - 1]) {
            runs.now = 1;
        }
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return range_.Contains(runs_.At(values.size()).longest);
    }
    // A one-member path goes through Enter, which writes its depth's state; longer paths compute
    // the final run from the parent depth without storing it.
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t p) override {
        if (values.size() == 1) return Enter(values, p, 0) == PathStep::kGo && Passes(values);
        const Runs& before = runs_.At(values.size() - 1);
        const std::int64_t v = values.back(), previous = values[values.size() - 2];
        const std::int64_t now = v == previous + 1 ? before.now + 1 : v == previous ? before.now : 1;
        return range_.Contains(std::max(before.longest, now));
    }

  private:
    // The run ending at the newest member, and the longest run on the path so far.
    struct Runs {
        std::int64_t now = 0, longest = 0;
    };
    CountRange range_;
    DepthStates<Runs> runs_;
};

using LongestRun = TrackedMeasure<LongestRunOf, RunTracker>;

constexpr ConditionField kFields[] = {
    {"连号编辑框", "", "最小:最大",
     "最长的一串连续号码有几个，在这个范围里。例：:2 即不超过 2 个连号；1 即没有连号"},
};

}  // namespace

XUANHAO_CONDITION_KIND(longest_run){
    .key = "run",
    .label = "最长连号",
    .messageName = "连号",
    .syntax = "MIN:MAX",
    .help = "the longest run of consecutive numbers among the members",
    .order = 50,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadRangeCondition(texts[0], name, [](CountRange range) { return new LongestRun(range); });
    },
};

}  // namespace xuanhao
