#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "conditions/condition.h"
#include "history/draw_history.h"

class QCheckBox;
class QComboBox;
class QImage;
class QPrinter;
class QLabel;
class QPushButton;
class QTableView;

namespace xuanhao {

class TrendModel;
class TrendSummary;

// The 走势图 of a draw history: a line that names the file and what was read
// of it; a choice of the draws shown (the last 30, 50 or 100, or all) and
// 另存为图片… and 打印…; the table of those draws (the newest in view), a column for
// each number as narrow as two digits need, then each draw's figures; and
// under it the statistics of the same draws. The draws' labels and the
// statistics stay in view while the chart scrolls either way.
class HistoryView : public QWidget {
    Q_OBJECT
  public:
    explicit HistoryView(QWidget* parent);

    void SetHistory(std::shared_ptr<const DrawHistory> history, const std::vector<std::int32_t>& candidates,
                    const QString& name, const ConditionSetting& setting = {});

    // The run's candidates and what the conditions read, where they changed
    // since the history was shown (a new run, a game chosen): its columns,
    // zones and ratios follow them.
    void SetInputs(const std::vector<std::int32_t>& candidates, const ConditionSetting& setting);

    // How many of the latest draws are shown (0: all), and the words for it (最近 30 期, 全部 300 期).
    void SetRange(int draws);
    int Range() const;
    QString RangeName() const;

    // The game chosen (empty: none), named in the picture's title.
    void SetGame(const QString& game);
    // The picture's title: the game, the 期号 of the draws shown, the day it is made.
    QString PictureTitle() const;
    // The chart as a picture: its title, the draws shown (up to the latest
    // 500), the statistics under them; written to a PNG file, whole or not at
    // all; printed, a page wide.
    QImage Picture() const;
    bool SavePicture(const QString& path);
    bool Print(QPrinter& printer) const;
    // The width that shows every number column without scrolling.
    int WidthWanted() const;

    QTableView* Chart() const { return chart_; }
    QTableView* Foot() const { return foot_; }
    TrendModel* Model() const { return model_; }
    TrendSummary* SummaryModel() const { return summaryModel_; }
    QLabel* Summary() const { return summary_; }
    QComboBox* RangeBox() const { return range_; }

  signals:
    // Other draws are shown: what is hot and cold follows.
    void RangeChanged();

  private:
    void ShowDraws();
    void AskWhereToSavePicture();
    void AskToPrint();
    void FitColumns(QTableView* table) const;
    void MatchHeaders();

    std::shared_ptr<const DrawHistory> history_;
    std::vector<std::int32_t> candidates_;
    ConditionSetting setting_;
    QLabel* summary_;
    QComboBox* range_;
    QPushButton* savePicture_;
    QPushButton* print_;
    QCheckBox* missBars_;
    QString game_;
    QTableView* chart_;
    QTableView* foot_;
    TrendModel* model_;
    TrendSummary* summaryModel_;
};

}  // namespace xuanhao
