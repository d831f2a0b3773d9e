#include "engine/condition_check.h"

#include <algorithm>
#include <bit>

namespace xuanhao {

namespace {

SearchPositions PositionsOf(const SearchSpace& space) {
    std::vector<std::int64_t> values;
    for (std::int32_t p = 1; p <= space.Count(); ++p) values.push_back(space.Value(p));
    return SearchPositions(std::move(values), space.Filters().groupSize);
}

constexpr std::size_t kMostForgivableTracked = 64;  // bits of a failed mask

}  // namespace

ConditionCheck::ConditionCheck(const SearchSpace& space, const Conditions& conditions)
    : space_(space), tolerance_(conditions.tolerance) {
    const SearchPositions positions = PositionsOf(space);
    std::size_t forgivable = 0;
    for (const ConditionInUse& condition : conditions.inUse) {
        const bool forgiven = tolerance_ > 0 && !condition.must;
        auto tracker = forgiven && forgivable == kMostForgivableTracked ? nullptr : condition.test->Track(positions);
        if (tracker) {
            const std::uint64_t bit = forgiven ? std::uint64_t{1} << forgivable++ : 0;
            trackers_.push_back({std::move(tracker), forgiven, bit});
        } else {
            wholeRow_.push_back({condition.test.get(), forgiven});
        }
    }
    // Those 必须 first: they prune outright; the costly last.
    std::stable_sort(trackers_.begin(), trackers_.end(), [](const Tracked& a, const Tracked& b) {
        return std::pair(a.forgivable, a.tracker->Costly()) < std::pair(b.forgivable, b.tracker->Costly());
    });
    const auto g = static_cast<std::size_t>(std::max(space.Filters().groupSize, 0));
    values_.assign(g + 1, 0);
    failedAt_.assign(g + 1, 0);
    failuresAt_.assign(g + 1, 0);
}

ConditionCheck::Step ConditionCheck::Enter(std::size_t depth, std::int32_t p, std::int32_t remaining) {
    values_[depth] = space_.Value(p);
    const std::span<const std::int64_t> path(values_.data(), depth + 1);
    std::uint64_t failed = failedAt_[depth];
    std::int64_t failures = failuresAt_[depth];
    Step verdict = Step::kGo;
    for (Tracked& t : trackers_) {
        if (failed & t.bit) continue;  // failed further up: no longer followed
        const Step step = t.tracker->Enter(path, p, remaining);
        if (step == Step::kGo) continue;
        if (!t.forgivable) {
            if (step == Step::kStopLevel) return step;
            verdict = step;
            continue;
        }
        // No later position at this depth passes it either: with the
        // failures further up already all that is forgiven, none passes.
        if (step == Step::kStopLevel && failuresAt_[depth] >= tolerance_) return step;
        failed |= t.bit;
        if (++failures > tolerance_) return Step::kSkip;
    }
    failedAt_[depth + 1] = failed;
    failuresAt_[depth + 1] = failures;
    return verdict;
}

bool ConditionCheck::LastPasses(std::size_t depth, std::int32_t p) {
    values_[depth] = space_.Value(p);
    const std::span<const std::int64_t> path(values_.data(), depth + 1);
    std::int64_t failed = failuresAt_[depth];
    for (Tracked& t : trackers_) {
        if (failedAt_[depth] & t.bit) continue;
        if (t.tracker->LastPasses(path, p)) continue;
        if (!t.forgivable || ++failed > tolerance_) return false;
    }
    if (wholeRow_.empty()) return true;
    row_.assign(path.begin(), path.end());
    for (const WholeRow& w : wholeRow_) {
        if (w.condition->Passes(row_)) continue;
        if (!w.forgivable || ++failed > tolerance_) return false;
    }
    return true;
}

}  // namespace xuanhao
