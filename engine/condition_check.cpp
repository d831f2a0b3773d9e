#include "engine/condition_check.h"

#include <algorithm>

namespace xuanhao {

namespace {

SearchPositions PositionsOf(const SearchSpace& space) {
    std::vector<std::int64_t> values;
    for (std::int32_t p = 1; p <= space.Count(); ++p) values.push_back(space.Value(p));
    return SearchPositions(std::move(values), space.Filters().groupSize);
}

}  // namespace

ConditionCheck::ConditionCheck(const SearchSpace& space, const Conditions& conditions)
    : space_(space) {
    const SearchPositions positions = PositionsOf(space);
    for (const ConditionInUse& condition : conditions.inUse) {
        if (auto tracker = condition.test->Track(positions)) {
            trackers_.push_back(std::move(tracker));
        } else {
            wholeRow_.push_back(condition.test.get());
        }
    }
    const auto g = static_cast<std::size_t>(std::max(space.Filters().groupSize, 0));
    values_.assign(g + 1, 0);
}

ConditionCheck::Step ConditionCheck::Enter(std::size_t depth, std::int32_t p, std::int32_t remaining) {
    values_[depth] = space_.Value(p);
    const std::span<const std::int64_t> path(values_.data(), depth + 1);
    Step verdict = Step::kGo;
    for (const auto& tracker : trackers_) {
        const Step step = tracker->Enter(path, p, remaining);
        if (step == Step::kStopLevel) return step;
        if (step == Step::kSkip) verdict = step;
    }
    return verdict;
}

bool ConditionCheck::LastPasses(std::size_t depth, std::int32_t p) {
    values_[depth] = space_.Value(p);
    const std::span<const std::int64_t> path(values_.data(), depth + 1);
    for (const auto& tracker : trackers_)
        if (!tracker->LastPasses(path, p)) return false;
    if (wholeRow_.empty()) return true;
    row_.assign(path.begin(), path.end());
    return std::all_of(wholeRow_.begin(), wholeRow_.end(),
                       [this](const Condition* condition) { return condition->Passes(row_); });
}

}  // namespace xuanhao
