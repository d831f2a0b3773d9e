/*
 * Measures how much better a narrowing step keeps past draws than it keeps combinations. LiftOf
 * takes kept and base counts of combinations and of draws. It computes the share of draws kept,
 * its ratio to the share of combinations kept, and a Wilson 95% interval scaled the same way.
 * LiftsOf back-tests the record on the draws and reruns NarrowRun once with all conditions and
 * then once for each condition alone. It pairs each funnel stage's combination counts with the
 * back test's cumulative draw counts. LiftText formats one Lift for display.
 */
#include "history/lift.h"

#include <cmath>
#include <cstdio>

#include "history/back_test.h"
#include "run/narrow.h"

namespace xuanhao {

namespace {

constexpr double kZ = 1.959963984540054;  // the normal quantile of 97.5 %

std::string Percent(double share) {
    char text[32];
    // Positive shares below 0.1% get three significant digits, so 0.00002 prints as 0.002% rather
    // than 0.0%.
    std::snprintf(text, sizeof text, share < 0.001 && share > 0 ? "%.3g%%" : "%.1f%%", share * 100);
    return text;
}

std::string Ratio(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

}  // namespace

std::optional<Lift> LiftOf(std::uint64_t keptCombos, std::uint64_t baseCombos, std::uint64_t keptDraws,
                           std::uint64_t baseDraws) {
    // A zero base or a zero kept combination count would divide by zero, so no lift is returned.
    // Zero kept draws is allowed and gives a ratio of 0.
    if (baseCombos == 0 || keptCombos == 0 || baseDraws == 0) return std::nullopt;
    Lift lift;
    lift.comboShare = static_cast<double>(keptCombos) / static_cast<double>(baseCombos);
    lift.keptDraws = keptDraws;
    lift.baseDraws = baseDraws;
    const auto n = static_cast<double>(baseDraws);
    const double p = static_cast<double>(keptDraws) / n;
    lift.drawShare = p;
    // If 10% of combinations keep 30 of 100 draws, p is 0.3 and the ratio is 3.
    lift.ratio = p / lift.comboShare;
    // Wilson's interval for the share of draws kept, scaled by the share of combinations.
    const double z2 = kZ * kZ;
    // For p = 0.3 and n = 100, z2 / n is about 0.0384, so the centre is 0.3192 / 1.0384, about
    // 0.307.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    // For the same numbers the half-width is 1.96 * sqrt(0.0021 + 0.000096) / 1.0384, about 0.089.
    // The interval is about 0.22-0.40, which gives a ratio of 2.19-3.96 at a 10% combination
    // share.
    const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // The bounds are clamped to 0..1 as shares before they are divided by the combination share.
    lift.low = std::max(0.0, centre - half) / lift.comboShare;
    lift.high = std::min(1.0, centre + half) / lift.comboShare;
    return lift;
}

std::string LiftText(const Lift& lift) {
    return "组合 " + Percent(lift.comboShare) + "，历史 " + Percent(lift.drawShare) + "（" +
           std::to_string(lift.keptDraws) + "/" + std::to_string(lift.baseDraws) + " 期），提升 " + Ratio(lift.ratio) +
           "（95% " + Ratio(lift.low) + "–" + Ratio(lift.high) + (lift.NoEdge() ? "，无优势）" : "）");
}

Outcome<std::vector<NamedLift>> LiftsOf(const RunRecord& record, std::uint64_t runFound, const DrawList& draws,
                                        std::optional<std::uint64_t> everyLine, const ProgressCheck& progress) {
    const std::optional<BackTest> test = BackTestDraws(draws, record);
    // Draws that cannot be back-tested give an empty list, not a failure.
    if (!test) return std::vector<NamedLift>{};
    // There is one count for the whole record plus one for each condition in use, and these set
    // how the progress is divided.
    const std::size_t counts = 1 + record.conditions.inUse.size();
    std::size_t done = 0;
    // Each count's own share of the progress.
    const auto part = [&](double share, std::uint64_t n) {
        return !progress || progress((static_cast<double>(done) + share) / static_cast<double>(counts), n);
    };
    NarrowOptions counting;
    // Only the funnel's counts are read from these runs, not their rows.
    counting.keptRowLimit = 0;
    counting.progress = part;
    const Outcome<NarrowResult> all = NarrowRun(record.texts, record.lineSize, runFound, record.conditions, counting);
    if (!all) return Cancelled{};
    ++done;
    const Funnel& funnel = all->funnel;
    std::vector<NamedLift> lifts;
    const auto add = [&lifts](std::string name, std::optional<std::uint64_t> kept, std::optional<std::uint64_t> base,
                              std::uint64_t keptDraws, std::uint64_t baseDraws, bool condition) {
        // A stage is counted only when both of its combination counts exist. Even then, the lift
        // stays empty if LiftOf refuses the numbers.
        NamedLift named{std::move(name), std::nullopt, kept && base, condition};
        if (named.counted) named.lift = LiftOf(*kept, *base, keptDraws, baseDraws);
        lifts.push_back(std::move(named));
    };
    // Candidates are measured against every line and every draw. The later stages are measured
    // against the candidates and the draws the candidates kept.
    if (everyLine) add("候选", funnel.combinations, everyLine, test->candidates.cumulative, test->draws, false);
    add("奇偶比", funnel.oddEven, funnel.combinations, test->oddEven.cumulative, test->candidates.cumulative, false);
    add("和值", funnel.sum, funnel.combinations, test->sum.cumulative, test->candidates.cumulative, false);
    add("分解数", funnel.target, funnel.combinations, test->target.cumulative, test->candidates.cumulative, false);
    if (funnel.conditions && test->conditions) {
        add("更多条件", funnel.conditions, funnel.combinations, test->conditions->cumulative,
            test->candidates.cumulative, false);
    }
    for (const ConditionInUse& condition : record.conditions.inUse) {
        // The copy carries only this condition, so the back test measures that condition alone.
        RunRecord alone = record;
        alone.conditions = Conditions{};
        alone.conditions.inUse = {condition};
        const Outcome<NarrowResult> kept = NarrowRun(record.texts, record.lineSize, runFound, alone.conditions, counting);
        if (!kept) return Cancelled{};
        ++done;
        const std::optional<BackTest> drawn = BackTestDraws(draws, alone);
        // A condition that could not be back-tested is left out without an error.
        if (!drawn || !drawn->conditions) continue;
        // A single condition is measured against the stage before the conditions: the combinations
        // and draws that the target stage kept.
        add(condition.rowName, kept->funnel.conditions, funnel.target, drawn->conditions->cumulative,
            drawn->target.cumulative, true);
    }
    return lifts;
}

}  // namespace xuanhao
