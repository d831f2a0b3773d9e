/*
 * Keeps a plan's inputs with one version counter per input. Each setter stores its input and bumps
 * its counter; each derived figure stamps the versions of the inputs it read, so IsCurrent can
 * tell whether it is stale. Pricing and Stages are worked out at once. Prizes, odds, hits and 提升
 * are returned as jobs holding their own copies and shared records, so they can run elsewhere and
 * return a result carrying their stamp.
 */
#include "game_plan/plan_model.h"

#include <utility>

#include "conditions/condition_text_parts.h"
#include "history/hits.h"
#include "run/gather_survivors.h"

namespace xuanhao {

SecondZoneRead ReadSecondZone(const Game& game, const std::string& text, const std::string& field) {
    using State = SecondZoneRead::State;
    SecondZoneRead read;
    if (!game.second) return read;
    const Result<std::vector<std::int64_t>> typed = ParseNumberSet(text, field);
    if (!typed) {
        read.state = State::kUnreadable;
        read.message = typed.Message();
        return read;
    }
    Result<std::vector<std::int32_t>> picks = SecondPicks(game, *typed);
    if (!picks) {
        // A set that parses to nothing is kEmpty rather than kRefused, and keeps SecondPicks'
        // message.
        read.state = typed->empty() ? State::kEmpty : State::kRefused;
        read.message = picks.Message();
        return read;
    }
    read.state = State::kPicked;
    read.picks = std::move(*picks);
    return read;
}

PlanModel::PlanModel(std::string secondField) : secondField_(std::move(secondField)) {
    // Versions start at 1 so that a stamp's 0 can mean an input it did not read.
    versions_.versions.fill(1);
}

void PlanModel::Changed(PlanInput input) { ++versions_.versions[static_cast<std::size_t>(input)]; }

void PlanModel::SetGame(std::optional<Game> game) {
    chosen_ = std::move(game);
    // played_ depends on both the game and its choices, so it is rebuilt here and in SetChoices.
    played_ = chosen_ ? std::optional<Game>(AsPlayed(*chosen_, choices_)) : std::nullopt;
    Changed(PlanInput::kGame);
}

void PlanModel::SetChoices(const PlayChoices& choices) {
    choices_ = choices;
    played_ = chosen_ ? std::optional<Game>(AsPlayed(*chosen_, choices_)) : std::nullopt;
    Changed(PlanInput::kChoices);
}

void PlanModel::SetSecondText(std::string text) {
    secondText_ = std::move(text);
    Changed(PlanInput::kSecond);
}

void PlanModel::SetLines(std::shared_ptr<const RunRecord> lines) {
    // A job that was already handed out keeps its own pointer to the old record; replacing it here
    // only bumps the version that job's stamp read.
    lines_ = std::move(lines);
    Changed(PlanInput::kLines);
}

void PlanModel::SetHistory(std::shared_ptr<const DrawHistory> history) {
    history_ = std::move(history);
    Changed(PlanInput::kHistory);
}

void PlanModel::SetRun(std::shared_ptr<const RunRecord> run) {
    run_ = std::move(run);
    Changed(PlanInput::kRun);
}

void PlanModel::SaveGameTo(Plan& plan) const {
    plan.game = chosen_ ? chosen_->name : std::string();
    plan.second = secondText_;
    // The big-pool and 追加 choices are written only for a game that offers them; otherwise the
    // plan's fields keep what they held.
    if (chosen_ && !chosen_->bigPool.empty()) plan.bigPool = choices_.bigPool;
    if (chosen_ && chosen_->addOnFen > 0) plan.addOn = choices_.addOn;
}

std::string PlanModel::ChoicesText() const {
    return chosen_ ? PlayChoicesText(*chosen_, choices_) : std::string();
}

SecondZoneRead PlanModel::SecondZone() const {
    return played_ ? ReadSecondZone(*played_, secondText_, secondField_) : SecondZoneRead{};
}

// Inputs not listed stay 0, so IsCurrent ignores them.
InputStamp PlanModel::Now(std::initializer_list<PlanInput> read) const {
    InputStamp stamp;
    for (const PlanInput input : read) {
        const auto at = static_cast<std::size_t>(input);
        stamp.versions[at] = versions_.versions[at];
    }
    return stamp;
}

bool PlanModel::IsCurrent(const InputStamp& from) const {
    for (std::size_t at = 0; at < kPlanInputCount; ++at) {
        if (from.versions[at] != 0 && from.versions[at] != versions_.versions[at]) return false;
    }
    return true;
}

// Stops at the first thing that blocks pricing. A mismatch leaves the second zone and cost unset,
// and an unready second zone leaves the cost unset. tooManyToCount is set only once there is a
// cost.
std::optional<GamePricing> PlanModel::Pricing() const {
    if (!played_ || !lines_) return std::nullopt;
    GamePricing pricing;
    pricing.from =
        Now({PlanInput::kGame, PlanInput::kChoices, PlanInput::kSecond, PlanInput::kLines});
    pricing.mismatch = GameMismatchOf(*played_, *lines_);
    if (!pricing.mismatch.empty()) return pricing;
    pricing.second = SecondZone();
    if (!pricing.second.Ready()) return pricing;
    pricing.cost = CostOf(*played_, lines_->foundCount, pricing.second.picks.size());
    pricing.tooManyToCount = TooManyLinesToCount();
    return pricing;
}

std::optional<PlanModel::FiguresJob> PlanModel::CountFigures(bool prizes, bool odds) const {
    const std::optional<GamePricing> pricing = Pricing();
    if (!pricing || !pricing->Countable()) return std::nullopt;
    // The stamp reads the history even when prizes is false, so a new history also makes such
    // figures stale.
    const InputStamp from = Now({PlanInput::kGame, PlanInput::kChoices, PlanInput::kSecond,
                                 PlanInput::kLines, PlanInput::kHistory});
    // The job copies the played game and the picks and shares the record pointers, so later
    // setters cannot change what it counts.
    return [game = *played_, picks = pricing->second.picks, lines = lines_,
            history = prizes ? history_ : nullptr, odds,
            from](const ProgressCheck& progress) -> Outcome<StampedFigures> {
        // The record's lines are first gathered into rows, one line's count of numbers after
        // another, the layout CountGameFigures takes.
        Outcome<std::vector<std::int32_t>> rows = GatherSurvivors(*lines, progress);
        if (rows.WasCancelled()) return Cancelled{};
        if (!rows) return Failure{rows.Message()};
        Outcome<GameFigures> counted =
            CountGameFigures(game, *rows, picks, {history.get(), odds}, progress);
        if (counted.WasCancelled()) return Cancelled{};
        if (!counted) return Failure{counted.Message()};
        return StampedFigures{std::move(*counted), from};
    };
}

bool PlanModel::TooManyLinesToCount() const { return lines_ && TooManyForHits(*lines_); }

std::optional<PlanModel::HitsJob> PlanModel::CountHits() const {
    // Gives no job, rather than a slow count, when the lines are too many.
    if (!lines_ || !history_ || TooManyLinesToCount()) return std::nullopt;
    const InputStamp from = Now({PlanInput::kLines, PlanInput::kHistory});
    return [lines = lines_, history = history_,
            from](const ProgressCheck& progress) -> Outcome<StampedHits> {
        Outcome<HitDistribution> counted =
            CountHitsOf(history->draws, *lines, lines->lineSize, progress);
        if (counted.WasCancelled()) return Cancelled{};
        if (!counted) return Failure{counted.Message()};
        return StampedHits{std::move(*counted), from};
    };
}

bool PlanModel::DrawsCompare() const {
    return run_ && history_ && DrawsCompareWithLines(*history_, run_->lineSize);
}

std::optional<StampedStages> PlanModel::Stages() const {
    if (!DrawsCompare()) return std::nullopt;
    // Worked out at once rather than as a job; none where BackTestDraws gives none.
    std::optional<BackTest> stages = BackTestDraws(history_->draws, *run_);
    if (!stages) return std::nullopt;
    return StampedStages{*stages, Now({PlanInput::kRun, PlanInput::kHistory})};
}

std::optional<PlanModel::LiftsJob> PlanModel::CountLifts() const {
    if (!DrawsCompare()) return std::nullopt;
    // everyLine is none without a played game, or where its draw is not one line of the run's
    // size; that is why the stamp below reads the game.
    const std::optional<std::uint64_t> everyLine =
        played_ ? EveryLineOf(*played_, run_->lineSize) : std::nullopt;
    const InputStamp from = Now({PlanInput::kRun, PlanInput::kHistory, PlanInput::kGame});
    return [run = run_, history = history_, everyLine,
            from](const ProgressCheck& progress) -> Outcome<StampedLifts> {
        Outcome<std::vector<NamedLift>> counted =
            LiftsOf(*run, run->foundCount, history->draws, everyLine, progress);
        if (counted.WasCancelled()) return Cancelled{};
        if (!counted) return Failure{counted.Message()};
        return StampedLifts{std::move(*counted), from};
    };
}

}  // namespace xuanhao
