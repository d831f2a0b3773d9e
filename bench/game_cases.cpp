/*
 * Prints a markdown table that times the game routines against plain loops computing the same
 * figures, with a last column saying whether the two agree. Every input comes from one seeded
 * generator. Each row times our call and its loop with MedianMs, then compares the results. The
 * rows cover exact 35选7 odds against a scan of every 100th draw, 快乐8 选十 prizes over past draws
 * under one rule set and under two, and a 16-number 复式 counted whole against its lines listed out.
 * Each row is flushed as soon as it is printed.
 */
#include "bench/game_cases.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <random>
#include <set>
#include <cmath>
#include <vector>

#include "bench/bench_support.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "game/ticket_prizes.h"
#include "ticket/ticket.h"
#include "wheel/combinations.h"

namespace xuanhao {

namespace {

// Each line is the first `picked` numbers of a fresh shuffle of 1..pool, so numbers within a line
// are distinct while whole lines may repeat; the lines are laid end to end, `lines * picked`
// values in all.
std::vector<std::int32_t> RandomLines(std::mt19937& random, int lines, int pool, int picked) {
    std::vector<std::int32_t> all, numbers(static_cast<std::size_t>(pool));
    for (int n = 0; n < pool; ++n) numbers[static_cast<std::size_t>(n)] = n + 1;
    for (int l = 0; l < lines; ++l) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        all.insert(all.end(), numbers.begin(), numbers.begin() + picked);
    }
    return all;
}

// Sets bit n for each number n, so two masks share as many bits as their lines share numbers;
// numbers must stay below 64, which the 35选7 lines and draws do.
std::uint64_t Mask(const std::int32_t* numbers, int count) {
    std::uint64_t mask = 0;
    for (int i = 0; i < count; ++i) mask |= std::uint64_t{1} << numbers[i];
    return mask;
}

}  // namespace

void GameCases() {
    std::printf("\n| money | ours ms | plain loop ms | ratio | same |\n|---|---:|---:|---:|---|\n");
    // A fixed seed gives the same lines and draws on every run, so rows can be compared across
    // runs.
    std::mt19937 random(2026);

    // 35选7: the count of lines the 656,353-row case's wheel at 保 6 has (the
    // time does not depend on which lines). A plain loop counts each line
    // against each draw; it is timed over every 100th draw and scaled.
    Game game;
    game.name = "35选7";
    game.main = {1, 35, 7, 7};
    // The tiers go in from 中7 down, so tiers[0] is 中7, the tier the check in the printf below
    // reads.
    for (int m = 7; m >= 4; --m) game.Tiers().push_back({"中" + std::to_string(m), {{m, 0}}, false, 10});
    const std::vector<std::int32_t> lines = RandomLines(random, 21445, 35, 7);
    Odds odds;
    const double oursMs = MedianMs(1, [&] { odds = *OddsOf(game, lines, {}); });
    std::vector<std::uint64_t> lineMasks;
    for (std::size_t at = 0; at < lines.size(); at += 7) lineMasks.push_back(Mask(&lines[at], 7));
    std::uint64_t visited = 0, wonTopEvery100 = 0;
    std::vector<std::int32_t> draw(7);
    const double plainMs = MedianMs(1, [&] {
        ForEachCombination(35, 7, [&](const std::vector<std::uint32_t>& pick) {
            // Only draws 0, 100, ..., 6,700,500 are checked, 67,246 of them, and the table
            // multiplies the time by 100.
            if (visited++ % 100 != 0) return true;
            // The combination holds zero-based positions; adding one turns them into the numbers 1
            // to 35.
            for (int i = 0; i < 7; ++i) draw[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(pick[static_cast<std::size_t>(i)]) + 1;
            const std::uint64_t mask = Mask(draw.data(), 7);
            bool top = false;
            // Seven shared bits means the line is the draw itself, the only way to 中7.
            for (const std::uint64_t line : lineMasks) top = top || std::popcount(line & mask) == 7;
            wonTopEvery100 += top ? 1 : 0;
            return true;
        });
    });
    // The check: our 中7 chance is the share of draws that are lines.
    std::set<std::uint64_t> distinct(lineMasks.begin(), lineMasks.end());
    // A draw hits 中7 when it equals some line, so the chance is the count of distinct lines over
    // the C(35,7) = 6,724,520 draws; duplicate lines count once because they win on the same draw.
    const double expectedTop = static_cast<double>(distinct.size()) / 6724520.0;
    std::printf("| exact odds, 21,445 lines of 35选7 over all 6,724,520 draws%s | %.0f | %.0f (every 100th draw: %.0f, %llu 中7) | %.1f× | %s |\n",
                odds.exact ? "" : " (sampled!)", oursMs, plainMs * 100, plainMs,
                static_cast<unsigned long long>(wonTopEvery100), plainMs * 100 / oursMs,
                std::abs(odds.tiers[0].atLeastOne - expectedTop) < 1e-12 ? "yes" : "NO");
    std::fflush(stdout);

    // 快乐8 选十: 10,000 lines over 10,000 past draws of 20.
    Game kuaile;
    kuaile.name = "快乐8 选十";
    kuaile.main = {1, 80, 20, 10};
    // The tier for 0 pays a line that shares no number with the draw.
    for (const int m : {10, 9, 8, 7, 6, 5, 0}) kuaile.Tiers().push_back({"中" + std::to_string(m), {{m, 0}}, false, 1});
    const std::vector<std::int32_t> picks = RandomLines(random, 10000, 80, 10);
    std::vector<Draw> draws(10000);
    for (Draw& past : draws) past.numbers = RandomLines(random, 1, 80, 20);
    const DrawList held = draws;  // as a history holds them; the plain loops read the vector
    PrizeTally tally;
    const double prizesMs = MedianMs(3, [&] { tally = *PrizesOver(kuaile, picks, {}, held); });
    std::vector<std::uint64_t> plainWins(kuaile.Tiers().size(), 0);
    const double plainPrizesMs = MedianMs(1, [&] {
        std::fill(plainWins.begin(), plainWins.end(), 0);
        for (const Draw& past : draws) {
            for (std::size_t at = 0; at < picks.size(); at += 10) {
                int shared = 0;
                for (std::size_t i = at; i < at + 10; ++i)
                    shared += std::find(past.numbers.begin(), past.numbers.end(), picks[i]) != past.numbers.end() ? 1 : 0;
                // A negative index is skipped, so only shares that land in a tier add a win.
                const int tier = kuaile.TierOf(shared, 0);
                if (tier >= 0) ++plainWins[static_cast<std::size_t>(tier)];
            }
        }
    });
    std::printf("| prizes of 10,000 快乐8 选十 lines over 10,000 draws | %.0f | %.0f | %.1f× | %s |\n", prizesMs,
                plainPrizesMs, plainPrizesMs / prizesMs, plainWins == tally.Wins() ? "yes" : "NO");
    std::fflush(stdout);

    // The same draws priced by two rule sets, the change at the middle draw:
    // the plain loop is the single rule set's pricing above.
    Game changed = kuaile;
    // Puts a copy of the tiers, starting from 0, in front of the rule sets, then makes the last
    // set start at 2025350; both sets hold the same tiers, so their summed wins must equal the
    // single set's tally.
    changed.rules.insert(changed.rules.begin(), PrizeRules{0, "", changed.Tiers()});
    changed.rules.back().from = 2025350;
    std::vector<Draw> spanning = draws;
    // Issues run from 2020350 at d = 0 to 2025349 at d = 4999, and d = 5000 gets 2025350, so the
    // second half of the draws falls from the change on.
    for (std::size_t d = 0; d < spanning.size(); ++d) spanning[d].issue = std::to_string(2025350 - 5000 + d);
    const DrawList heldSpanning = spanning;
    PrizeTally byRules;
    const double rulesMs = MedianMs(3, [&] { byRules = *PrizesOver(changed, picks, {}, heldSpanning); });
    std::vector<std::uint64_t> both(kuaile.Tiers().size(), 0);
    // The per-set wins add up to the single-set total only when every draw is priced by exactly
    // one set.
    for (const RulesTally& priced : byRules.byRules)
        for (std::size_t t = 0; t < both.size(); ++t) both[t] += priced.wins[t];
    std::printf("| the same, priced by two rule sets (the change at the middle draw) | %.0f | %.0f | %.1f× | %s |\n",
                rulesMs, prizesMs, prizesMs / rulesMs, both == tally.Wins() ? "yes" : "NO");
    std::fflush(stdout);

    // A 复式 of 16 numbers of 快乐8 选十 (8,008 lines): counted from how many
    // of its numbers each draw holds, beside its lines listed and priced.
    Ticket ticket;
    // The 16 numbers 5, 10, ..., 80 spread over the 快乐8 range; choosing 10 of them gives C(16,10)
    // = 8,008 lines.
    for (int n = 1; n <= 16; ++n) ticket.drag.push_back(n * 5);
    std::vector<std::int32_t> listed;
    // The same 复式 written out line by line, which is the input the listed pricing and odds read.
    AppendTicketLines(ticket, 10, listed);
    PrizeTally counted, asLines;
    const double ticketMs = MedianMs(3, [&] { counted = *TicketPrizesOver(kuaile, ticket, held); });
    const double listedMs = MedianMs(3, [&] { asLines = *PrizesOver(kuaile, listed, {}, held); });
    std::printf("| prizes of a 复式 of 16 numbers of 快乐8 选十 (8,008 lines) over 10,000 draws, counted | %.2f | %.0f "
                "(its lines listed and priced) | %.0f× | %s |\n",
                ticketMs, listedMs, listedMs / ticketMs, counted.Wins() == asLines.Wins() ? "yes" : "NO");
    Odds ticketOdds;
    const double ticketOddsMs = MedianMs(3, [&] { ticketOdds = TicketOdds(kuaile, ticket); });
    Odds listedOdds;
    const double listedOddsMs = MedianMs(1, [&] { listedOdds = *OddsOf(kuaile, listed, {}); });
    std::printf("| odds of that 复式 against every draw of 快乐8, exact | %.2f | %.0f (its lines, %s) | %.0f× | %s |\n",
                ticketOddsMs, listedOddsMs, listedOdds.exact ? "exact" : "sampled", listedOddsMs / ticketOddsMs,
                std::abs(ticketOdds.any.atLeastOne - listedOdds.any.atLeastOne) <= listedOdds.any.halfWidth + 1e-12
                    ? "within the sample's 95 % interval"
                    : "NO");
    std::fflush(stdout);
}

}  // namespace xuanhao
