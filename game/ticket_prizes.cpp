/*
 * Prices a 胆拖 ticket without listing its lines. A line is every 胆 plus a choice of the 拖, so once
 * a draw is known to hold some count of 胆 and of 拖, binomial counts give how many lines reach each
 * main-match count. TicketFitsGame guards the shapes those counts rely on. TicketPrizesOver feeds
 * each past draw's counts to TallyDraws. TicketOdds sums the same per-case counts over every
 * possible draw, each weighted by how many draws give that case, to get exact chances.
 */
#include "game/ticket_prizes.h"

#include <algorithm>

#include "convert/number_text.h"
#include "game/draw_tally.h"

namespace xuanhao {

namespace {

// The tickets one ticket may stand for: times the draws of a long history and
// the price in 分, the money stays far within 64 bits.
constexpr std::uint64_t kMostTicketTickets = 1'000'000'000;

// How many of `numbers` are in `drawn`.
std::uint64_t Held(const std::vector<std::int32_t>& numbers, std::span<const std::int32_t> drawn) {
    // Searches the drawn numbers linearly, so they need no order, unlike In below.
    std::uint64_t held = 0;
    for (const std::int32_t n : numbers) held += std::find(drawn.begin(), drawn.end(), n) != drawn.end() ? 1 : 0;
    return held;
}

// Where a special number falls, as a ticket sees it.
enum class SpecialIn { kNone, kBanker, kDrag };

// A ticket's lines by main matches when the draw holds `bankers` of its 胆
// and `drags` of its 拖, and by whether they hold the special number.
void TicketLinesByMatch(const Game& game, const Ticket& ticket, std::uint64_t bankers, std::uint64_t drags,
                        SpecialIn special, std::vector<std::uint64_t>& byMatch,
                        std::array<std::vector<std::uint64_t>, 2>& bySpecial) {
    // fromDrag is how many 拖 each line takes beside all its 胆; TicketFitsGame's banker.size() <
    // picked keeps it at least 1 and keeps this unsigned subtraction from wrapping.
    const auto k = static_cast<std::uint64_t>(game.main.picked);
    const std::uint64_t fromDrag = k - ticket.banker.size();
    const std::uint64_t missed = ticket.drag.size() - drags;
    // Match counts below the 胆 held, or above bankers + min(drags, fromDrag), are never written by
    // the loop, so clearing keeps the previous call's values out.
    std::fill(byMatch.begin(), byMatch.end(), 0);
    bySpecial[0].assign(byMatch.size(), 0);
    bySpecial[1].assign(byMatch.size(), 0);
    // Each line takes j drawn 拖 and fromDrag - j missed ones, so it matches bankers + j. Example:
    // picked 5, 2 胆, 5 拖, and a draw holding 1 胆 and 2 拖 give fromDrag 3 and missed 3: 1 line at 1
    // match (j 0), 2×3 = 6 at 2 (j 1) and 1×3 = 3 at 3 (j 2), the ticket's C(5,3) = 10 lines.
    for (std::uint64_t j = 0; j <= std::min(drags, fromDrag); ++j) {
        const std::uint64_t lines = ChooseCount(drags, j) * ChooseCount(missed, fromDrag - j);
        byMatch[bankers + j] = lines;
        // The special number is none of the main ones drawn: among the 拖 missed, a line holds it
        // where it is one of the line's fromDrag - j missed.
        const std::uint64_t holding = special == SpecialIn::kBanker ? lines
                                      : special == SpecialIn::kDrag && fromDrag > j
                                          ? ChooseCount(drags, j) * ChooseCount(missed - 1, fromDrag - j - 1)
                                          : 0;
        // A 胆 special is in every line, since each line has all 胆. In the example above, with the
        // special among the 3 missed 拖, j 1 gives 2×C(2,1) = 4 of its 6 lines holding it.
        bySpecial[1][bankers + j] = holding;
        bySpecial[0][bankers + j] = lines - holding;
    }
}

// binary_search finds the special number only if the 胆 and 拖 are held ascending.
bool In(const std::vector<std::int32_t>& numbers, std::int32_t n) {
    return std::binary_search(numbers.begin(), numbers.end(), n);
}

}  // namespace

Result<void> TicketFitsGame(const Game& game, const Ticket& ticket) {
    for (const std::vector<std::int32_t>* numbers : {&ticket.banker, &ticket.drag}) {
        for (const std::int32_t n : *numbers) {
            if (!game.main.Holds(n))
                return Failure{"号码 " + std::to_string(n) + " 不在" + game.name + "的号码 " + std::to_string(game.main.least) +
                               "-" + std::to_string(game.main.most) + " 里"};
        }
    }
    // A ticket needs enough numbers for one line and fewer 胆 than a line holds, so every line
    // takes at least one 拖. This check runs before LinesOfTicket below.
    if (ticket.banker.size() + ticket.drag.size() < static_cast<std::size_t>(game.main.picked) ||
        ticket.banker.size() >= static_cast<std::size_t>(game.main.picked)) {
        return Failure{game.name + "每注 " + std::to_string(game.main.picked) + " 个号码，这张票不是它的注"};
    }
    if (!game.second && !ticket.second.empty()) return Failure{game.name + "没有第二区，“+” 后不该有号码"};
    if (game.second) {
        std::vector<std::int64_t> second(ticket.second.begin(), ticket.second.end());
        // SecondPicks' own message says what is wrong with the second zone.
        if (Result<std::vector<std::int32_t>> picks = SecondPicks(game, second); !picks) return Failure{picks.Message()};
    }
    // Its money over a long history must stay countable in 分.
    const std::uint64_t lines = LinesOfTicket(ticket, game.main.picked);
    const std::uint64_t variants = VariantsPerLine(game, ticket.second.size());
    // Compares against the limit divided by the variants rather than multiplying, so a huge line
    // count cannot overflow before the check. For scale, 1,000,000,000 tickets over 10,000 draws
    // at 200 分 each come to 2×10^15 分.
    if (lines > kMostTicketTickets / variants)
        return Failure{"这张票多于 " + GroupedNumberText(kMostTicketTickets) + " 注，算不了"};
    return {};
}

// This is the same product that TicketFitsGame keeps within kMostTicketTickets.
std::uint64_t TicketsOf(const Game& game, const Ticket& ticket) {
    return LinesOfTicket(ticket, game.main.picked) * VariantsPerLine(game, ticket.second.size());
}

Outcome<PrizeTally> TicketPrizesOver(const Game& game, const Ticket& ticket, const DrawList& draws,
                                     const ProgressCheck& progress) {
    // Only the line count reaches TallyDraws. The callback fills each draw's lines by match from
    // the 胆 and 拖 it holds, instead of matching listed lines.
    return TallyDraws(game, LinesOfTicket(ticket, game.main.picked), ticket.second, draws, progress,
                      [&](const DrawView draw, std::vector<std::uint64_t>& byMatch,
                          std::array<std::vector<std::uint64_t>, 2>& bySpecial) {
                          SpecialIn special = SpecialIn::kNone;
                          // The special number is the first of the draw's second-zone numbers. In
                          // a game without one, or for a draw given without its second zone, no
                          // line counts as holding it.
                          if (game.special > 0 && !draw.second.empty()) {
                              special = In(ticket.banker, draw.second[0])  ? SpecialIn::kBanker
                                        : In(ticket.drag, draw.second[0]) ? SpecialIn::kDrag
                                                                          : SpecialIn::kNone;
                          }
                          TicketLinesByMatch(game, ticket, Held(ticket.banker, draw.numbers),
                                             Held(ticket.drag, draw.numbers), special, byMatch, bySpecial);
                      });
}

// Starts from ExpectedOdds for the ticket's count, then replaces each tier's chance of at least
// one win, the chance of any win, and the exact flag.
Odds TicketOdds(const Game& game, const Ticket& ticket) {
    const auto k = static_cast<std::size_t>(game.main.picked);
    Odds odds = ExpectedOdds(game, static_cast<double>(TicketsOf(game, ticket)));
    const std::size_t tiers = game.Tiers().size();
    const std::vector<std::vector<int>> tierAt = TierTable(game);
    const auto secondK = static_cast<std::size_t>(game.SecondMost());
    const auto n = static_cast<std::uint64_t>(game.main.Size());
    const auto d = static_cast<std::uint64_t>(game.main.drawn);
    const std::uint64_t banker = ticket.banker.size(), drag = ticket.drag.size(), rest = n - banker - drag;
    const double allDraws = static_cast<double>(ChooseCount(n, d));
    // The second zone by how many of the ticket's the draw holds.
    std::vector<double> heldChance{1.0};
    // Without a second zone there is one case of weight 1, with SecondZoneTickets(game, 0, 0) as
    // the second-zone factor.
    std::vector<std::vector<std::uint64_t>> choices{SecondZoneTickets(game, 0, 0)};
    if (game.second) {
        heldChance.clear();
        choices.clear();
        const auto picked = static_cast<std::uint64_t>(ticket.second.size());
        const auto size = static_cast<std::uint64_t>(game.second->Size());
        const auto drawn = static_cast<std::uint64_t>(game.second->drawn);
        // Hypergeometric chance that the draw holds `held` of the ticket's second-zone picks.
        // Example: a zone of 12 drawing 2, with 3 picked, gives 36/66, 27/66 and 3/66 for 0, 1 and
        // 2 held.
        for (std::uint64_t held = 0; held <= std::min(picked, drawn); ++held) {
            heldChance.push_back(static_cast<double>(ChooseCount(picked, held)) *
                                 static_cast<double>(ChooseCount(size - picked, drawn - held)) /
                                 static_cast<double>(ChooseCount(size, drawn)));
            choices.push_back(SecondZoneTickets(game, ticket.second.size(), static_cast<std::size_t>(held)));
        }
    }
    std::vector<std::uint64_t> byMatch(k + 1);
    std::array<std::vector<std::uint64_t>, 2> bySpecial;
    std::vector<double> chance(tiers, 0);
    double anyChance = 0;
    // Adds the tiers some line wins, with the chance of this case.
    const auto addHits = [&](double weight, const std::vector<std::uint64_t>& secondChoices) {
        std::vector<bool> hit(tiers, false);
        bool any = false;
        for (std::size_t m = 0; m <= k; ++m) {
            for (std::size_t j = 0; j <= secondK; ++j) {
                const int tier = tierAt[m][j];
                // With a special number, the table's second index is whether a line holds it, and
                // bySpecial gives the counts. Otherwise it is the second-zone matches, each line
                // standing for secondChoices[j] tickets.
                const std::uint64_t won = game.special > 0 ? bySpecial[j][m] : byMatch[m] * secondChoices[j];
                if (tier >= 0 && won > 0) hit[static_cast<std::size_t>(tier)] = any = true;
            }
        }
        for (std::size_t t = 0; t < tiers; ++t) chance[t] += hit[t] ? weight : 0.0;
        anyChance += any ? weight : 0.0;
    };
    // hb 胆 and hd 拖 drawn leave d - hb - hd to come from numbers on neither; the loop bounds keep
    // that difference from going below 0.
    for (std::uint64_t hb = 0; hb <= std::min(banker, d); ++hb) {
        for (std::uint64_t hd = 0; hd <= std::min(drag, d - hb); ++hd) {
            const double ways = static_cast<double>(ChooseCount(banker, hb)) *
                                static_cast<double>(ChooseCount(drag, hd)) *
                                static_cast<double>(ChooseCount(rest, d - hb - hd));
            // Skips cases no draw can give, such as when fewer numbers lie outside the ticket than
            // the rest of the draw needs.
            if (ways == 0) continue;
            const double p = ways / allDraws;
            if (game.special > 0) {
                // The special number among the n - d left: a 胆 missed, a 拖 missed, or another.
                const double left = static_cast<double>(n - d);
                // The three counts are how many of the n - d undrawn numbers put the special in
                // each place. They sum to n - d, so count / left is that place's chance given the
                // main draw.
                const std::pair<SpecialIn, double> falls[] = {{SpecialIn::kBanker, static_cast<double>(banker - hb)},
                                                              {SpecialIn::kDrag, static_cast<double>(drag - hd)},
                                                              {SpecialIn::kNone, static_cast<double>(rest - (d - hb - hd))}};
                for (const auto& [where, count] : falls) {
                    if (count == 0) continue;
                    TicketLinesByMatch(game, ticket, hb, hd, where, byMatch, bySpecial);
                    addHits(p * count / left, choices[0]);
                }
                continue;
            }
            TicketLinesByMatch(game, ticket, hb, hd, SpecialIn::kNone, byMatch, bySpecial);
            for (std::size_t h = 0; h < heldChance.size(); ++h) addHits(p * heldChance[h], choices[h]);
        }
    }
    for (std::size_t t = 0; t < tiers; ++t) odds.tiers[t].atLeastOne = chance[t];
    odds.any.atLeastOne = anyChance;
    odds.exact = true;
    return odds;
}

}  // namespace xuanhao
