#include "game/prizes.h"

#include <algorithm>
#include <array>

#include "game/line_masks.h"

namespace xuanhao {

std::vector<std::vector<int>> TierTable(const Game& game) { return TierTable(game, game.rules.size() - 1); }

std::vector<std::vector<int>> TierTable(const Game& game, std::size_t rulesAt) {
    const std::int32_t secondPicked = game.SecondMost();
    std::vector<std::vector<int>> table(static_cast<std::size_t>(game.main.picked) + 1,
                                        std::vector<int>(static_cast<std::size_t>(secondPicked) + 1, -1));
    for (std::int32_t m = 0; m <= game.main.picked; ++m)
        for (std::int32_t s = 0; s <= secondPicked; ++s)
            table[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)] = game.TierOf(m, s, rulesAt);
    return table;
}

TierTotals TotalsByTierInForce(const Game& game, const PrizeTally& tally) {
    const std::vector<PrizeTier>& inForce = game.Tiers();
    TierTotals totals;
    totals.wins.assign(inForce.size(), 0);
    totals.paidFen.assign(inForce.size(), 0);
    for (std::size_t r = 0; r < game.rules.size(); ++r) {
        const std::vector<PrizeTier>& tiers = game.rules[r].tiers;
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            const std::uint64_t wins = tally.byRules[r].wins[t];
            if (wins == 0) continue;
            const auto same = std::find_if(inForce.begin(), inForce.end(), [&](const PrizeTier& tier) {
                return tier.name == tiers[t].name && tier.matches == tiers[t].matches;
            });
            if (same == inForce.end()) {
                totals.otherTiersWon = true;
                continue;
            }
            const auto at = static_cast<std::size_t>(same - inForce.begin());
            totals.wins[at] += wins;
            totals.paidFen[at] += static_cast<Fen>(wins) * tiers[t].fen.value_or(0);
        }
    }
    return totals;
}

void SplitBySpecial(const ZoneMasks& zone, const std::vector<std::uint64_t>& lineMasks,
                    const std::vector<std::uint64_t>& drawMask, std::span<const std::int32_t> special,
                    const std::vector<std::uint64_t>& byMatch, std::array<std::vector<std::uint64_t>, 2>& bySpecial) {
    bySpecial[0] = byMatch;
    bySpecial[1].assign(byMatch.size(), 0);
    if (special.empty()) return;  // a draw read without its special number: no line holds it
    std::vector<std::uint64_t> withSpecial = drawMask;
    zone.Add(special, withSpecial);
    for (std::size_t w = 0; w < zone.Words(); ++w) withSpecial[w] |= withSpecial[zone.Words() + w];
    withSpecial.resize(zone.Words());
    std::vector<std::uint64_t> byAll(byMatch.size() + 1);  // by the main numbers and the special together
    zone.LinesByShared(lineMasks, withSpecial, byAll);
    // byAll[c] counts the lines holding c - 1 main numbers and the special, and
    // those holding c main numbers without it: peel them apart from c = 0 up.
    for (std::size_t m = 0; m < byMatch.size(); ++m) {
        bySpecial[0][m] = byAll[m] - (m > 0 ? bySpecial[1][m - 1] : 0);
        bySpecial[1][m] = byMatch[m] - bySpecial[0][m];
    }
}

Outcome<PrizeTally> PrizesOver(const Game& game, std::span<const std::int32_t> lines,
                               std::span<const std::int32_t> secondPicked, const std::vector<Draw>& draws,
                               const ProgressCheck& progress) {
    const auto k = static_cast<std::size_t>(game.main.picked);
    if (lines.empty() || lines.size() % k != 0) return Failure{"每注应有 " + std::to_string(k) + " 个号码"};
    const std::size_t lineCount = lines.size() / k;
    const std::uint64_t variants = VariantsPerLine(game, secondPicked.size());
    if (variants == 0) return Failure{"第二区选的号码不够一注"};
    const ZoneMasks zone(game.main.least, game.main.most);
    std::vector<std::uint64_t> lineMasks;
    for (std::size_t l = 0; l < lineCount; ++l) zone.Add(lines.subspan(l * k, k), lineMasks);
    std::vector<std::vector<std::vector<int>>> tierAt;  // by rules
    for (std::size_t r = 0; r < game.rules.size(); ++r) tierAt.push_back(TierTable(game, r));
    const auto secondK = static_cast<std::size_t>(game.SecondMost());

    PrizeTally tally;
    tally.byRules.resize(game.rules.size());
    for (std::size_t r = 0; r < game.rules.size(); ++r) tally.byRules[r].wins.assign(game.rules[r].tiers.size(), 0);
    tally.draws = draws.size();
    tally.tickets = lineCount * variants;
    tally.spentFen = static_cast<Fen>(tally.tickets * draws.size()) * game.priceFen;
    std::vector<std::uint64_t> drawMask;
    std::vector<std::uint64_t> byMatch(k + 1);  // lines by their main matches, this draw
    std::array<std::vector<std::uint64_t>, 2> bySpecial;  // and without or with the special number
    for (std::size_t d = 0; d < draws.size(); ++d) {
        if ((d & 0x3FF) == 0x3FF && progress &&
            !progress(static_cast<double>(d) / static_cast<double>(draws.size()), d))
            return Cancelled{};
        drawMask.clear();
        zone.Add(draws[d].numbers, drawMask);
        zone.LinesByShared(lineMasks, drawMask, byMatch);
        if (game.special > 0) SplitBySpecial(zone, lineMasks, drawMask, draws[d].second, byMatch, bySpecial);
        // The second-zone choices by how many of the drawn they hold.
        std::size_t held = 0;
        for (const std::int32_t n : secondPicked)
            held += std::find(draws[d].second.begin(), draws[d].second.end(), n) != draws[d].second.end() ? 1 : 0;
        const std::vector<std::uint64_t> choices = SecondZoneTickets(game, secondPicked.size(), held);
        const std::size_t rulesAt = game.RulesFor(IssueNumber(draws[d].issue));
        RulesTally& priced = tally.byRules[rulesAt];
        const std::vector<PrizeTier>& tiers = game.rules[rulesAt].tiers;
        Fen paid = 0;
        for (std::size_t m = 0; m <= k; ++m) {
            if (byMatch[m] == 0) continue;
            for (std::size_t j = 0; j <= secondK; ++j) {
                const int tier = tierAt[rulesAt][m][j];
                const std::uint64_t won = game.special > 0 ? bySpecial[j][m] : byMatch[m] * choices[j];
                if (tier < 0 || won == 0) continue;
                const PrizeTier& prize = tiers[static_cast<std::size_t>(tier)];
                priced.wins[static_cast<std::size_t>(tier)] += won;
                paid += static_cast<Fen>(won) * prize.fen.value_or(0);
                tally.floatingWon = tally.floatingWon || prize.floating;
            }
        }
        ++priced.draws;
        priced.wonFen += paid;
        tally.wonFen += paid;
        tally.wonAfterTaxFen += AfterTax(paid);
        if (paid > tally.bestWonFen) {
            tally.bestWonFen = paid;
            tally.bestDraw = d;
        }
    }
    return tally;
}

}  // namespace xuanhao
