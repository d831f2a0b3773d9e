#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_plan/game_figures.h"
#include "history/back_test.h"
#include "history/hits.h"
#include "history/lift.h"
#include "plan/plan.h"

namespace xuanhao {

// The inputs of a plan that its figures are made from.
enum class PlanInput : std::uint8_t { kGame, kChoices, kSecond, kLines, kHistory, kRun };
inline constexpr std::size_t kPlanInputCount = 6;

// Which version of each input a figure was made from (0 where it did not
// read that input): the figure is current while those inputs are unchanged.
struct InputStamp {
    std::array<std::uint64_t, kPlanInputCount> versions{};
    bool operator==(const InputStamp&) const = default;
};

// What the second-zone numbers typed are for the game chosen.
struct SecondZoneRead {
    enum class State : std::uint8_t {
        kNoZone,      // the game has no second zone (or no game)
        kEmpty,       // nothing typed
        kUnreadable,  // not a set of numbers
        kRefused,     // numbers, but not picks of the zone (outside it, twice, too few)
        kPicked,
    };
    State state = State::kNoZone;
    std::string message;              // why they are no picks: kEmpty, kUnreadable, kRefused
    std::vector<std::int32_t> picks;  // kPicked: ascending

    // Whether the lines can be priced: the zone is picked or there is none.
    bool Ready() const { return state == State::kNoZone || state == State::kPicked; }
};

// Reads `text` as the second-zone numbers of `game`; `field` names the text
// in a message where it is not a set of numbers.
SecondZoneRead ReadSecondZone(const Game& game, const std::string& text, const std::string& field);

// The lines in hand as the game's tickets, known at once: whether they can
// be its lines, the second zone, their cost, and whether their prizes and
// odds can be counted.
struct GamePricing {
    InputStamp from;       // the game and its choices, the second zone, the lines
    std::string mismatch;  // why the lines cannot be the game's; empty when they can
    SecondZoneRead second;
    std::optional<GameCost> cost;  // where they can be its lines and the second zone is ready
    bool tooManyToCount = false;   // more rows than prizes and odds are counted for

    bool Countable() const { return cost && !tooManyToCount; }
};

// Prizes and odds, with the inputs they came from.
struct StampedFigures {
    GameFigures figures;
    InputStamp from;  // the game and its choices, the second zone, the lines, the history
};

// How the lines would have matched the draws, with the inputs it came from.
struct StampedHits {
    HitDistribution hits;
    InputStamp from;  // the lines, the history
};

// What each stage of the run would have kept of the history's draws.
struct StampedStages {
    BackTest stages;
    InputStamp from;  // the run, the history
};

// What each stage and condition is worth by the history (提升).
struct StampedLifts {
    std::vector<NamedLift> lifts;
    InputStamp from;  // the run, the history, the game
};

// A player's plan: the game chosen and how it is played, the second-zone
// numbers typed, the lines in hand (survivors, a wheel, a player's lines),
// the draw history and the run it tests. It derives the figures from them
// (the game's cost, prizes and odds, the hits, the stages and 提升), each
// carrying the versions of the inputs it came from, so that a figure made
// from inputs since changed is never taken for current. Both front ends set
// the inputs and word the figures; the rules live here.
class PlanModel {
  public:
    // `secondField` names the second-zone text in its messages ("第二区", "--second").
    explicit PlanModel(std::string secondField);

    void SetGame(std::optional<Game> game);
    // How the game is played: the pool before the draw, 追加.
    void SetChoices(const PlayChoices& choices);
    void SetSecondText(std::string text);
    void SetLines(std::shared_ptr<const RunRecord> lines);
    void SetHistory(std::shared_ptr<const DrawHistory> history);
    // The run the history tests: its texts and group size, its survivors
    // before the further conditions (foundCount) and the further conditions
    // (with 容错) as they are now.
    void SetRun(std::shared_ptr<const RunRecord> run);

    // The game chosen, as its file gives it and as played with its choices; none without one.
    const std::optional<Game>& Chosen() const { return chosen_; }
    const std::optional<Game>& Played() const { return played_; }
    // The choices made, in words where the game has any (奖池不足 8 亿元，追加).
    std::string ChoicesText() const;
    const std::string& SecondText() const { return secondText_; }
    SecondZoneRead SecondZone() const;
    const std::shared_ptr<const RunRecord>& Lines() const { return lines_; }
    const std::shared_ptr<const DrawHistory>& History() const { return history_; }
    const std::shared_ptr<const RunRecord>& Run() const { return run_; }

    // The lines in hand as the game's tickets; none without a game or lines.
    std::optional<GamePricing> Pricing() const;

    // The work of counting the prizes (over the history, where asked and it
    // holds the game's draws) and odds of the lines in hand, with the inputs
    // as they are now; it holds its own share of them, so it may run on any
    // thread. None where the pricing is not Countable().
    using FiguresJob = std::function<Outcome<StampedFigures>(const ProgressCheck&)>;
    std::optional<FiguresJob> CountFigures(bool prizes, bool odds) const;

    // Whether the lines in hand are more than are matched against the draws
    // or priced beyond their cost (survivors not kept, past kMostHitRows).
    bool TooManyLinesToCount() const;
    // The work of matching the lines in hand against every draw of the
    // history; none without both, or with too many lines.
    using HitsJob = std::function<Outcome<StampedHits>(const ProgressCheck&)>;
    std::optional<HitsJob> CountHits() const;

    // Whether the history's draws compare with the run's groups stage by
    // stage (each draw as large as a group); false without both.
    bool DrawsCompare() const;
    // Every draw through every stage of the run; none where the draws do not
    // compare or the texts open no run.
    std::optional<StampedStages> Stages() const;
    // The work of counting each stage's and condition's 提升, against every
    // line of the game where it draws a line of the run's size; none where
    // the draws do not compare. Asked for where there are Stages().
    using LiftsJob = std::function<Outcome<StampedLifts>(const ProgressCheck&)>;
    std::optional<LiftsJob> CountLifts() const;

    // Writes the plan's game into its saved form (方案): the game's name (empty
    // for none), the second zone as typed, and the choices the game has.
    void SaveGameTo(Plan& plan) const;

    // Whether every input the stamp read is still the version it read.
    bool IsCurrent(const InputStamp& from) const;

  private:
    InputStamp Now(std::initializer_list<PlanInput> read) const;
    void Changed(PlanInput input);

    std::string secondField_;
    std::optional<Game> chosen_, played_;
    PlayChoices choices_;
    std::string secondText_;
    std::shared_ptr<const RunRecord> lines_;
    std::shared_ptr<const DrawHistory> history_;
    std::shared_ptr<const RunRecord> run_;
    InputStamp versions_;  // every input's version now, from 1: a stamp's 0 is an input not read
};

}  // namespace xuanhao
