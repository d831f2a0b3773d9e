/*
 * Computes prize odds for a set of lines. ExpectedOdds gives each tier's exact per-ticket chance
 * from hypergeometric terms. OddsOf adds the chance that at least one ticket wins, by visiting
 * every main draw or, when that costs too many steps, a seeded sample. Per draw, lines are counted
 * by main matches through MatchCounts or bit masks, then split by the special number or weighted
 * over the second zone's outcomes. ExpectedReturnOf turns odds into money, and the last two
 * functions format figures.
 */
#include "game/odds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "convert/number_text.h"
#include "game/line_masks.h"
#include "game/match_counts.h"
#include "game/prizes.h"
#include "wheel/combinations.h"

namespace xuanhao {

namespace {

// Counts of the lines' subsets kept at most (4 bytes each).
constexpr std::uint64_t kMostSubsetCounts = std::uint64_t{1} << 25;

// The chance that `picked` of a zone's numbers hold exactly `matches` of its `drawn`.
double Hypergeometric(const GameZone& zone, std::int64_t picked, std::int64_t matches) {
    const auto size = static_cast<std::uint64_t>(zone.Size());
    const auto drawn = static_cast<std::uint64_t>(zone.drawn);
    // Impossible match counts have chance 0. Example: 33 numbers, 6 drawn, 6 picked, 6 matches
    // gives C(6,6)·C(27,0)/C(33,6) = 1/1,107,568.
    if (matches < 0 || matches > picked || static_cast<std::uint64_t>(matches) > drawn) return 0;
    return static_cast<double>(ChooseCount(static_cast<std::uint64_t>(picked), static_cast<std::uint64_t>(matches))) *
           static_cast<double>(ChooseCount(size - static_cast<std::uint64_t>(picked), drawn - static_cast<std::uint64_t>(matches))) /
           static_cast<double>(ChooseCount(size, drawn));
}

}  // namespace

Odds ExpectedOdds(const Game& game, double tickets) {
    const auto k = static_cast<std::size_t>(game.main.picked);
    const std::vector<std::vector<int>> tierAt = TierTable(game);
    const auto secondK = static_cast<std::size_t>(game.SecondMost());
    // With a special number, drawn alike from the main numbers left.
    const double leftAfterDraw = static_cast<double>(game.main.Size() - game.main.drawn);
    Odds odds;
    odds.tiers.resize(game.Tiers().size());
    // Expected winners: every ticket alike.
    for (std::size_t m = 0; m <= k; ++m) {
        for (std::size_t s = 0; s <= secondK; ++s) {
            const int tier = tierAt[m][s];
            if (tier < 0) continue;
            // A line holding m of the main numbers drawn holds the special number
            // with the chance that it is one of its k - m others.
            const double holdsSpecial = static_cast<double>(k - m) / leftAfterDraw;
            const double p = Hypergeometric(game.main, static_cast<std::int64_t>(k), static_cast<std::int64_t>(m)) *
                             (game.second ? Hypergeometric(*game.second, static_cast<std::int64_t>(secondK),
                                                           static_cast<std::int64_t>(s))
                              : game.special > 0 ? (s == 1 ? holdsSpecial : 1.0 - holdsSpecial)
                                                 : 1.0);
            odds.tiers[static_cast<std::size_t>(tier)].expected += p * tickets;
            odds.tiers[static_cast<std::size_t>(tier)].perTicket += p;
            // Each ticket falls in exactly one (m, s) cell, so the cells' chances add up to the
            // chance of any tier.
            odds.any.perTicket += p;
            odds.any.expected += p * tickets;
        }
    }
    return odds;
}

Outcome<Odds> OddsOf(const Game& game, std::span<const std::int32_t> lines, std::span<const std::int32_t> secondPicked,
                     double mostSteps, std::uint64_t seed, const ProgressCheck& progress) {
    const auto k = static_cast<std::size_t>(game.main.picked);
    const std::size_t lineCount = k > 0 ? lines.size() / k : 0;
    const std::uint64_t variants = VariantsPerLine(game, secondPicked.size());
    const std::vector<std::vector<int>> tierAt = TierTable(game);
    const auto secondK = static_cast<std::size_t>(game.SecondMost());
    const std::size_t tiers = game.Tiers().size();
    // With a special number, drawn alike from the main numbers left.
    const double leftAfterDraw = static_cast<double>(game.main.Size() - game.main.drawn);
    // Expected counts need no draws: lineCount × variants tickets, each with the same
    // hypergeometric chances.
    Odds odds = ExpectedOdds(game, static_cast<double>(lineCount) * static_cast<double>(variants));
    // Here atLeastOne stays 0, exact stays true and drawsVisited 0.
    if (lineCount == 0 || variants == 0) return odds;  // nothing to win with

    // The second zone by how many of the picked the draw holds: its chance,
    // and the tickets of each line holding j of the drawn.
    std::vector<double> heldChance;
    std::vector<std::vector<std::uint64_t>> choices;
    if (game.second) {
        const auto picked = static_cast<std::int64_t>(secondPicked.size());
        // held runs to the smaller of the picked count and the zone's drawn count, so heldChance
        // covers every case and sums to 1.
        for (std::int64_t held = 0; held <= std::min<std::int64_t>(picked, game.second->drawn); ++held) {
            heldChance.push_back(Hypergeometric(*game.second, picked, held));
            choices.push_back(SecondZoneTickets(game, secondPicked.size(), static_cast<std::size_t>(held)));
        }
    } else {
        // Without a second zone, one certain case stands in for it.
        heldChance = {1.0};
        choices = {SecondZoneTickets(game, 0, 0)};
    }

    const auto n = static_cast<std::uint32_t>(game.main.Size());
    const auto d = static_cast<std::uint32_t>(game.main.drawn);
    const double allDraws = static_cast<double>(ChooseCount(n, d));
    // A draw's lines by matches: line by line, or through the lines' subsets
    // where a draw has fewer of them than there are lines.
    const std::uint64_t subsets = MatchCounts::SubsetsPerDraw(d, static_cast<std::uint32_t>(k));
    // Subsets are used only without a special number, which needs the line masks, and only where
    // cheaper and small enough. Example: 5 drawn of 35, 5 picked, costs 31 lookups per draw
    // against 384,167 counts, so it applies from 32 lines on.
    const bool bySubsets = game.special == 0 && subsets < lineCount &&
                           MatchCounts::CountsKept(n, static_cast<std::uint32_t>(k)) <= kMostSubsetCounts;
    std::optional<MatchCounts> counts;
    if (bySubsets) counts.emplace(game.main.least, n, static_cast<std::uint32_t>(k), lines);
    const ZoneMasks zone(game.main.least, game.main.most);
    std::vector<std::uint64_t> lineMasks;
    if (!bySubsets)
        for (std::size_t l = 0; l < lineCount; ++l) zone.Add(lines.subspan(l * k, k), lineMasks);
    // The numbers some line holds: a special number among them splits the
    // lines; any other leaves every line without it.
    std::vector<std::uint64_t> held(zone.Words(), 0);
    // Lines' masks lie back to back, Words() each, so at % Words() folds them word by word into
    // one union; on the subset path lineMasks stays empty, which only happens without a special
    // number.
    for (std::size_t at = 0; at < lineMasks.size(); ++at) held[at % zone.Words()] |= lineMasks[at];
    const auto has = [](const std::vector<std::uint64_t>& mask, std::uint32_t bit) {
        return ((mask[bit / 64] >> (bit % 64)) & 1U) != 0;
    };
    std::uint32_t heldCount = 0;
    for (const std::uint64_t word : held) heldCount += static_cast<std::uint32_t>(std::popcount(word));
    // With a special number, a draw costs the first pass, the unheld case and one split per held
    // number, at most the numbers left after the draw.
    const double stepsPerDraw = static_cast<double>(bySubsets ? subsets : lineCount) *
                                (game.special > 0 ? 2.0 + std::min<double>(heldCount, leftAfterDraw) : 1.0);
    std::vector<double> won(tiers, 0), sumSquares(tiers, 0);
    double wonAny = 0, anySquares = 0;
    std::vector<std::int32_t> draw(static_cast<std::size_t>(game.main.drawn));
    std::vector<std::uint64_t> drawMask;
    std::vector<std::uint64_t> byMatch(k + 1);
    std::array<std::vector<std::uint64_t>, 2> bySpecial;
    std::vector<double> chance(tiers);
    // One main draw: the chance, over the second zone, that each tier is won.
    const bool special = game.special > 0;
    // chance[t] is the probability, given this main draw, that some ticket wins tier t; its mean
    // over the draws is atLeastOne, and its square feeds the sampled interval.
    const auto visit = [&](const std::vector<std::int32_t>& numbers) {
        if (counts) {
            counts->LinesByMatch(numbers, byMatch);
        } else {
            drawMask.clear();
            zone.Add(numbers, drawMask);
            zone.LinesByShared(lineMasks, drawMask, byMatch);
        }
        std::fill(chance.begin(), chance.end(), 0.0);
        double anyChance = 0;
        if (special) {
            // Each tier hit, with this special number's chance.
            const auto addHits = [&](double weight) {
                std::vector<bool> hit(tiers, false);
                bool any = false;
                for (std::size_t m = 0; m <= k; ++m) {
                    for (std::size_t j = 0; j <= 1; ++j) {
                        const int tier = tierAt[m][j];
                        if (tier >= 0 && bySpecial[j][m] > 0) hit[static_cast<std::size_t>(tier)] = any = true;
                    }
                }
                for (std::size_t t = 0; t < tiers; ++t) chance[t] += hit[t] ? weight : 0.0;
                anyChance += any ? weight : 0.0;
            };
            // Every number not drawn is the special with chance 1/(n - d); those no line holds
            // leave every line without it, so they share one split, weighted together.
            std::uint32_t heldByNone = 0;
            for (std::uint32_t bit = 0; bit < n; ++bit) {
                // drawMask is filled here, since a special number rules out the subset path.
                if (has(drawMask, bit)) continue;
                if (!has(held, bit)) {
                    ++heldByNone;
                    continue;
                }
                const std::int32_t special[] = {game.main.least + static_cast<std::int32_t>(bit)};
                SplitBySpecial(zone, lineMasks, drawMask, special, byMatch, bySpecial);
                addHits(1.0 / leftAfterDraw);
            }
            if (heldByNone > 0) {
                SplitBySpecial(zone, lineMasks, drawMask, {}, byMatch, bySpecial);
                addHits(static_cast<double>(heldByNone) / leftAfterDraw);
            }
        }
        // A tier counts once per second-zone case if any line with m main matches has a ticket
        // with j second matches mapping to it; more winning lines add no more chance.
        for (std::size_t h = 0; !special && h < heldChance.size(); ++h) {
            std::vector<bool> hit(tiers, false);
            bool any = false;
            for (std::size_t m = 0; m <= k; ++m) {
                if (byMatch[m] == 0) continue;
                for (std::size_t j = 0; j <= secondK; ++j) {
                    const int tier = tierAt[m][j];
                    if (tier >= 0 && choices[h][j] > 0) hit[static_cast<std::size_t>(tier)] = any = true;
                }
            }
            for (std::size_t t = 0; t < tiers; ++t) chance[t] += hit[t] ? heldChance[h] : 0.0;
            anyChance += any ? heldChance[h] : 0.0;
        }
        for (std::size_t t = 0; t < tiers; ++t) {
            won[t] += chance[t];
            sumSquares[t] += chance[t] * chance[t];
        }
        wonAny += anyChance;
        anySquares += anyChance * anyChance;
        ++odds.drawsVisited;
    };

    // Example: C(33,6) = 1,107,568 draws at 100 steps each is about 1.1e8, within the default 1e9,
    // so every draw is visited.
    odds.exact = allDraws * stepsPerDraw <= mostSteps;
    const double toVisit = odds.exact ? allDraws : 0;
    bool stopped = false;
    const auto goOn = [&](double total) {
        // Progress is asked only every 4096 draws, and never when no callback is set.
        if ((odds.drawsVisited & 0xFFF) != 0 || !progress) return true;
        stopped = !progress(static_cast<double>(odds.drawsVisited) / total, odds.drawsVisited);
        return !stopped;
    };
    if (odds.exact) {
        ForEachCombination(n, d, [&](const std::vector<std::uint32_t>& pick) {
            for (std::size_t i = 0; i < pick.size(); ++i) draw[i] = game.main.least + static_cast<std::int32_t>(pick[i]);
            visit(draw);
            return goOn(toVisit);
        });
    } else {
        // Draws sampled uniformly: a shuffle's first d of the pool.
        std::mt19937_64 random(seed);
        std::vector<std::int32_t> pool(n);
        for (std::uint32_t i = 0; i < n; ++i) pool[i] = game.main.least + static_cast<std::int32_t>(i);
        // As many as the steps allow, each draw costing its lines and its own
        // making; a million are plenty for an interval of a few in ten thousand.
        constexpr double kMostSamples = 1e6;
        const double perDraw = stepsPerDraw + static_cast<double>(d) + 64;
        // Example: 100,000 lines counted one by one cost 100,070 per draw, so 1e9 steps give 9,993
        // samples; the clamp keeps at least 1,000 and at most a million.
        const auto samples = static_cast<std::uint64_t>(std::clamp(mostSteps / perDraw, 1000.0, kMostSamples));
        for (std::uint64_t s = 0; s < samples; ++s) {
            // A partial Fisher–Yates shuffle: swapping each of the first d places with a uniform
            // later one makes them a uniform d-subset, whatever order the previous sample left in
            // pool.
            for (std::uint32_t i = 0; i < d; ++i) {
                std::uniform_int_distribution<std::uint32_t> pickOne(i, n - 1);
                std::swap(pool[i], pool[pickOne(random)]);
            }
            std::copy(pool.begin(), pool.begin() + d, draw.begin());
            visit(draw);
            if (!goOn(static_cast<double>(samples))) break;
        }
    }
    // A cancelled run returns no odds, not partial ones.
    if (stopped) return Cancelled{};
    const auto visited = static_cast<double>(odds.drawsVisited);
    const auto finish = [&](TierOdds& figures, double sum, double squares) {
        figures.atLeastOne = sum / visited;
        if (!odds.exact) {
            // The sample's 95 % interval of the mean.
            const double variance = std::max(0.0, squares / visited - figures.atLeastOne * figures.atLeastOne);
            figures.halfWidth = 1.96 * std::sqrt(variance / visited);
        }
    };
    for (std::size_t t = 0; t < tiers; ++t) finish(odds.tiers[t], won[t], sumSquares[t]);
    finish(odds.any, wonAny, anySquares);
    return odds;
}

ExpectedReturn ExpectedReturnOf(const Game& game, const Odds& odds) {
    ExpectedReturn expected;
    for (std::size_t t = 0; t < game.Tiers().size() && t < odds.tiers.size(); ++t) {
        const PrizeTier& tier = game.Tiers()[t];
        if (!tier.fen) {
            // A tier without an amount is left out, flagged only if a ticket could win it.
            expected.floatingLeftOut = expected.floatingLeftOut || odds.tiers[t].perTicket > 0;
            continue;
        }
        // Only tiers present both in force and in odds.tiers are read.
        expected.floatingCounted = expected.floatingCounted || (tier.floating && odds.tiers[t].perTicket > 0);
        expected.perTicketFen += odds.tiers[t].perTicket * static_cast<double>(*tier.fen);
        expected.allFen += odds.tiers[t].expected * static_cast<double>(*tier.fen);
    }
    return expected;
}

std::string OneInText(double chance) {
    // !(chance > 0) also catches negative and NaN chances. Example: 1/1,107,568 rounds back to
    // "1/1,107,568".
    if (!(chance > 0)) return "—";
    return "1/" + GroupedNumberText(static_cast<std::uint64_t>(std::llround(1.0 / chance)));
}

std::string DecimalFigure(double value, int significant) {
    // NaN and infinities print as "0" too.
    if (value == 0 || !std::isfinite(value)) return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Example: 0.000123456789 with 6 significant has magnitude -4, so 9 decimals, "0.000123457";
    // 12345.6 with 3 has magnitude 4, so 0 decimals and "12346", more digits than asked but no
    // exponent.
    const int decimals = std::max(0, significant - 1 - magnitude);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace xuanhao
