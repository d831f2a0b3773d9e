/*
 * Ties a game's rules to a run's lines: whether the lines fit the game, what they cost, and the
 * prizes over a history and the odds, each counted only where asked.
 */
#include "game_plan/game_figures.h"

#include "convert/choose_count.h"
#include "run/candidates.h"

namespace xuanhao {

std::string GameMismatchOf(const Game& game, const RunRecord& run) {
    // When RunCandidates gives nothing, GameMismatch is checked against an empty candidate list.
    return GameMismatch(game, run.lineSize, RunCandidates(run.texts, run.lineSize).value_or(std::vector<std::int32_t>{}));
}

std::optional<std::uint64_t> EveryLineOf(const Game& game, std::int32_t lineSize) {
    // Only where a draw is itself one line are all the game's lines counted. For example, a pool
    // of 33 drawing 6, with lines of 6, gives C(33,6) = 1,107,568.
    if (game.main.drawn != game.main.picked || game.main.picked != lineSize) return std::nullopt;
    return ChooseCount(static_cast<std::uint64_t>(game.main.Size()), static_cast<std::uint64_t>(lineSize));
}

GameCost CostOf(const Game& game, std::uint64_t lines, std::size_t secondPicked) {
    GameCost cost;
    cost.lines = lines;
    cost.variants = VariantsPerLine(game, secondPicked);
    cost.tickets = lines * cost.variants;
    cost.fen = static_cast<Fen>(cost.tickets) * game.priceFen;
    return cost;
}

Outcome<GameFigures> CountGameFigures(const Game& game, std::span<const std::int32_t> lines,
                                      std::span<const std::int32_t> secondPicked, const GameFiguresAsked& asked,
                                      const ProgressCheck& progress) {
    GameFigures figures;
    if (asked.history != nullptr) {
        // Draws read with another game's shape are not priced, only flagged.
        if (asked.history->shape == DrawShapeOf(game)) {
            Outcome<PrizeTally> tally = PrizesOver(game, lines, secondPicked, asked.history->draws, progress);
            if (tally.WasCancelled()) return Cancelled{};
            if (!tally) return Failure{tally.Message()};
            figures.prizes = std::move(*tally);
        } else {
            figures.otherDraws = true;
        }
    }
    if (asked.odds) {
        Outcome<Odds> odds = OddsOf(game, lines, secondPicked, kDefaultOddsSteps, 1, progress);
        // Any failure of OddsOf is reported as a cancel.
        if (!odds) return Cancelled{};
        figures.odds = std::move(*odds);
    }
    return figures;
}

}  // namespace xuanhao
