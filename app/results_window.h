#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "conditions/condition_text_parts.h"
#include "game_plan/plan_model.h"
#include "history/draw_history.h"
#include "output/survivors.h"
#include "plan/plan.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace xuanhao {

class ConditionsPanel;
class GamePanel;
class HistoryPanel;
class HistoryView;
class JobStrip;
class NarrowingSection;
class ResultsModel;
class RowsExport;
class RowsTable;
class WheelPanel;

// The surviving combinations of the last run: a table of the kept rows, a note
// when more were found than kept, buttons to copy and to save them, and a line
// that says what the last copy or save did. It does not block the main window;
// Esc closes it.
class ResultsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ResultsWindow(QWidget* owner);

    void Show(std::shared_ptr<const RunRecord> record);

    // The text 复制 puts on the clipboard: the selected rows, or all rows when
    // none are selected, one per line, members separated by a space; with
    // `slip` as a betting slip writes them (the table's 按投注单格式复制).
    QString CopyText(bool slip = false) const;
    // Copies CopyText and says how many rows it holds (and, where the window
    // holds only the first rows of a larger result, that the copy does too).
    // Many rows are formatted on a background job, with a bar and 取消.
    void CopyToClipboard(bool slip = false);

    // Writes every row the table stands for to path (.csv as CSV, else as
    // text) on a background job, with a bar and 取消 in the line under the
    // table. A CSV of more rows than a spreadsheet's sheet holds, a file of
    // more than a few GB, and rows of conditions no longer on screen are
    // written only when the user goes on. A failure is shown in a box naming
    // the file; a cancel or a failure leaves an existing file as it was.
    // True when the save began.
    bool SaveTo(const QString& path);
    // Whether a save is under way.
    bool Busy() const;

    // Whether the main window's texts differ from those of the run shown: the
    // window then says so.
    void SetMainTextsChanged(bool changed);
    // The run shown, if any.
    const RunRecord* Run() const { return run_.get(); }

    QTableView* Table() const;
    QLabel* Status() const;
    // The line above the table: how many combinations each stage leaves.
    QLabel* Funnel() const;
    ConditionsPanel* Conditions() const { return panel_; }
    // Whether a count of the further conditions is under way.
    bool Counting() const;
    // Whether every count, also those cancelled, has ended its work.
    bool CountsIdle() const;

    // The panel 旋转矩阵: its wheels and checks show in the table.
    WheelPanel* Wheels() const { return wheel_; }
    // Back from a wheel or a check to the survivors.
    void ShowSurvivors();

    // A draw history (历史…), read from a file or from its bytes, on a
    // background job. Then the funnel shows under each stage how many draws
    // pass it, each condition how many it keeps alone, the 走势图 tab the
    // draws, and a line how the lines shown would have matched them.
    void LoadHistory(const QString& path);
    void LoadHistoryBytes(const QByteArray& bytes, const QString& name);
    // 录入开奖 with the text typed (历史… asks for it).
    bool AddDraw(const QString& typed);
    bool HistoryBusy() const;
    QLabel* HistoryFunnel() const;
    // 提升: what each stage and condition is worth by the history, on its own background job.
    JobStrip* LiftStrip() const;
    HistoryView* History() const;
    QLabel* Hits() const;
    bool HitsBusy() const;
    QTabWidget* Pages() const { return pages_; }
    // The page 奖金: a game, the lines' cost, prizes over the history and odds.
    GamePanel* Game() const { return game_; }

    // 方案: the button whose menu saves and opens plans, and the window's
    // part of a plan (the conditions with 容错 and 必须, 上期开奖, the wheel's
    // settings, the history file), read and set as if typed.
    QPushButton* PlanButton() const { return planButton_; }
    void AddPlanParts(Plan& plan) const;
    void ApplyPlanParts(const Plan& plan);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closing stops every work under way: a wheel, a check, a save, a count.
    void closeEvent(QCloseEvent* event) override;

  private:
    // The window's parts, built in turn by the constructor.
    void BuildTable();
    void BuildWheel();
    void LayOut();
    void FitColumns();
    // The window's title, with the cost of its count where a game is chosen.
    void SetTitle(const QString& title, const RunRecord* counted);
    // The lines the history's hits and the game's figures are of.
    void SetLinesShown(std::shared_ptr<const RunRecord> lines, bool wheel);
    // Shows new survivors: the table, and the wheel panel works on them.
    void ShowRecord(std::shared_ptr<const RunRecord> record);
    // Shows rows in the table, the title and the note.
    void ShowRows(std::shared_ptr<const RunRecord> record, const QString& unit);
    // Shows rows derived from the survivors (a wheel's lines in 注, rows a check missed in 组).
    void ShowDerived(std::shared_ptr<const RunRecord> rows, const QString& note,
                     const QString& title, const QString& unit);
    // The line above everything that says what the table does not follow.
    void ShowWarnings();

    std::shared_ptr<const RunRecord> run_;        // the run's own survivors
    bool hitsStopped_ = false;                    // closing stopped a count of hits
    bool placed_ = false;                         // opened once: placed where it was left
    QPushButton* planButton_ = nullptr;
    std::shared_ptr<const RunRecord> survivors_;  // those that pass the conditions
    // The game, the second zone, the lines shown and the history: what the
    // pages' figures are made from.
    PlanModel plan_{"第二区"};
    QLabel* note_;
    RowsTable* table_;
    RowsExport* export_;
    NarrowingSection* narrowing_;
    ConditionsPanel* panel_;
    WheelPanel* wheel_;
    QTabWidget* pages_;
    HistoryPanel* history_;
    QLabel* warning_;
    GamePanel* game_;
    std::shared_ptr<const RunRecord> shown_;  // what the table shows
    bool mainTextsChanged_ = false;
    QString title_;  // the title without a cost
};

}  // namespace xuanhao
