#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "game/game.h"
#include "game_plan/plan_model.h"
#include "history/draw_history.h"
#include "run/run_record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace xuanhao {

class JobStrip;

// The player's game and the page 奖金 of the results window. The game is
// chosen on a row of its own that the window puts at its top (ChoiceRow):
// among those that ship, the player's own or a file, with the second-zone
// numbers each line is played with; under it a note says what to change
// where the run's groups cannot be the game's lines (FitNote). The page says
// what the lines shown cost, and on a background job what they would have
// won over the draw history and their exact odds, tier by tier.
class GamePanel : public QWidget {
    Q_OBJECT
  public:
    // The game, its choices and the second zone are set on `plan`; the lines
    // shown (survivors, a wheel's lines, rows a check missed) and the draws
    // read are set by the window, which then calls Recompute.
    GamePanel(QWidget* parent, PlanModel& plan);
    // The game by its name (empty: none), and the second-zone numbers, as if chosen and typed.
    bool ChooseGame(const QString& name);
    void SetSecondText(const QString& text);

    // How the game is played: the pool before the draw, 追加 (for a game that has them).
    PlayChoices Choices() const;
    void SetChoices(const PlayChoices& choices);

    const std::optional<Game>& Chosen() const { return plan_.Chosen(); }
    // What `lines` of `lineSize` cost as the chosen game is played ("42,890 元");
    // empty without a game, for lines of another size, or before the second
    // zone's numbers are picked.
    QString CostOf(std::uint64_t lines, std::int32_t lineSize) const;
    QString SecondText() const;
    // The second-zone numbers picked for the chosen game, ascending; empty
    // without a game that has a second zone or while the field cannot be read.
    std::vector<std::int32_t> SecondPicksTyped() const;
    QComboBox* Chooser() const { return chooser_; }
    QLineEdit* SecondField() const { return second_; }
    QCheckBox* BigPoolBox() const { return bigPool_; }
    QCheckBox* AddOnBox() const { return addOn_; }
    QLabel* Summary() const { return summary_; }
    QWidget* ChoiceRow() const { return choiceRow_; }
    QLabel* FitNote() const { return fitNote_; }
    QTableWidget* Tiers() const { return tiers_; }
    JobStrip* Strip() const { return strip_; }
    bool Busy() const;
    // Stops work under way (the window closes).
    void Stop();

    // The figures for the plan's inputs as they are now: the cost at once,
    // the prizes and odds on a background job, started at once or once the
    // player pauses typing.
    enum class Count : std::uint8_t { kAtOnce, kAfterPause };
    void Recompute(Count count = Count::kAtOnce);

  signals:
    // How the chosen game draws (0, 0 without a game): the history is read so.
    void DrawShapeChanged(std::int32_t drawSize, std::int32_t secondSize);
    // The game or its second-zone numbers changed: a count's cost may too.
    void CostChanged();

  private:
    void OnChosen(int index);
    void ChoicesChanged();
    void CountFigures();
    // The prizes and odds counted, after the cost.
    void ShowFigures(const QString& cost, const GameFigures& figures);
    void ShowTiers(const GameFigures& figures);

    QWidget* choiceRow_;
    QLabel* fitNote_;
    QComboBox* chooser_;
    QLineEdit* second_;
    QCheckBox* bigPool_;
    QCheckBox* addOn_;
    QLabel* summary_;
    QTableWidget* tiers_;
    QLabel* note_;
    JobStrip* strip_;
    QTimer* countSoon_;
    std::vector<Game> games_;  // as the chooser lists them
    PlanModel& plan_;  // the game, the second zone, the lines and the draws the figures come from
};

}  // namespace xuanhao
