#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <vector>

#include "conditions/condition.h"
#include "history/draw_history.h"
#include "history/number_stats.h"

namespace xuanhao {

// The 走势图 as two tables on the same columns: a column for each number
// among the candidates and the draws, then each draw's 和值, 跨度, 奇偶比
// and the ratios of the conditions that have one (大小比, 012路比…).
//
// TrendModel: a row for each draw shown, oldest at the top, headed by its
// label: the number itself where the draw held it (marked), else how many
// draws it has been missing (遗漏, counted over the whole history). TrendSummary:
// the statistics players read under such a chart, over the same draws
// (see StatsOfNumbers): 出现次数 (with a bar), 平均遗漏, 最大遗漏, 最大连出
// and 当前遗漏.
class TrendModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TrendModel(QObject* parent) : QAbstractTableModel(parent) {}

    // Numbers shown as 03 rather than 3.
    void SetTwoDigits(bool twoDigits);
    // The latest `shown` draws of a history (all of it where it holds no
    // more), their misses counted over the whole history, and what the
    // conditions' ratios read beside them.
    void SetDraws(const std::vector<Draw>& history, std::size_t shown, const std::vector<std::int32_t>& candidates,
                  const ConditionSetting& setting);

    // Role: whether the draw of the row held the column's number.
    static constexpr int kDrawnRole = Qt::UserRole + 2;

    const std::vector<Draw>& Draws() const { return draws_; }
    const std::vector<NumberStats>& Stats() const { return stats_; }
    int NumberColumns() const { return static_cast<int>(stats_.size()); }
    const QStringList& FigureHeadings() const { return figureHeadings_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    bool twoDigits_ = false;
    std::vector<Draw> draws_;
    std::vector<NumberStats> stats_;  // by number column
    MissTable misses_;
    QStringList figureHeadings_;
    std::vector<QStringList> figures_;  // by draw: the figure columns' texts
};

class TrendSummary : public QAbstractTableModel {
    Q_OBJECT
  public:
    TrendSummary(QObject* parent, const TrendModel& chart);

    enum Row { kAppeared, kAverageMiss, kLongestMiss, kLongestRun, kCurrentMiss, kRows };
    // Role of a cell's share of the most appearances (for the bar of 出现次数).
    static constexpr int kShareRole = Qt::UserRole + 1;

    // The chart's draws changed.
    void Update();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const TrendModel& chart_;
    std::uint64_t mostAppeared_ = 0;
};

}  // namespace xuanhao
