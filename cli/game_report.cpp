#include "cli/game_report.h"

#include <cstdio>

namespace xuanhao {

std::string PrizeLines(const Game& game, const PrizeTally& tally) {
    std::string lines;
    for (std::size_t t = 0; t < game.tiers.size(); ++t) {
        const std::int64_t amount = static_cast<std::int64_t>(tally.wins[t]) * game.tiers[t].amount.value_or(0);
        lines += "奖级 " + game.tiers[t].name + "：" + std::to_string(tally.wins[t]) + " 注次，" +
                 std::to_string(amount) + " 元\n";
    }
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", tally.ReturnPercent());
    lines += "投入：" + std::to_string(tally.tickets) + " 注 × " + std::to_string(tally.draws) + " 期 = " +
             std::to_string(tally.spent) + " 元；奖金 " + std::to_string(tally.won) + " 元；回报率 " + percent + "%" +
             (tally.floatingWon ? "（浮动奖按设定金额计）" : "") + "\n";
    return lines;
}

std::string OddsLines(const Game& game, const Odds& odds) {
    const auto chance = [&odds](const TierOdds& figures) {
        if (odds.exact) return DecimalFigure(figures.atLeastOne, 6);
        return "约 " + DecimalFigure(figures.atLeastOne, 6) + " ± " + DecimalFigure(figures.halfWidth, 2);
    };
    std::string lines;
    for (std::size_t t = 0; t < game.tiers.size(); ++t) {
        lines += "概率 " + game.tiers[t].name + "：至少一注 " + chance(odds.tiers[t]) + "，平均 " +
                 DecimalFigure(odds.tiers[t].expected, 6) + " 注\n";
    }
    return lines + "概率 任一奖级：至少一注 " + chance(odds.any) + "\n";
}

}  // namespace xuanhao
