#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "conditions/condition_text_parts.h"
#include "conditions/conditions.h"
#include "history/draw_history.h"
#include "run/run_record.h"

class QLabel;
class QTimer;
class QWidget;

namespace xuanhao {

class ConditionsPanel;
class NarrowingCount;

// The further conditions of the results window (更多条件): the panel where
// they are typed, their count on a background job once typing pauses (a
// newer count supersedes an older), the line that says how many rows each
// stage leaves, and what the table follows while the conditions as typed are
// not valid. Its widgets are placed by the window.
class NarrowingSection : public QObject {
    Q_OBJECT
  public:
    explicit NarrowingSection(QWidget* window);

    // A new run: its survivors are counted under the conditions as typed.
    void SetRun(std::shared_ptr<const RunRecord> run);
    // The draw history's latest draw, the last draw of the conditions on it
    // unless one is typed; none without a history.
    void SetLatestDraw(std::optional<Draw> latest);
    // The largest number of the game chosen (none without one): zones and
    // halves are cut from the game's numbers then.
    void SetGameLargest(std::optional<std::int32_t> largest);
    // What the conditions read beside their texts, as things are now.
    Result<ConditionSetting> Setting() const;

    ConditionsPanel* Panel() const { return panel_; }
    QLabel* Funnel() const { return funnel_; }
    // The window closed: a count under way or about to start stops, and
    // Resume starts it again.
    void Pause();
    void Resume();
    // Whether a count is under way or about to start.
    bool Counting() const;
    // Whether every count, also those cancelled, has ended its work.
    bool CountsIdle() const;
    // Whether the conditions as typed are not valid: the table then follows those before.
    bool Stale() const { return stale_; }
    // The conditions the table follows, in a few words.
    QString Applied() const { return Describe(appliedTexts_); }
    // Asks before rows of conditions no longer on screen are copied or saved
    // (`doing` says which); true to go on, at once while the conditions are valid.
    bool GoOnDespiteStale(const char* doing) const;

  signals:
    // The rows that pass the conditions were counted.
    void Narrowed(std::shared_ptr<const RunRecord> shown);
    // The conditions as typed are not valid: nothing was counted.
    void Invalid();

  private:
    // Counts the survivors that pass the conditions as typed, or says what is wrong with them.
    void Recount();
    // The conditions as typed, in a few words.
    static QString Describe(const ConditionTexts& texts);

    ConditionsPanel* panel_;
    QLabel* funnel_;
    NarrowingCount* count_;
    QTimer* recountSoon_;
    std::shared_ptr<const RunRecord> run_;
    std::optional<Draw> latest_;
    std::optional<std::int32_t> gameLargest_;
    bool stale_ = false;
    bool paused_ = false;
    ConditionTexts appliedTexts_;   // those the table follows
    ConditionTexts countingTexts_;  // those of the count under way
    Conditions countingConditions_;
};

}  // namespace xuanhao
