/*
 * Exercises PlanModel, which holds a game, its second-zone text, its choices, the lines in hand, a
 * run and a draw history, and from them gives pricing, comparisons and jobs to run later. The
 * tests set inputs one at a time and check when Pricing, CountFigures, CountHits, DrawsCompare,
 * Stages and CountLifts give nothing. Each job's result is compared with the matching free
 * function called directly. Every result carries a from stamp; IsCurrent on it says whether the
 * inputs it depends on are unchanged, and the tests map which setter leaves which result behind. A
 * job is a callable that takes a progress callback and keeps its own inputs.
 */
#include "game_plan/plan_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/hits.h"
#include "plan/plan_file.h"
#include "tests/support/named_game.h"

namespace xuanhao {
namespace {

using testing_support::NamedGame;

// Two 双色球 lines, every row kept.
std::shared_ptr<const RunRecord> TwoLines() {
    auto record = std::make_shared<RunRecord>();
    record->texts = {"1,2,3,4,5,6,7,8,9,10,11,12", "3", "3", "0", "200", "3"};
    record->lineSize = 6;
    record->foundCount = 2;
    record->keptRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return record;
}

// The first draw equals the first line, so prizes and hits come out nonzero; the second draw
// shares three reds with it.
std::shared_ptr<const DrawHistory> SsqHistory(const Game& ssq) {
    auto history = std::make_shared<DrawHistory>();
    history->shape = DrawShapeOf(ssq);
    history->draws = {Draw{"2026001", {1, 2, 3, 4, 5, 6}, {7}, "2026001"},
                      Draw{"2026002", {1, 2, 3, 20, 21, 22}, {9}, "2026002"}};
    return history;
}

TEST(ReadSecondZone, TellsAPickFromWhatIsNone) {
    using State = SecondZoneRead::State;
    const Game ssq = NamedGame("双色球");
    struct Case {
        std::string text;
        State state;
        std::string messageHolds;
        std::vector<std::int32_t> picks;
    } const cases[] = {
        {"", State::kEmpty, "至少要选 1 个", {}},    {"  ", State::kEmpty, "至少要选 1 个", {}},
        {"7x", State::kUnreadable, "蓝球框", {}},    {"17", State::kRefused, "不在 1-16 里", {}},
        {"0,5", State::kRefused, "号码 0 不在", {}}, {"11,3", State::kPicked, "", {3, 11}},
    };
    // The third argument names the box in messages, as the kUnreadable case shows; picks come back
    // sorted, "11,3" giving {3, 11}, and only kPicked counts as Ready among these cases.
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const SecondZoneRead read = ReadSecondZone(ssq, c.text, "蓝球框");
        EXPECT_EQ(read.state, c.state);
        EXPECT_NE(read.message.find(c.messageHolds), std::string::npos) << read.message;
        EXPECT_EQ(read.picks, c.picks);
        EXPECT_EQ(read.Ready(), c.state == State::kPicked);
    }
    // A game without a second zone needs none, whatever is typed.
    const SecondZoneRead none = ReadSecondZone(NamedGame("快乐8选五"), "garbage", "蓝球框");
    EXPECT_EQ(none.state, State::kNoZone);
    EXPECT_TRUE(none.Ready());
}

TEST(PlanModel, PricesTheLinesInHandOnlyWhereTheyCanBeTheGamesAndTheSecondZoneIsPicked) {
    const Game ssq = NamedGame("双色球");
    PlanModel plan("第二区");
    EXPECT_FALSE(plan.Pricing());  // no game, no lines
    plan.SetLines(TwoLines());
    EXPECT_FALSE(plan.Pricing());  // no game
    plan.SetGame(ssq);

    // With a game and lines but no second zone, Pricing still answers, with no cost and no job to
    // count.
    const std::optional<GamePricing> unpicked = plan.Pricing();
    ASSERT_TRUE(unpicked);
    EXPECT_EQ(unpicked->mismatch, "");
    EXPECT_EQ(unpicked->second.state, SecondZoneRead::State::kEmpty);
    EXPECT_FALSE(unpicked->cost);
    EXPECT_FALSE(plan.CountFigures(true, true));

    plan.SetSecondText("3,11");
    const std::optional<GamePricing> priced = plan.Pricing();
    ASSERT_TRUE(priced && priced->cost);
    EXPECT_EQ(priced->cost->tickets, 4u);  // two lines, each with 3 and with 11
    EXPECT_EQ(priced->cost->fen, 4 * ssq.priceFen);
    EXPECT_TRUE(priced->Countable());

    // Lines of 5 are no 双色球 lines: the figures wait, whatever the second zone says.
    auto fives = std::make_shared<RunRecord>(*TwoLines());
    // An even count of 2 makes lines of 5; keptRows and foundCount are cut to one line of 5 to
    // match.
    fives->texts.even = "2";
    fives->lineSize = 5;
    fives->keptRows = {1, 2, 3, 4, 5};
    fives->foundCount = 1;
    plan.SetLines(fives);
    const std::optional<GamePricing> misfit = plan.Pricing();
    ASSERT_TRUE(misfit);
    EXPECT_NE(misfit->mismatch, "");
    EXPECT_FALSE(misfit->cost);
    EXPECT_FALSE(plan.CountFigures(false, true));

    // Survivors not kept beyond the rows counted for: priced, not counted.
    auto many = std::make_shared<RunRecord>(*TwoLines());
    many->foundCount = kMostHitRows + 1;
    plan.SetLines(many);
    const std::optional<GamePricing> large = plan.Pricing();
    ASSERT_TRUE(large && large->cost);
    // The cost covers foundCount lines, not only the two in hand.
    EXPECT_EQ(large->cost->lines, kMostHitRows + 1);
    EXPECT_TRUE(large->tooManyToCount);
    EXPECT_FALSE(plan.CountFigures(false, true));
}

TEST(PlanModel, CountsTheFiguresOfTheInputsAsTheyWereAndTellsWhenTheyChanged) {
    const Game ssq = NamedGame("双色球");
    const auto history = SsqHistory(ssq);
    PlanModel plan("第二区");
    plan.SetGame(ssq);
    plan.SetSecondText("7");
    plan.SetLines(TwoLines());
    plan.SetHistory(history);

    // The pricing stamp is taken before counting so both stamps can be checked against later
    // changes.
    const GamePricing pricing = *plan.Pricing();
    // The second flag asks for odds; it is false here, so the figures hold prizes only.
    const std::optional<PlanModel::FiguresJob> job = plan.CountFigures(true, false);
    ASSERT_TRUE(job);
    // The job runs with a default-constructed progress callback.
    const Outcome<StampedFigures> counted = (*job)({});
    ASSERT_TRUE(counted) << counted.Message();
    const std::vector<std::int32_t> lines = TwoLines()->keptRows, blue = {7};
    // SetChoices was never called on this model, so the direct count uses the game played with
    // empty choices to match.
    const Outcome<GameFigures> direct =
        CountGameFigures(AsPlayed(ssq, {}), lines, blue, {history.get(), false});
    ASSERT_TRUE(counted->figures.prizes && direct->prizes);
    EXPECT_EQ(counted->figures.prizes->Wins(), direct->prizes->Wins());
    EXPECT_EQ(counted->figures.prizes->wonFen, direct->prizes->wonFen);
    EXPECT_FALSE(counted->figures.odds);
    EXPECT_TRUE(plan.IsCurrent(pricing.from));
    EXPECT_TRUE(plan.IsCurrent(counted->from));

    // A new history leaves the cost as it was and the prizes behind.
    plan.SetHistory(SsqHistory(ssq));
    EXPECT_TRUE(plan.IsCurrent(pricing.from));
    EXPECT_FALSE(plan.IsCurrent(counted->from));

    // Every other input leaves both behind, even set to the same value.
    const std::function<void()> changes[] = {
        [&] { plan.SetGame(ssq); },
        [&] {
            plan.SetChoices({true, false});
        },
        [&] { plan.SetSecondText("7"); },
        [&] { plan.SetLines(TwoLines()); },
    };
    for (const auto& change : changes) {
        // A fresh pricing and count before each change, so every change is checked alone, and the
        // pricing taken after it is current again.
        const GamePricing before = *plan.Pricing();
        const Outcome<StampedFigures> figures = (*plan.CountFigures(true, true))({});
        ASSERT_TRUE(figures);
        change();
        EXPECT_FALSE(plan.IsCurrent(before.from));
        EXPECT_FALSE(plan.IsCurrent(figures->from));
        EXPECT_TRUE(plan.IsCurrent(plan.Pricing()->from));
    }
}

TEST(PlanModel, MatchesTheLinesInHandAgainstTheDrawsWithoutAGame) {
    const Game ssq = NamedGame("双色球");
    PlanModel plan("第二区");
    plan.SetLines(TwoLines());
    EXPECT_FALSE(plan.CountHits());  // no draws
    plan.SetHistory(SsqHistory(ssq));
    const std::optional<PlanModel::HitsJob> job = plan.CountHits();
    ASSERT_TRUE(job);
    const Outcome<StampedHits> counted = (*job)({});
    ASSERT_TRUE(counted) << counted.Message();
    // 6 is the line size of TwoLines.
    const Outcome<HitDistribution> direct =
        CountHits(plan.History()->draws, TwoLines()->keptRows, 6);
    EXPECT_EQ(counted->hits.byMatch, direct->byMatch);
    EXPECT_EQ(counted->hits.byMatch[6], 1u);  // the first line is the first draw

    // The hits are of the lines and the draws: a game or its second zone leaves them current.
    plan.SetGame(ssq);
    plan.SetSecondText("7");
    EXPECT_TRUE(plan.IsCurrent(counted->from));
    plan.SetHistory(SsqHistory(ssq));
    EXPECT_FALSE(plan.IsCurrent(counted->from));

    // More survivors than kMostHitRows: too many to count hits over, as for the figures.
    auto many = std::make_shared<RunRecord>(*TwoLines());
    many->foundCount = kMostHitRows + 1;
    plan.SetLines(many);
    EXPECT_TRUE(plan.TooManyLinesToCount());
    EXPECT_FALSE(plan.CountHits());
}

// The run's texts over 1 to 12 with its 924 groups of 6.
std::shared_ptr<const RunRecord> RunOfSix() {
    // keptRows emptied and foundCount 924, which is 12 choose 6: the run stands for all its groups
    // with no lines in hand.
    auto run = std::make_shared<RunRecord>(*TwoLines());
    run->keptRows.clear();
    run->foundCount = 924;
    return run;
}

TEST(PlanModel, TestsTheRunOnTheDrawsAndCountsItsLiftAgainstTheGamesLines) {
    const Game ssq = NamedGame("双色球");
    PlanModel plan("第二区");
    plan.SetHistory(SsqHistory(ssq));
    EXPECT_FALSE(plan.DrawsCompare());  // no run
    // Groups of 5 against draws of 6: no comparison, no stages and no lifts.
    auto fives = std::make_shared<RunRecord>(*RunOfSix());
    fives->lineSize = 5;
    plan.SetRun(fives);
    EXPECT_FALSE(plan.DrawsCompare()) << "draws of 6 and groups of 5";
    EXPECT_FALSE(plan.Stages());
    EXPECT_FALSE(plan.CountLifts());

    plan.SetRun(RunOfSix());
    ASSERT_TRUE(plan.DrawsCompare());
    const std::optional<StampedStages> stages = plan.Stages();
    ASSERT_TRUE(stages);
    const std::optional<BackTest> direct = BackTestDraws(plan.History()->draws, *plan.Run());
    EXPECT_EQ(stages->stages.candidates.cumulative, direct->candidates.cumulative);
    EXPECT_EQ(stages->stages.candidates.cumulative, 1u);  // only the first draw lies within 1 to 12
    EXPECT_EQ(stages->stages.target.cumulative, direct->target.cumulative);

    // 候选's lift is of every line where a game that draws lines of 6 is chosen.
    const auto candidatesLift = [&plan] {
        // Each call makes a new job from the model as it stands, so the lambda reflects whatever
        // game is set at that moment.
        const Outcome<StampedLifts> counted = (*plan.CountLifts())({});
        EXPECT_TRUE(counted);
        return counted->lifts.front();
    };
    const NamedLift alone = candidatesLift();
    plan.SetGame(ssq);
    const Outcome<StampedLifts> withGame = (*plan.CountLifts())({});
    ASSERT_TRUE(withGame);
    const NamedLift& ofEveryLine = withGame->lifts.front();
    EXPECT_EQ(ofEveryLine.name, "候选");
    ASSERT_TRUE(ofEveryLine.lift);
    // comboShare is the run's groups over every line the game can draw: 924 of 33 choose 6.
    EXPECT_DOUBLE_EQ(ofEveryLine.lift->comboShare, 924.0 / 1107568.0);
    // Without a game the first lift is either missing or has another share.
    EXPECT_FALSE(alone.lift && alone.lift->comboShare == ofEveryLine.lift->comboShare);

    // Stages are of the run and the draws; the lifts also of the game, not of how it is played.
    plan.SetChoices({true, true});
    EXPECT_TRUE(plan.IsCurrent(withGame->from));
    // Dropping the game leaves the stages current but not the lifts.
    plan.SetGame(std::nullopt);
    EXPECT_TRUE(plan.IsCurrent(stages->from));
    EXPECT_FALSE(plan.IsCurrent(withGame->from));
    // A new run, even with the same texts, leaves the stages behind.
    plan.SetRun(RunOfSix());
    EXPECT_FALSE(plan.IsCurrent(stages->from));
}

TEST(PlanModel, SavesItsGameAsAPlanThatReadsBackTheSame) {
    PlanModel plan("第二区");
    // A model with no game writes empty game and second texts and no choices.
    Plan none;
    plan.SaveGameTo(none);
    EXPECT_EQ(none.game, "");
    EXPECT_EQ(none.second, "");
    EXPECT_FALSE(none.bigPool || none.addOn);

    plan.SetGame(NamedGame("大乐透"));
    plan.SetChoices({true, true});
    plan.SetSecondText("03 11 x");  // kept as typed, read or not
    Plan saved;
    plan.SaveGameTo(saved);
    EXPECT_EQ(saved.game, "大乐透");
    EXPECT_EQ(saved.second, "03 11 x");
    EXPECT_EQ(saved.bigPool, std::optional<bool>(true));
    EXPECT_EQ(saved.addOn, std::optional<bool>(true));
    // A round trip through WritePlan and ReadPlan must give back an equal Plan.
    const Result<Plan> read = ReadPlan(WritePlan(saved), "方案.txt");
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(*read, saved);

    // Choices a game does not have are not saved for it.
    plan.SetGame(NamedGame("七乐彩"));
    Plan plain;
    plan.SaveGameTo(plain);
    EXPECT_EQ(plain.game, "七乐彩");
    // An optional tests false only when empty, so both choices are left unset, not saved as false.
    EXPECT_FALSE(plain.bigPool || plain.addOn);
}

TEST(PlanModel, AJobKeepsItsOwnInputsAndStops) {
    const Game ssq = NamedGame("双色球");
    PlanModel plan("第二区");
    plan.SetGame(ssq);
    plan.SetSecondText("7");
    plan.SetLines(TwoLines());
    plan.SetHistory(SsqHistory(ssq));
    // The job is taken while every input is set.
    const PlanModel::FiguresJob job = *plan.CountFigures(true, true);
    // The inputs go away before the job runs (the window moved on).
    plan.SetLines(nullptr);
    plan.SetHistory(nullptr);
    plan.SetGame(std::nullopt);
    // It still counts both prizes and odds after the model lost its inputs, so it holds them
    // itself.
    const Outcome<StampedFigures> counted = job({});
    ASSERT_TRUE(counted) << counted.Message();
    EXPECT_TRUE(counted->figures.prizes);
    EXPECT_TRUE(counted->figures.odds);
    // Its stamp is not current, since the inputs changed after the job was made.
    EXPECT_FALSE(plan.IsCurrent(counted->from));

    plan.SetGame(ssq);
    plan.SetLines(TwoLines());
    const Outcome<StampedFigures> stopped =
        (*plan.CountFigures(false, true))([](double, std::uint64_t) { return false; });
    EXPECT_TRUE(stopped.WasCancelled());
}

}  // namespace
}  // namespace xuanhao
