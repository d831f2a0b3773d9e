/*
 * Replays past draws through the stages of a saved run and counts how many would have survived
 * each stage, both on its own and in funnel order. BackTestDraws rebuilds the candidates and
 * criteria from the record's texts. For each draw of the run's size, it then tests candidates, odd
 * count, sum, target pair and further conditions in that order. DrawsPassing counts only the
 * further conditions. Both pair each draw with the one before it in list order through DrawBefore.
 */
#include "history/back_test.h"

#include <algorithm>

#include "convert/reals.h"
#include "engine/criteria.h"
#include "filter/decomposition.h"
#include "filter/text_window.h"
#include "run/candidates.h"

namespace xuanhao {

namespace {

// The draw before draw d, for the conditions on the last draw; none for the first.
std::optional<std::span<const std::int32_t>> DrawBefore(const DrawList& draws, std::size_t d) {
    // The first draw has nothing before it, so conditions on the last draw see none.
    if (d == 0) return std::nullopt;
    return std::span<const std::int32_t>(draws[d - 1].numbers);
}

void Count(StageDraws& stage, bool alone, bool cumulative) {
    stage.alone += alone ? 1 : 0;
    stage.cumulative += cumulative ? 1 : 0;
}

}  // namespace

std::uint64_t DrawsPassing(const DrawList& draws, std::int32_t lineSize,
                           const Conditions& conditions) {
    std::uint64_t passing = 0;
    for (std::size_t d = 0; d < draws.size(); ++d) {
        // A draw whose size differs from lineSize is never counted as passing.
        passing += draws[d].numbers.size() == static_cast<std::size_t>(lineSize) &&
                           DrawPassesConditions(conditions, draws[d].numbers, DrawBefore(draws, d))
                       ? 1
                       : 0;
    }
    return passing;
}

bool DrawsCompareWithLines(const DrawHistory& history, std::int32_t lineSize) {
    return !history.draws.empty() && history.shape.drawn == lineSize;
}

std::optional<BackTest> BackTestDraws(const DrawList& draws, const RunRecord& record) {
    std::optional<std::vector<std::int32_t>> candidates = RunCandidates(record.texts, record.lineSize);
    if (!candidates) return std::nullopt;
    // Sorted once, before every draw is tested against it.
    std::sort(candidates->begin(), candidates->end());
    TextWindow window(record.texts);
    const Criteria criteria = ReadCriteria(window, record.lineSize);
    const bool withConditions = record.conditions.Any();

    BackTest test;
    // Counts every draw, including those of another size that pass no stage.
    test.draws = draws.size();
    // The conditions tally exists only when the record has conditions, so "none set" stays
    // distinct from "none passed".
    if (withConditions) test.conditions.emplace();
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const DrawView draw = draws[d];
        if (draw.numbers.size() != static_cast<std::size_t>(record.lineSize)) continue;
        const bool among = IsCombinationOf(draw.numbers, *candidates);
        const auto odd = std::count_if(draw.numbers.begin(), draw.numbers.end(),
                                       [](std::int32_t v) { return IsOdd(v); });
        // `odd` is at most lineSize, since draws of other sizes were skipped above.
        const bool oddEven = criteria.acceptedOddCounts[static_cast<std::size_t>(odd)] != 0;
        std::int64_t total = 0;
        for (const std::int32_t v : draw.numbers) total += v;
        const bool sum = SumInsideBounds(total, criteria.lowerBound, criteria.upperBound);
        const bool pair = MembersHavePair(draw.numbers, criteria.target);
        // A cumulative count is the AND of this stage and all earlier ones: a draw that fails the
        // sum but has the target pair counts in target.alone only.
        Count(test.candidates, among, among);
        Count(test.oddEven, oddEven, among && oddEven);
        Count(test.sum, sum, among && oddEven && sum);
        Count(test.target, pair, among && oddEven && sum && pair);
        if (withConditions) {
            const bool passes = DrawPassesConditions(record.conditions, draw.numbers, DrawBefore(draws, d));
            Count(*test.conditions, passes, among && oddEven && sum && pair && passes);
        }
    }
    return test;
}

}  // namespace xuanhao
