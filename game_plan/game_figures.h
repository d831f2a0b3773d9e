#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "game/game.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "history/draw_history.h"
#include "run/run_record.h"

namespace xuanhao {

// Why the run's groups cannot be the game's lines (a group of another size
// than a line, candidates outside its numbers); empty when they can.
std::string GameMismatchOf(const Game& game, const RunRecord& run);

// Every line the game could draw, where it draws as many numbers as a line
// holds and the run's lines are of that size (the base the candidates' 提升
// is measured against); none otherwise.
std::optional<std::uint64_t> EveryLineOf(const Game& game, std::int32_t lineSize);

// What lines played as the game cost: each line once for every choice of the
// second-zone numbers picked.
struct GameCost {
    std::uint64_t lines = 0;
    std::uint64_t variants = 1;  // tickets a line stands for
    std::uint64_t tickets = 0;
    Fen fen = 0;
};
GameCost CostOf(const Game& game, std::uint64_t lines, std::size_t secondPicked);

// What is asked beside the cost.
struct GameFiguresAsked {
    const DrawHistory* history = nullptr;  // priced over its draws where they are the game's
    bool odds = true;
};

struct GameFigures {
    std::optional<PrizeTally> prizes;  // none without a history of the game's draws
    bool otherDraws = false;           // a history was given, read as another game draws: not priced
    std::optional<Odds> odds;
};

// The figures of `lines` (one after another, a line's count of main numbers
// each) played with `secondPicked`: what they would have won over the
// history's draws, only where it was read as this game draws (a history of
// another game prices nothing), and their odds where asked. A count of the
// odds fails only when stopped: a cancel.
Outcome<GameFigures> CountGameFigures(const Game& game, std::span<const std::int32_t> lines,
                                      std::span<const std::int32_t> secondPicked, const GameFiguresAsked& asked,
                                      const ProgressCheck& progress = {});

}  // namespace xuanhao
