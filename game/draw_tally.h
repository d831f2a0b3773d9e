#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "game/game.h"
#include "game/prizes.h"
#include "history/draw_history.h"

namespace xuanhao {

// What `lineCount` lines (each with every choice of the second-zone numbers
// picked) won over the draws, each priced by the rules of its 期号.
// linesOf(draw, byMatch, bySpecial) gives a draw's lines by their main
// matches and, with a special number, by whether they hold it too
// (bySpecial[0][m] without, bySpecial[1][m] with): the lines listed, or a
// ticket's counted.
template <typename LinesOfDraw>
Outcome<PrizeTally> TallyDraws(const Game& game, std::uint64_t lineCount, std::span<const std::int32_t> secondPicked,
                               const DrawList& draws, const ProgressCheck& progress, LinesOfDraw&& linesOf) {
    const auto k = static_cast<std::size_t>(game.main.picked);
    const std::uint64_t variants = VariantsPerLine(game, secondPicked.size());
    if (variants == 0) return Failure{"第二区选的号码不够一注"};
    std::vector<std::vector<std::vector<int>>> tierAt;  // by rules
    for (std::size_t r = 0; r < game.rules.size(); ++r) tierAt.push_back(TierTable(game, r));
    const auto secondK = static_cast<std::size_t>(game.SecondMost());

    PrizeTally tally;
    tally.byRules.resize(game.rules.size());
    for (std::size_t r = 0; r < game.rules.size(); ++r) tally.byRules[r].wins.assign(game.rules[r].tiers.size(), 0);
    // A draw whose second zone the history does not give wins nothing known
    // (a draw without its special number is priced as not holding it).
    const auto unknownSecond = [&game](const DrawView draw) { return game.second && draw.second.empty(); };
    tally.unpriced = static_cast<std::uint64_t>(std::count_if(draws.begin(), draws.end(), unknownSecond));
    tally.draws = draws.size() - tally.unpriced;
    tally.tickets = lineCount * variants;
    tally.spentFen = static_cast<Fen>(tally.tickets * tally.draws) * game.priceFen;
    std::vector<std::uint64_t> byMatch(k + 1);  // lines by their main matches, this draw
    std::array<std::vector<std::uint64_t>, 2> bySpecial;  // and without or with the special number
    for (std::size_t d = 0; d < draws.size(); ++d) {
        if ((d & 0x3FF) == 0x3FF && progress &&
            !progress(static_cast<double>(d) / static_cast<double>(draws.size()), d))
            return Cancelled{};
        const DrawView draw = draws[d];
        if (unknownSecond(draw)) continue;
        linesOf(draw, byMatch, bySpecial);
        // The second-zone choices by how many of the drawn they hold.
        std::size_t held = 0;
        for (const std::int32_t n : secondPicked)
            held += std::find(draw.second.begin(), draw.second.end(), n) != draw.second.end() ? 1 : 0;
        const std::vector<std::uint64_t> choices = SecondZoneTickets(game, secondPicked.size(), held);
        const std::size_t rulesAt = game.RulesFor(IssueNumber(draw.issue));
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
