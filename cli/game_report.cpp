#include "cli/game_report.h"

#include <cstdio>

namespace xuanhao {

std::string PrizeLines(const Game& game, const PrizeTally& tally) {
    std::string lines;
    const bool severalRules = game.rules.size() > 1;
    for (std::size_t r = 0; r < game.rules.size(); ++r) {
        const RulesTally& priced = tally.byRules[r];
        if (severalRules) {
            if (priced.draws == 0 && r + 1 < game.rules.size()) continue;
            lines += "规则 " + RulesStartText(game.rules[r]) + "：" + std::to_string(priced.draws) + " 期\n";
        }
        const std::vector<PrizeTier>& tiers = game.rules[r].tiers;
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            const Fen won = static_cast<Fen>(priced.wins[t]) * tiers[t].fen.value_or(0);
            lines += "奖级 " + tiers[t].name + "：" + std::to_string(priced.wins[t]) + " 注次，" + YuanText(won) + " 元\n";
        }
    }
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", tally.ReturnPercent());
    lines += "投入：" + std::to_string(tally.tickets) + " 注 × " + std::to_string(tally.draws) + " 期 = " +
             YuanText(tally.spentFen) + " 元；奖金 " + YuanText(tally.wonFen) + " 元（税后 " +
             YuanText(tally.wonAfterTaxFen) + " 元）；回报率 " + percent + "%" +
             (tally.floatingWon ? "（浮动奖按设定金额计）" : "") +
             (tally.unpriced > 0 ? "；另有 " + std::to_string(tally.unpriced) + " 期不知第二区，不算" : "") + "\n";
    return lines;
}

std::string OddsLines(const Game& game, const Odds& odds) {
    const auto chance = [&odds](const TierOdds& figures) {
        if (odds.exact) return DecimalFigure(figures.atLeastOne, 6);
        return "约 " + DecimalFigure(figures.atLeastOne, 6) + " ± " + DecimalFigure(figures.halfWidth, 2);
    };
    std::string lines;
    if (game.rules.size() > 1) lines += "概率规则：" + RulesStartText(game.rules.back()) + "\n";
    for (std::size_t t = 0; t < game.Tiers().size(); ++t) {
        lines += "概率 " + game.Tiers()[t].name + "：至少一注 " + chance(odds.tiers[t]) + "，平均 " +
                 DecimalFigure(odds.tiers[t].expected, 6) + " 注，单注 " + OneInText(odds.tiers[t].perTicket) + "\n";
    }
    lines += "概率 任一奖级：至少一注 " + chance(odds.any) + "，单注 " + OneInText(odds.any.perTicket) + "\n";
    const ExpectedReturn expected = ExpectedReturnOf(game, odds);
    char figures[96];
    std::snprintf(figures, sizeof figures, "每注 %.2f 元，共 %.2f 元", expected.perTicketFen / kFenPerYuan,
                  expected.allFen / kFenPerYuan);
    lines += std::string("期望奖金：") + figures + (expected.floatingCounted ? "（浮动奖按设定金额计）" : "") +
             (expected.floatingLeftOut ? "（不含未设金额的浮动奖）" : "") + "\n";
    return lines;
}

}  // namespace xuanhao
