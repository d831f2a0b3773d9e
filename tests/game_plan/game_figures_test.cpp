/*
 * Checks the game-level figures for a run's lines: whether the run's groups can be a game's lines,
 * how many lines the game can draw, the ticket cost over second-zone picks, and the combined prize
 * and odds count. Games come from NamedGame and runs are small RunRecord values built by hand.
 * CountGameFigures is checked against PrizesOver called directly, not against fixed totals.
 */
#include "game_plan/game_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/named_game.h"

namespace xuanhao {
namespace {

using testing_support::NamedGame;

// lineSize is the odd count plus the even count, so "3","3" gives lines of 6 and "3","2" lines of
// 5; std::stoi throws on text that is not a number, so callers pass digits.
RunRecord RunOf(const std::string& candidates, const std::string& odd, const std::string& even) {
    RunRecord run;
    run.texts = {candidates, odd, even, "0", "200", "3"};
    run.lineSize = static_cast<std::int32_t>(std::stoi(odd) + std::stoi(even));
    return run;
}

TEST(GameMismatchOf, NamesWhatKeepsTheRunsGroupsFromBeingLines) {
    const Game ssq = NamedGame("双色球");
    // An empty message means the run fits; a wrong line size or one candidate outside the pool is
    // each enough for a message.
    EXPECT_EQ(GameMismatchOf(ssq, RunOf("1,2,3,4,5,6,7,33", "3", "3")), "");
    EXPECT_NE(GameMismatchOf(ssq, RunOf("1,2,3,4,5,6,7", "3", "2")), "");   // lines of 5
    EXPECT_NE(GameMismatchOf(ssq, RunOf("1,2,3,4,5,6,34", "3", "3")), "");  // 34 is no red ball
}

TEST(EveryLineOf, IsTheGamesEveryDrawWhereItDrawsALineOfTheRunsSize) {
    const Game ssq = NamedGame("双色球");
    EXPECT_EQ(EveryLineOf(ssq, 6), std::optional<std::uint64_t>(1107568));  // 33 choose 6
    // No count where the line size is not the size the game draws.
    EXPECT_EQ(EveryLineOf(ssq, 5), std::nullopt);
    EXPECT_EQ(EveryLineOf(NamedGame("快乐8选五"), 5), std::nullopt);  // draws 20, a line holds 5
}

TEST(CostOf, CountsEachLineOnceForEveryChoiceOfTheSecondZone) {
    const Game ssq = NamedGame("双色球");
    const Game kl8 = NamedGame("快乐8选五");
    // Tickets are lines times variants, and variants follow the count picked: 620 lines with 2
    // picks give 1240 tickets, and a game without a second zone counts one variant with none
    // picked, so 7 lines give 7 tickets.
    struct Case {
        const Game& game;
        std::uint64_t lines;
        std::size_t picked;
        std::uint64_t variants, tickets;
    } const cases[] = {{ssq, 620, 1, 1, 620}, {ssq, 620, 2, 2, 1240}, {ssq, 3, 16, 16, 48}, {kl8, 7, 0, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.name + " " + std::to_string(c.picked));
        const GameCost cost = CostOf(c.game, c.lines, c.picked);
        EXPECT_EQ(cost.variants, c.variants);
        EXPECT_EQ(cost.tickets, c.tickets);
        // The price is per ticket in fen, so 1240 tickets cost 1240 times the game's price.
        EXPECT_EQ(cost.fen, static_cast<Fen>(c.tickets) * c.game.priceFen);
    }
}

TEST(CountGameFigures, PricesOnlyAHistoryOfTheGamesDrawsAndCountsTheOddsAsked) {
    const Game ssq = NamedGame("双色球");
    const std::vector<std::int32_t> lines = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<std::int32_t> blue = {7};
    DrawHistory ours;
    ours.shape = DrawShapeOf(ssq);
    ours.draws = {Draw{"2026001", {1, 2, 3, 4, 5, 6}, {7}, "2026001"}, Draw{"2026002", {1, 2, 3, 20, 21, 22}, {9}, "2026002"}};
    // A copy of the same draws, so the two calls differ only in the shape the draws were read in.
    DrawHistory other = ours;
    other.shape = DrawShape::Plain(6);  // read as lines of 6, not as 双色球 draws

    // The second field asks for odds; it is false here, so odds stays empty while the prizes are
    // counted.
    const Outcome<GameFigures> priced = CountGameFigures(ssq, lines, blue, {&ours, false});
    ASSERT_TRUE(priced) << priced.Message();
    ASSERT_TRUE(priced->prizes.has_value());
    // The direct tally must match, so the combined call adds nothing to the prizes.
    const Outcome<PrizeTally> direct = PrizesOver(ssq, lines, blue, ours.draws);
    EXPECT_EQ(priced->prizes->Wins(), direct->Wins());
    EXPECT_EQ(priced->prizes->wonFen, direct->wonFen);
    EXPECT_GT(priced->prizes->wonFen, 0);  // the first line is the first draw
    EXPECT_FALSE(priced->otherDraws);
    EXPECT_FALSE(priced->odds.has_value());

    const Outcome<GameFigures> unpriced = CountGameFigures(ssq, lines, blue, {&other, true});
    ASSERT_TRUE(unpriced) << unpriced.Message();
    // Draws read in another shape get no prizes, and otherDraws tells the caller why.
    EXPECT_FALSE(unpriced->prizes.has_value());
    EXPECT_TRUE(unpriced->otherDraws);
    ASSERT_TRUE(unpriced->odds.has_value());
    EXPECT_GT(unpriced->odds->any.atLeastOne, 0.0);

    // A progress callback that returns false cancels the count even with no history given.
    const Outcome<GameFigures> stopped =
        CountGameFigures(ssq, lines, blue, {nullptr, true}, [](double, std::uint64_t) { return false; });
    EXPECT_TRUE(stopped.WasCancelled());
}

}  // namespace
}  // namespace xuanhao
