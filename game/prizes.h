#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "game/game.h"
#include "history/draw_history.h"

namespace xuanhao {

// What lines would have won over past draws: each line played with every
// choice of the second-zone numbers picked (one ticket without a second zone).
struct PrizeTally {
    std::vector<std::uint64_t> wins;  // by tier: the tickets, over all draws, that won it
    std::uint64_t draws = 0;
    std::uint64_t tickets = 0;        // played each draw
    std::int64_t spent = 0, won = 0;  // 元; 浮动 tiers at the file's amount (none: 0)
    bool floatingWon = false;         // a 浮动 tier was won
    std::optional<std::size_t> bestDraw;  // the draw that paid most, and what it paid
    std::int64_t bestWon = 0;

    // 回报率: won over spent, in percent.
    double ReturnPercent() const {
        return spent > 0 ? 100.0 * static_cast<double>(won) / static_cast<double>(spent) : 0.0;
    }
};

// `lines` holds the lines one after another, each the game's per-line count
// of main numbers; `secondPicked` the second-zone numbers played with each.
// Draws are counted in the main zone among all the numbers drawn (快乐8's 20
// for a line of 10) and in the second zone among its numbers.
Outcome<PrizeTally> PrizesOver(const Game& game, std::span<const std::int32_t> lines,
                               std::span<const std::int32_t> secondPicked, const std::vector<Draw>& draws,
                               const ProgressCheck& progress = {});

// The tier each pair of matches wins (main 0..picked, second 0..second's picked), -1 for none.
std::vector<std::vector<int>> TierTable(const Game& game);

}  // namespace xuanhao
