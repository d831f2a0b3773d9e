#include "run/narrow.h"

#include <algorithm>

#include "engine/count_by_sums.h"
#include "engine/criteria.h"
#include "engine/search_space.h"
#include "filter/text_window.h"
#include "run/candidates.h"

namespace xuanhao {

Outcome<NarrowResult> NarrowRun(const RunTexts& texts,
                       std::int32_t groupSize, std::uint64_t survivors,
                       const Conditions& conditions, const NarrowOptions& options) {
    NarrowResult result;
    const std::optional<std::vector<std::int32_t>> candidates = RunCandidates(texts, groupSize);
    if (!candidates) return result;
    result.opened = true;
    const std::vector<std::int32_t>& values = *candidates;
    TextWindow window(texts);
    const Criteria criteria = ReadCriteria(window, groupSize);

    Funnel& funnel = result.funnel;
    funnel.combinations = Combinations(static_cast<std::int64_t>(values.size()), groupSize);
    funnel.target = survivors;
    if (!options.onRows) {
        if (const auto counts = CountBySums(SearchSpace(values, criteria))) {
            funnel.oddEven = counts->oddEven;
            funnel.sum = counts->oddEvenSum;
        }
    }
    if (!conditions.Any()) return result;

    // Forbidden numbers (杀号) leave the candidates: the rest keep their order.
    const std::vector<std::int64_t> forbidden = conditions.Forbidden();
    std::vector<std::int32_t> kept;
    std::copy_if(values.begin(), values.end(), std::back_inserter(kept), [&](std::int32_t v) {
        return !std::binary_search(forbidden.begin(), forbidden.end(), std::int64_t{v});
    });
    if (kept.size() < static_cast<std::size_t>(groupSize)) {  // too few candidates are left
        funnel.conditions = 0;
        return result;
    }
    const SearchSpace narrowed(kept, criteria);
    const bool rowsWanted = options.onRows || options.keptRowLimit > 0;
    if (const auto counted = CountBySumsWith(narrowed, conditions)) {
        funnel.conditions = *counted;
        if (!rowsWanted || *counted == 0) return result;
    }
    SearchOptions search;
    search.rowLimit = options.keptRowLimit;
    search.countBeyondLimit = !funnel.conditions.has_value();
    search.progress = options.progress;
    search.onRows = options.onRows;
    search.conditions = &conditions;
    SearchResult found = SearchCombinations(narrowed, search);
    if (found.cancelled) return Cancelled{};
    if (!funnel.conditions) funnel.conditions = found.found;
    result.keptRows = std::move(found.rows);
    return result;
}

}  // namespace xuanhao
