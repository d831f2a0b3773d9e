#include "cli/json_report.h"

namespace xuanhao {

namespace {

JsonReport Count(const std::optional<std::uint64_t>& count) { return count ? JsonReport(*count) : JsonReport(); }

JsonReport Stage(const char* name, const StageDraws& draws) {
    return {{"stage", name}, {"draws", draws.cumulative}, {"alone", draws.alone}};
}

JsonReport Chance(const TierOdds& odds) {
    return {{"at_least_one", odds.atLeastOne},
            {"half_width", odds.halfWidth},
            {"expected", odds.expected},
            {"per_ticket", odds.perTicket}};
}

}  // namespace

JsonReport JsonOf(const Funnel& funnel) {
    JsonReport json = {{"combinations", Count(funnel.combinations)},
                       {"odd_even", Count(funnel.oddEven)},
                       {"sum", Count(funnel.sum)},
                       {"target", funnel.target}};
    if (funnel.conditions) json["conditions"] = *funnel.conditions;
    return json;
}

JsonReport JsonOf(const BackTest& test) {
    JsonReport stages = JsonReport::array();
    stages.push_back(Stage("候选", test.candidates));
    stages.push_back(Stage("奇偶比", test.oddEven));
    stages.push_back(Stage("和值", test.sum));
    stages.push_back(Stage("分解数", test.target));
    if (test.conditions) stages.push_back(Stage("更多条件", *test.conditions));
    return stages;
}

JsonReport JsonOf(const std::vector<NamedLift>& lifts) {
    JsonReport json = JsonReport::array();
    for (const NamedLift& named : lifts) {
        JsonReport one = {{"name", named.name}, {"condition", named.condition}, {"counted", named.counted}};
        if (named.lift) {
            const Lift& lift = *named.lift;
            one["combination_share"] = lift.comboShare;
            one["draw_share"] = lift.drawShare;
            one["ratio"] = lift.ratio;
            one["low"] = lift.low;
            one["high"] = lift.high;
            one["kept_draws"] = lift.keptDraws;
            one["base_draws"] = lift.baseDraws;
            one["text"] = LiftText(lift);
        }
        json.push_back(std::move(one));
    }
    return json;
}

JsonReport JsonOf(const HitDistribution& hits) {
    JsonReport byMatch = JsonReport::array();
    for (std::size_t j = hits.byMatch.size(); j-- > 0;) byMatch.push_back({{"match", j}, {"draws", hits.byMatch[j]}});
    return {{"draws", hits.draws}, {"lines", hits.lines}, {"by_match", std::move(byMatch)}};
}

JsonReport JsonOf(const std::vector<NumberStats>& stats) {
    JsonReport json = JsonReport::array();
    for (const NumberStats& number : stats) {
        json.push_back({{"number", number.value},
                        {"appeared", number.appeared},
                        {"current_miss", number.currentMiss},
                        {"longest_miss", number.longestMiss},
                        {"longest_run", number.longestRun},
                        {"average_miss", number.averageMiss}});
    }
    return json;
}

JsonReport JsonOf(const LinesChecked& checked) {
    return {{"lines", checked.lines},
            {"rows", checked.rows},
            {"covered", checked.covered},
            {"missed", checked.rows - checked.covered}};
}

JsonReport JsonOf(const DrawHistory& history) {
    JsonReport kinds = JsonReport::array();
    for (const SkippedKind& kind : history.skippedKinds) kinds.push_back({{"kind", kind.kind}, {"lines", kind.lines}});
    JsonReport json = {{"draws", history.draws.size()},
                       {"order", history.OrderText()},
                       {"merged", history.merged},
                       {"main_only", history.mainOnly},
                       {"skipped", history.skipped},
                       {"skipped_kinds", std::move(kinds)}};
    if (!history.draws.empty()) {
        const DrawView latest = history.draws.back();
        json["latest"] = {{"issue", latest.issue},
                          {"label", latest.label},
                          {"numbers", std::vector<std::int32_t>(latest.numbers.begin(), latest.numbers.end())},
                          {"second", std::vector<std::int32_t>(latest.second.begin(), latest.second.end())}};
    }
    return json;
}

JsonReport JsonOf(const Game& game, const PrizeTally& tally) {
    JsonReport rules = JsonReport::array();
    for (std::size_t r = 0; r < game.rules.size() && r < tally.byRules.size(); ++r) {
        const RulesTally& priced = tally.byRules[r];
        JsonReport tiers = JsonReport::array();
        const std::vector<PrizeTier>& named = game.rules[r].tiers;
        for (std::size_t t = 0; t < named.size(); ++t) {
            tiers.push_back({{"name", named[t].name},
                             {"wins", priced.wins[t]},
                             {"won_fen", static_cast<Fen>(priced.wins[t]) * named[t].fen.value_or(0)}});
        }
        rules.push_back({{"from", RulesStartText(game.rules[r])}, {"draws", priced.draws}, {"tiers", std::move(tiers)}});
    }
    JsonReport json = {{"tickets", tally.tickets},
                       {"draws", tally.draws},
                       {"unpriced", tally.unpriced},
                       {"spent_fen", tally.spentFen},
                       {"won_fen", tally.wonFen},
                       {"won_after_tax_fen", tally.wonAfterTaxFen},
                       {"return_percent", tally.ReturnPercent()},
                       {"floating_won", tally.floatingWon},
                       {"rules", std::move(rules)}};
    if (tally.bestDraw) json["best_draw"] = {{"draw", *tally.bestDraw}, {"won_fen", tally.bestWonFen}};
    return json;
}

JsonReport JsonOf(const Game& game, const Odds& odds) {
    JsonReport tiers = JsonReport::array();
    for (std::size_t t = 0; t < game.Tiers().size() && t < odds.tiers.size(); ++t) {
        JsonReport tier = {{"name", game.Tiers()[t].name}};
        tier.update(Chance(odds.tiers[t]));
        tiers.push_back(std::move(tier));
    }
    const ExpectedReturn expected = ExpectedReturnOf(game, odds);
    return {{"exact", odds.exact},
            {"draws_visited", odds.drawsVisited},
            {"rules_from", RulesStartText(game.rules.back())},
            {"tiers", std::move(tiers)},
            {"any", Chance(odds.any)},
            {"expected_fen_per_ticket", expected.perTicketFen},
            {"expected_fen", expected.allFen},
            {"floating_counted", expected.floatingCounted},
            {"floating_left_out", expected.floatingLeftOut}};
}

}  // namespace xuanhao
