#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "game/game.h"
#include "game/line_masks.h"
#include "history/draw_history.h"

namespace xuanhao {

// What the draws priced by one set of a game's rules won.
struct RulesTally {
    std::uint64_t draws = 0;
    std::vector<std::uint64_t> wins;  // by those rules' tier: the tickets, over their draws, that won it
    Fen wonFen = 0;
};

// What lines would have won over past draws: each line played with every
// choice of the second-zone numbers picked (one ticket without a second zone),
// each draw priced by the rules of its 期号 (those in force without one).
struct PrizeTally {
    std::vector<RulesTally> byRules;  // by the game's rules, oldest first
    std::uint64_t draws = 0;       // priced
    std::uint64_t unpriced = 0;    // draws the history gives without their second zone: not priced
    std::uint64_t tickets = 0;     // played each draw
    Fen spentFen = 0, wonFen = 0;  // 浮动 tiers at the file's amount (none: 0)
    Fen wonAfterTaxFen = 0;        // each draw's winnings less the tax on them
    bool floatingWon = false;      // a 浮动 tier was won
    std::optional<std::size_t> bestDraw;  // the draw that paid most, and what it paid
    Fen bestWonFen = 0;

    // The wins by tier of the rules in force, over the draws they priced.
    const std::vector<std::uint64_t>& Wins() const { return byRules.back().wins; }
    // Whether draws were priced by rules other than those in force.
    bool SpansRules() const {
        for (std::size_t r = 0; r + 1 < byRules.size(); ++r)
            if (byRules[r].draws > 0) return true;
        return false;
    }

    // 回报率: won over spent, in percent.
    double ReturnPercent() const {
        return spentFen > 0 ? 100.0 * static_cast<double>(wonFen) / static_cast<double>(spentFen) : 0.0;
    }
};

// The tax on one draw's winnings of one game (a person's winnings in one
// draw count as one income since 2024-09-01, 财政部 税务总局 2024年第12号公告):
// none up to 10,000 元, else 20 % of the whole.
inline constexpr Fen kTaxFreeFen = 10'000 * kFenPerYuan;
inline constexpr Fen kTaxPercent = 20;
inline Fen AfterTax(Fen won) { return won > kTaxFreeFen ? won - won * kTaxPercent / 100 : won; }

// `lines` holds the lines one after another, each the game's per-line count
// of main numbers; `secondPicked` the second-zone numbers played with each.
// Draws are counted in the main zone among all the numbers drawn (快乐8's 20
// for a line of 10) and in the second zone among its numbers.
Outcome<PrizeTally> PrizesOver(const Game& game, std::span<const std::int32_t> lines,
                               std::span<const std::int32_t> secondPicked, const DrawList& draws,
                               const ProgressCheck& progress = {});

// The wins over every draw by tier of the rules in force, and what they
// paid: a tier of earlier rules with the same name and matches counts as the
// one in force; `otherTiersWon` where a tier of earlier rules that has none
// won.
struct TierTotals {
    std::vector<std::uint64_t> wins;
    std::vector<Fen> paidFen;
    bool otherTiersWon = false;
};
TierTotals TotalsByTierInForce(const Game& game, const PrizeTally& tally);

// A draw's lines by main matches (`byMatch`) split by whether they also hold
// its special number: bySpecial[0][m] without it, bySpecial[1][m] with it.
// `lineMasks` and `drawMask` are the zone's masks of the lines and the main
// numbers drawn.
void SplitBySpecial(const ZoneMasks& zone, const std::vector<std::uint64_t>& lineMasks,
                    const std::vector<std::uint64_t>& drawMask, std::span<const std::int32_t> special,
                    const std::vector<std::uint64_t>& byMatch, std::array<std::vector<std::uint64_t>, 2>& bySpecial);

// The tier of the rules at `rulesAt` (those in force by default) each pair
// of matches wins (main 0..picked, second 0..second's picked), -1 for none.
std::vector<std::vector<int>> TierTable(const Game& game);
std::vector<std::vector<int>> TierTable(const Game& game, std::size_t rulesAt);

}  // namespace xuanhao
