#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert/result.h"

namespace xuanhao {

// A zone of a game's numbers: the pool least..most, how many are drawn and
// how many a line holds.
struct GameZone {
    std::int32_t least = 1, most = 0;
    std::int32_t drawn = 0, picked = 0;

    std::int32_t Size() const { return most - least + 1; }
    bool Holds(std::int64_t n) const { return n >= least && n <= most; }
};

// A prize tier: the matches that win it (main zone, second zone; the second
// 0 in a game without one), and its amount in 元: fixed, or 浮动 with the
// player's figure or none.
struct PrizeTier {
    std::string name;
    std::vector<std::pair<std::int32_t, std::int32_t>> matches;
    bool floating = false;
    std::optional<std::int64_t> amount;
};

// A lottery game as played: its pool, draw and line, an optional second
// zone (the blue ball, the 后区), the price of a line and its prize tiers,
// highest first.
struct Game {
    std::string name;
    GameZone main;
    std::optional<GameZone> second;
    std::int64_t price = 2;
    std::vector<PrizeTier> tiers;

    // The tier a line with these matches wins: the first listed that names
    // them; none (-1) when it wins nothing.
    int TierOf(std::int32_t mainMatches, std::int32_t secondMatches) const;
};

// How many ways to choose k of n (exact below 2^64).
std::uint64_t Combinations(std::uint64_t n, std::uint64_t k);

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
