#include "wheel/line_search.h"

#include <algorithm>

#include "wheel/anneal.h"
#include "wheel/bounds.h"
#include "wheel/coverage.h"
#include "wheel/greedy.h"
#include "wheel/part_index.h"

namespace xuanhao {

namespace {

constexpr double kMostExactGreedySteps = 5e8;  // beyond, the greedy samples its lines

}  // namespace

std::optional<Searched> SearchLines(const MemberRows& rows, const MemberRows* lines,
                                    std::uint32_t t, const std::vector<std::uint32_t>& start,
                                    SearchBudget budget, std::uint64_t knownBound, double from,
                                    double to, WorkMeter& meter, SearchExtras extras) {
    const double span = to - from;
    const double entries = static_cast<double>(rows.Count()) * Choose(rows.size, t);
    meter.Phase(from, from + 0.1 * span, static_cast<std::uint64_t>(2 * entries) + 1);
    const std::optional<PartIndex> index = PartIndex::Build(rows, lines, t, meter);
    if (!index) return std::nullopt;
    meter.Phase(from + 0.1 * span, from + 0.15 * span, static_cast<std::uint64_t>(entries) + 1);
    const std::optional<Coverage> coverage = Coverage::Build(*index, kMostListedPairs, meter);
    if (!coverage) return std::nullopt;

    Searched searched;
    searched.pairsListed = coverage->Listed();
    searched.pairs = coverage->PairsBound();
    searched.lowerBound =
        std::max(knownBound, CountingBound(coverage->Rows(), coverage->MostRowsOfALine()));
    meter.Phase(
        from + 0.15 * span, from + 0.25 * span,
        static_cast<std::uint64_t>(std::min(coverage->PairsBound(), kMostExactGreedySteps)) + 1);
    const std::optional<std::vector<std::uint32_t>> greedy =
        GreedyCover(*coverage, start, kMostExactGreedySteps, meter);
    if (!greedy) return std::nullopt;
    searched.greedyLines = greedy->size();

    meter.Phase(from + 0.25 * span, to, AnnealWork(budget.steps, !extras.secondStart.empty()));
    AnnealOptions anneal;
    anneal.steps = budget.steps;
    anneal.seed = budget.seed;
    anneal.lowerBound = searched.lowerBound;
    anneal.space = extras.space;
    anneal.secondStart = std::move(extras.secondStart);
    std::optional<std::vector<std::uint32_t>> annealed = Anneal(*coverage, *greedy, anneal, meter);
    if (!annealed) return std::nullopt;
    searched.lines = std::move(*annealed);
    return searched;
}

}  // namespace xuanhao
