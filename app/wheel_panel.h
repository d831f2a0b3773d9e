#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>
#include <memory>

#include "input/bounded_read.h"
#include "run/run_record.h"
#include "wheel/wheel_base.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace xuanhao {

class JobStrip;

// The panel 旋转矩阵: what the wheel covers (the survivors as narrowed, or
// every combination of the candidates), the guarantee 中 p 保 t (p only over
// every combination; over the survivors a row is a whole draw), the effort, and
// 计算, 继续优化 (on from the lines shown, one level of effort more), 检查…
// (a player's own lines against the same rows) and 显示全部 (back to the
// survivors). The work runs on a thread of its own with a bar and 取消; the
// window stays responsive. A change of the survivors stops it.
class WheelPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit WheelPanel(QWidget* parent);

    // The survivors a wheel covers, as shown; any wheel work under way stops.
    void SetSurvivors(std::shared_ptr<const RunRecord> survivors);
    // Whether the table shows a wheel (显示全部 then goes back, 继续优化 goes on from it).
    void SetWheelShown(bool shown);

    // 计算, 继续优化 and the check of lines in a text (as 检查… reads it from a file).
    void Compute();
    void ContinueOptimizing();
    void CheckLines(const QString& text, const QString& name);
    void Cancel();
    // The game chosen draws `drawSize` numbers (0: no game): where a draw is
    // larger than a line (快乐8), 中 p goes past the line, up to the numbers chosen.
    void SetGameDraw(std::int32_t drawSize);
    // The window is closing: work under way stops.
    void StopForClosing();
    bool Busy() const;

    QSpinBox* Guarantee() const { return guarantee_; }
    // 中 p, shown over every combination only.
    QSpinBox* Match() const { return match_; }
    // The panel's first input, for the window's focus order.
    QWidget* FirstField() const;
    QSpinBox* Effort() const { return effort_; }
    QComboBox* Base() const { return base_; }
    QLabel* Status() const;
    // How often the bar hears from the work (tests make it every time).
    void SetProgressInterval(int milliseconds);

  signals:
    // A wheel to show: its lines as a record of rows, the note above the table and the title.
    void WheelReady(std::shared_ptr<const RunRecord> lines, const QString& note,
                    const QString& title);
    // A check of lines: the rows they miss (the first of them, when many) and the note.
    void MissedRowsReady(std::shared_ptr<const RunRecord> missed, const QString& note,
                         const QString& title);
    void ShowAllClicked();
    // Work began or ended: the panel's inputs are off meanwhile.
    void BusyChanged(bool busy);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The ranges of 中 and 保 for the survivors' line and the game's draw.
    void FitMatch();
    void FitGuarantee();
    WheelBase ChosenBase() const;
    WheelGuarantee Chosen() const;
    void StartWheel(std::vector<std::int32_t> start);
    void AskForLinesFile();
    // Checks the lines that `read` gives, read on the work's thread.
    void CheckLinesFrom(const std::function<Outcome<std::string>(const ProgressCheck&)>& read, const QString& name);
    void SetBusy(bool busy);

    std::shared_ptr<const RunRecord> survivors_;
    std::shared_ptr<const RunRecord> shownWheel_;  // the lines of the last wheel computed
    WheelBase wheelBase_ = WheelBase::kSurvivors;  // what the status line's last wheel or check covered
    WheelBase workBase_ = WheelBase::kSurvivors;   // what the work under way covers
    bool wheelShown_ = false;
    std::int32_t gameDraw_ = 0;  // the game's draw size, 0 without a game
    QComboBox* base_;
    QSpinBox* match_;
    QSpinBox* guarantee_;
    QSpinBox* effort_;
    QPushButton* compute_;
    QPushButton* continue_;
    QPushButton* check_;
    QPushButton* showAll_;
    JobStrip* strip_;
};

}  // namespace xuanhao
