#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "game_plan/plan_model.h"
#include "history/draw_history.h"
#include "run/run_record.h"

class QLabel;
class QWidget;

namespace xuanhao {

class ConditionsPanel;
class HistoryView;
class JobStrip;

// The draw history of the results window (历史…): reading it on a background
// job, the line that says what each stage would have kept of it, each
// condition's count of draws in the conditions panel with the quick sets,
// the 走势图, and how the lines shown would have matched the draws. Its
// widgets are placed by the window.
class HistoryPanel : public QObject {
    Q_OBJECT
  public:
    // `setting` tells what the conditions read beside their texts.
    // The draws read are the plan's history; its lines in hand are matched against them.
    HistoryPanel(QWidget* window, PlanModel& plan, ConditionsPanel* conditions,
                 std::function<Result<ConditionSetting>()> setting);

    // Asks for a file and reads it.
    void AskForFile();
    void Load(const QString& path);
    // The file the draws shown were read from; empty when none or not from a file.
    QString LoadedPath() const { return path_; }
    void LoadBytes(const QByteArray& bytes, const QString& name);
    // Reads the draws the clipboard holds: a table copied from a lottery
    // site's page (its HTML, or text with tabs), as a file is read.
    void PasteFromClipboard();
    // Asks for the latest draw (录入开奖) and adds it.
    void AskForDraw();
    // Adds a draw the player typed (期号 and numbers) to the history shown,
    // once checked against the game and the history and confirmed: to its
    // file in the file's own layout (written whole or not at all), or to the
    // pasted text. False, with a message, when it is refused or not confirmed.
    bool AddDraw(const QString& typed);
    bool Reading() const;

    // How a game draws (its pools and zones), or none: as the run's lines.
    // A history read already is read again so; a file (or text) refused last
    // is read again instead, as it may hold draws of this game.
    void SetDrawShape(std::optional<DrawShape> shape);
    // The order of a file whose draws carry neither 期号 nor dates; a
    // history read in the file's order is read again so.
    void SetFileOrder(FileOrder order);
    FileOrder Order() const { return order_ == FileOrder::kNewestFirst ? order_ : FileOrder::kOldestFirst; }
    // The run whose texts the figures test; its conditions are those typed.
    void SetRun(std::shared_ptr<const RunRecord> run) { run_ = std::move(run); }
    // The plan's game changed: the candidates' 提升 is of every line of a game that draws the run's
    // lines.
    void GameChanged();
    // The history's figures for the texts and conditions as they are now.
    void ShowFigures();
    // 上期号码, 热号 and 冷号 of the draws the 走势图 shows.
    void ShowQuickSets();
    // Whether the plan's lines in hand are a wheel's (or survivors), as the hits line names them.
    void SetLinesAreWheel(bool wheel);
    // How the lines would have matched the draws, counted anew.
    void CountHits();

    // The draws read last; none before a history is read.
    std::shared_ptr<const DrawHistory> Draws() const { return plan_.History(); }

    HistoryView* View() const { return view_; }
    QLabel* Funnel() const { return funnel_; }
    JobStrip* HitsStrip() const { return hits_; }
    JobStrip* ReadingStrip() const { return reading_; }
    // What each stage and condition is worth by the history (提升), counted on a background job.
    JobStrip* LiftStrip() const { return lift_; }

  signals:
    // A history was read.
    void Loaded();

  private:
    using Reader = std::function<Outcome<DrawHistory>(const DrawShape& shape, const HistoryOptions& options,
                                                      const std::string& name, const ProgressCheck& progress)>;
    void LoadWith(const Reader& read, const QString& name);
    // Reads the draws shown again (their file, or their text), as the shape and order now say.
    void ReadAgain();
    // Counts each stage's and condition's 提升 for the run with these conditions.
    void CountLifts();

    QWidget* window_;
    PlanModel& plan_;
    ConditionsPanel* conditions_;
    std::function<Result<ConditionSetting>()> setting_;
    HistoryView* view_;
    QLabel* funnel_;
    JobStrip* hits_;
    JobStrip* reading_;
    JobStrip* lift_;
    std::shared_ptr<const RunRecord> run_;
    bool wheel_ = false;
    QString path_;         // the file of the draws shown
    QString readingPath_;  // the file being read
    QByteArray bytes_, readingBytes_;  // the text of the draws shown, and being read, where no file holds it
    QString bytesName_, readingBytesName_;
    std::shared_ptr<std::atomic<bool>> readingRefused_;  // whether the last read was refused (not cancelled)
    std::optional<DrawShape> shape_;  // a game's draw, or none
    FileOrder order_ = FileOrder::kAuto;
};

}  // namespace xuanhao
