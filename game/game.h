#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/choose_count.h"
#include "convert/result.h"
#include "game/money.h"
#include "history/draw_shape.h"

namespace xuanhao {

// A zone of a game's numbers: the pool least..most, how many are drawn and
// how many a line holds.
struct GameZone {
    std::int32_t least = 1, most = 0;
    std::int32_t drawn = 0, picked = 0;

    std::int32_t Size() const { return most - least + 1; }
    bool Holds(std::int64_t n) const { return n >= least && n <= most; }
};

// A prize tier: the matches that win it (main zone, second zone: the second
// zone's matches, or 1 where a line holds the special number and 0 where it
// does not, or 0 in a game with neither), and its amount: fixed, or 浮动 with
// the player's figure or none.
struct PrizeTier {
    std::string name;
    std::vector<std::pair<std::int32_t, std::int32_t>> matches;
    bool floating = false;
    std::optional<Fen> fen;
    std::optional<Fen> bigPoolFen{};  // the amount while the pool is large, where it differs
    bool onlyBigPool{false};          // paid only while the pool is large (双色球's 福运奖)
    std::int32_t addOnPercent{0};     // what 追加 adds to the amount, in percent
};

// The prize tiers in force from one draw on, highest first.
struct PrizeRules {
    std::int64_t from = 0;  // the first 期号 they price (as IssueNumber reads it); 0: from the first draw
    std::string fromText;   // that 期号 as the game file writes it (19019)
    std::vector<PrizeTier> tiers;
};

// A lottery game as played: its pool, draw and line, an optional second
// zone (the blue ball, the 后区), the price of a line and its prize rules:
// the tiers, changed now and then from a 期号 on.
struct Game {
    std::string name;
    GameZone main;
    std::optional<GameZone> second;
    std::int32_t special = 0;  // 1 where a special number (七乐彩's 特别号) is drawn after the main ones, from the rest of their pool
    Fen priceFen = 2 * kFenPerYuan;
    std::vector<PrizeRules> rules{1};  // oldest first, each from a later 期号; the last in force
    std::string bigPool;  // where amounts depend on the pool before the draw: its threshold ("8 亿元"); else empty
    Fen addOnFen = 0;     // what 追加 costs a line more; 0 where the game has none
    std::string mainName = "号码";  // what players call the main numbers (红球, 前区)
    std::string secondName;         // and the second zone's or the special number (蓝球, 特别号); empty: the usual

    // The most of a tier's second count: the second zone's per-line count,
    // 1 with a special number, else 0.
    std::int32_t SecondMost() const { return second ? second->picked : special; }
    // The numbers a draw holds after its main ones: the second zone's, or the special number.
    std::int32_t SecondDrawn() const { return second ? second->drawn : special; }

    const std::vector<PrizeTier>& Tiers() const { return rules.back().tiers; }
    std::vector<PrizeTier>& Tiers() { return rules.back().tiers; }

    // The rules that price a draw of this 期号 (as IssueNumber reads it):
    // the last that starts at it or before; those in force for a draw
    // without one.
    std::size_t RulesFor(std::optional<std::int64_t> issue) const;

    // The tier of `rulesAt` (those in force by default) a line with these
    // matches wins: the first listed that names them; none (-1) when it
    // wins nothing.
    int TierOf(std::int32_t mainMatches, std::int32_t secondMatches) const {
        return TierOf(mainMatches, secondMatches, rules.size() - 1);
    }
    int TierOf(std::int32_t mainMatches, std::int32_t secondMatches, std::size_t rulesAt) const;
};

// What a player chooses about how a game is played: whether the pool before
// the draw is at the game's threshold or above, and 追加.
struct PlayChoices {
    bool bigPool = false;
    bool addOn = false;
};

// The game as played with these choices: each tier's amount for the pool
// (a tier paid only with a large pool left out below it), and with 追加 the
// dearer line and the larger amounts (a 浮动 tier's at the player's figure).
Game AsPlayed(const Game& game, const PlayChoices& choices);

// The choices as players read them beside the figures, for a game that has
// them: "奖池不足 8 亿元" or "奖池 8 亿元及以上", then "，追加" where chosen; empty
// for a game without either.
std::string PlayChoicesText(const Game& game, const PlayChoices& choices);

// A 期号 as a number to compare across the forms sites write it: seven
// digits as they stand (2025350), five digits as a year of this century and
// the draw in it (26014 is 2026014). None for fewer than 5 digits (a row's
// 序号) or more than 12.
std::optional<std::int64_t> IssueNumber(std::string_view digits);

// What one draw of the game is, to read a history by: its pools, how many
// it draws, its second zone or special number, the names of its numbers.
DrawShape DrawShapeOf(const Game& game);

// The 期号 a rule set starts from, as players read it: 第2025350期起, or
// 首期起 for the first rules of a game.
std::string RulesStartText(const PrizeRules& rules);

// The tickets a line stands for: one, or with a second zone one for every
// choice of its per-line count among the second-zone numbers picked.
std::uint64_t VariantsPerLine(const Game& game, std::size_t secondPicked);

// A line's tickets by how many second-zone numbers they share with the draw
// (index 0 to the per-line count), when `held` of the `picked` numbers played
// were drawn; one ticket sharing none without a second zone.
std::vector<std::uint64_t> SecondZoneTickets(const Game& game, std::size_t picked, std::size_t held);

// Why a run's groups cannot be the game's lines: a group of another size
// than a line, or candidates outside the pool; empty when they can.
std::string GameMismatch(const Game& game, std::int32_t groupSize, const std::vector<std::int32_t>& candidates);

// The second-zone numbers a player picks, as a set's numbers: each in the
// zone, none twice, at least a line's worth. A failure says which is wrong.
Result<std::vector<std::int32_t>> SecondPicks(const Game& game, const std::vector<std::int64_t>& numbers);

}  // namespace xuanhao
