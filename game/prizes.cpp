/*
 * Maps match counts to prize tiers and tallies prizes over draws. TierTable precomputes the tier
 * of each pair of main and second match counts. SplitBySpecial derives, from one extra mask pass,
 * how many lines at each match count also hold the special number. PrizesOver builds the line
 * masks once and hands TallyDraws a step that, given a draw, fills those counts;
 * TotalsByTierInForce regroups the tallies of every rules set onto the tiers in force.
 */
#include "game/prizes.h"

#include <algorithm>
#include <array>

#include "game/draw_tally.h"
#include "game/line_masks.h"

namespace xuanhao {

// Uses the last entry of game.rules.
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
                // A tier of other rules is the same one when both name and matches agree; wins
                // without such a tier set otherTiersWon and stay out of the totals.
                return tier.name == tiers[t].name && tier.matches == tiers[t].matches;
            });
            if (same == inForce.end()) {
                totals.otherTiersWon = true;
                continue;
            }
            const auto at = static_cast<std::size_t>(same - inForce.begin());
            totals.wins[at] += wins;
            // Paid at that rules set's amount; a tier without one adds 0 分.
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
    // zone.Add appended the special's mask after drawMask's Words() words; folding it in and
    // truncating leaves one mask of draw plus special, which needs drawMask to hold exactly one
    // mask.
    for (std::size_t w = 0; w < zone.Words(); ++w) withSpecial[w] |= withSpecial[zone.Words() + w];
    withSpecial.resize(zone.Words());
    std::vector<std::uint64_t> byAll(byMatch.size() + 1);  // by the main numbers and the special together
    zone.LinesByShared(lineMasks, withSpecial, byAll);
    // byAll[c] counts the lines holding c - 1 main numbers and the special, and
    // those holding c main numbers without it: peel them apart from c = 0 up.
    for (std::size_t m = 0; m < byMatch.size(); ++m) {
        // Example: line A shares 0 main numbers and holds the special, B shares 1 without it:
        // byMatch [1,1], byAll [0,2,0]; m = 0 gives 0 and 1, m = 1 gives 1 and 0. This holds when
        // the special is not among the drawn numbers.
        bySpecial[0][m] = byAll[m] - (m > 0 ? bySpecial[1][m - 1] : 0);
        bySpecial[1][m] = byMatch[m] - bySpecial[0][m];
    }
}

Outcome<PrizeTally> PrizesOver(const Game& game, std::span<const std::int32_t> lines,
                               std::span<const std::int32_t> secondPicked, const DrawList& draws,
                               const ProgressCheck& progress) {
    const auto k = static_cast<std::size_t>(game.main.picked);
    // Lines come flat, k numbers each; an empty list or a remainder is refused.
    if (lines.empty() || lines.size() % k != 0) return Failure{"每注应有 " + std::to_string(k) + " 个号码"};
    const std::size_t lineCount = lines.size() / k;
    const ZoneMasks zone(game.main.least, game.main.most);
    std::vector<std::uint64_t> lineMasks;
    for (std::size_t l = 0; l < lineCount; ++l) zone.Add(lines.subspan(l * k, k), lineMasks);
    std::vector<std::uint64_t> drawMask;
    return TallyDraws(game, lineCount, secondPicked, draws, progress,
                      [&](const DrawView draw, std::vector<std::uint64_t>& byMatch,
                          std::array<std::vector<std::uint64_t>, 2>& bySpecial) {
                          // drawMask is reused across draws and cleared, so it holds this draw's
                          // mask alone, as SplitBySpecial needs.
                          drawMask.clear();
                          zone.Add(draw.numbers, drawMask);
                          zone.LinesByShared(lineMasks, drawMask, byMatch);
                          if (game.special > 0) SplitBySpecial(zone, lineMasks, drawMask, draw.second, byMatch, bySpecial);
                      });
}

}  // namespace xuanhao
