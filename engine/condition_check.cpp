#include "engine/condition_check.h"

#include <algorithm>
#include <bit>

namespace xuanhao {

namespace {
constexpr std::int64_t kMostTabledDifference = 4096;
}  // namespace

ConditionCheck::ConditionCheck(const SearchSpace& space, const Conditions& conditions)
    : space_(space), conditions_(conditions), groupSize_(space.Filters().groupSize) {
    const std::int32_t n = space.Count();
    const auto g = static_cast<std::size_t>(std::max(groupSize_, 0));
    // Every included number needs a member of its own.
    impossible_ = conditions.include.size() > g || conditions.include.size() > kMostIncluded;
    excluded_.assign(static_cast<std::size_t>(n) + 1, 0);
    includeIndex_.assign(static_cast<std::size_t>(n) + 1, -1);
    inGroup_.assign(conditions.groups.size(),
                    std::vector<std::int32_t>(static_cast<std::size_t>(n) + 1, 0));
    for (std::int32_t p = 1; p <= n; ++p) {
        const std::int64_t v = space.Value(p);
        const auto has = [v](const std::vector<std::int64_t>& numbers) {
            return std::binary_search(numbers.begin(), numbers.end(), v);
        };
        excluded_[p] = has(conditions.exclude) ? 1 : 0;
        const auto at = std::lower_bound(conditions.include.begin(), conditions.include.end(), v);
        if (at != conditions.include.end() && *at == v)
            includeIndex_[p] = static_cast<std::int32_t>(at - conditions.include.begin());
        for (std::size_t k = 0; k < conditions.groups.size(); ++k)
            inGroup_[k][p] = inGroup_[k][p - 1] + (has(conditions.groups[k].numbers) ? 1 : 0);
    }
    path_.assign(g + 1, PathState{});
    values_.assign(g + 1, 0);
    if (!conditions.ac.Open() && n > 0 &&
        std::int64_t{space.Value(1)} - space.Value(n) < kMostTabledDifference) {
        tableDifferences_ = true;
        words_ = static_cast<std::size_t>((std::int64_t{space.Value(1)} - space.Value(n)) / 64 + 1);
        differences_.assign((g + 1) * words_, 0);
    }
}

bool ConditionCheck::Add(const PathState& from, std::size_t depth, std::int32_t p,
                         std::int32_t remaining, PathState& into, Step& verdict) {
    verdict = Step::kSkip;
    if (impossible_) {
        verdict = Step::kStopLevel;
        return false;
    }
    if (excluded_[p]) return false;
    const std::int64_t v = space_.Value(p);
    into = from;
    values_[depth] = v;

    // Span: the later members are no smaller, the greatest is the value at position 1.
    if (depth > 0 && conditions_.span.most && v - values_[0] > *conditions_.span.most) {
        verdict = Step::kStopLevel;
        return false;
    }
    if (conditions_.span.least &&
        std::int64_t{space_.Value(1)} - (depth == 0 ? v : values_[0]) < *conditions_.span.least) {
        verdict = Step::kStopLevel;  // further down the first member is greater still
        return false;
    }

    // Included numbers: each smaller than this member must be among those before it.
    if (const std::int32_t index = includeIndex_[p]; index >= 0)
        into.included.set(static_cast<std::size_t>(index));
    const auto below = static_cast<std::size_t>(
        std::lower_bound(conditions_.include.begin(), conditions_.include.end(), v) -
        conditions_.include.begin());
    for (std::size_t i = 0; i < below; ++i) {
        if (!into.included.test(i)) {
            verdict = Step::kStopLevel;  // further down the member is greater still
            return false;
        }
    }
    const auto missing =
        static_cast<std::int64_t>(conditions_.include.size() - into.included.count());
    if (missing > remaining) return false;

    // Number groups: the members still to come can add between none and all
    // of the group's values among the positions below.
    for (std::size_t k = 0; k < conditions_.groups.size(); ++k) {
        const CountRange& range = conditions_.groups[k].members;
        const std::int32_t inHere = inGroup_[k][p] - inGroup_[k][p - 1];
        into.inGroup[k] += inHere;
        const std::int32_t availableIn = inGroup_[k][p - 1];
        const std::int32_t availableOut = (p - 1) - availableIn;
        const std::int64_t most = into.inGroup[k] + std::min(remaining, availableIn);
        const std::int64_t least = into.inGroup[k] + std::max(0, remaining - availableOut);
        if ((range.least && most < *range.least) || (range.most && least > *range.most))
            return false;
    }

    if (!conditions_.longestRun.Open()) {
        if (depth == 0) {
            into.runNow = into.runLongest = 1;
        } else if (v == values_[depth - 1] + 1) {
            into.runLongest = std::max(into.runLongest, ++into.runNow);
        } else if (v != values_[depth - 1]) {
            into.runNow = 1;
        }
    }
    if (tableDifferences_) {
        std::uint64_t* bits = &differences_[(depth + 1) * words_];
        std::copy_n(&differences_[depth * words_], words_, bits);
        for (std::size_t d = 0; d < depth; ++d) {
            const auto difference = static_cast<std::size_t>(v - values_[d]);
            if (difference != 0) bits[difference / 64] |= std::uint64_t{1} << (difference % 64);
        }
    }
    verdict = Step::kGo;
    return true;
}

ConditionCheck::Step ConditionCheck::Enter(std::size_t depth, std::int32_t p,
                                           std::int32_t remaining) {
    Step verdict = Step::kGo;
    Add(path_[depth], depth, p, remaining, path_[depth + 1], verdict);
    return verdict;
}

std::int64_t ConditionCheck::AcOfRow(std::size_t lastDepth) const {
    const auto members = static_cast<std::int64_t>(lastDepth) + 1;
    if (tableDifferences_) {
        // The path's differences already hold the last member's.
        const std::uint64_t* bits = &differences_[(lastDepth + 1) * words_];
        std::int64_t distinct = 0;
        for (std::size_t w = 0; w < words_; ++w) distinct += std::popcount(bits[w]);
        return distinct - (members - 1);
    }
    std::vector<std::int32_t> row;
    for (std::size_t d = 0; d <= lastDepth; ++d)
        row.push_back(static_cast<std::int32_t>(values_[d]));
    return AcValueOf(row);
}

bool ConditionCheck::LastPasses(std::size_t depth, std::int32_t p) {
    PathState state;
    Step verdict = Step::kGo;
    if (!Add(path_[depth], depth, p, 0, state, verdict)) return false;
    const std::int64_t v = space_.Value(p);
    for (std::size_t k = 0; k < conditions_.groups.size(); ++k)
        if (!conditions_.groups[k].members.Contains(state.inGroup[k])) return false;
    if (state.included.count() != conditions_.include.size()) return false;
    if (!conditions_.span.Contains(v - values_[0])) return false;
    if (!conditions_.longestRun.Open() && !conditions_.longestRun.Contains(state.runLongest))
        return false;
    if (!conditions_.ac.Open() && !conditions_.ac.Contains(AcOfRow(depth))) return false;
    return true;
}

}  // namespace xuanhao
