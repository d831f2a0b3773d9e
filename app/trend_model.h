#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "conditions/condition.h"
#include "history/draw_history.h"
#include "history/number_stats.h"

namespace xuanhao {

// The 走势图 as two tables on the same columns: a column for each number
// among the candidates and the draws, then one for each second-zone number
// the draws hold (the blue ball, the 后区), then each draw's 和值, 跨度,
// 奇偶比 and the ratios of the conditions that have one (大小比, 012路比…).
// The main numbers are cut into thirds of 1..largest (as 区间比 cuts them),
// each third's last column marked; 热号 and 冷号 of the draws shown are marked
// too; 和值 and 跨度 carry where each draw's value lies among those shown, to
// draw their lines by.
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
    void SetDraws(const DrawList& history, std::size_t shown, const std::vector<std::int32_t>& candidates,
                  const ConditionSetting& setting);

    // Role: whether the draw of the row held the column's number.
    static constexpr int kDrawnRole = Qt::UserRole + 2;
    // Role of a number column: whether a zone ends with it (a separator follows).
    static constexpr int kZoneEndRole = Qt::UserRole + 3;
    // Role of a number column: 1 for a 热号, -1 for a 冷号, 0 otherwise.
    static constexpr int kHeatRole = Qt::UserRole + 4;
    // Role of a 和值 or 跨度 cell: where its value lies between the least and
    // the most of the column shown, 0 to 1 (none in other columns).
    static constexpr int kLineRole = Qt::UserRole + 5;
    // Role of a number cell the draw missed: its 遗漏 as a share of the most
    // the column shows, for 遗漏条 (none where drawn).
    static constexpr int kMissShareRole = Qt::UserRole + 6;

    const DrawList& Draws() const { return draws_; }
    // By number column: the main numbers', then the second zone's.
    const std::vector<NumberStats>& Stats() const { return stats_; }
    // The main numbers' alone (热号 and 冷号 are of them).
    std::span<const NumberStats> MainStats() const { return std::span(stats_).first(mainColumns_); }
    int NumberColumns() const { return static_cast<int>(stats_.size()); }
    // Whether a number column is of the second zone.
    bool SecondZone(int column) const { return column >= static_cast<int>(mainColumns_) && column < NumberColumns(); }
    const QStringList& FigureHeadings() const { return figureHeadings_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    bool twoDigits_ = false;
    DrawList draws_;
    std::vector<NumberStats> stats_;  // by number column
    std::size_t mainColumns_ = 0;     // the main numbers' columns, before the second zone's
    MissTable misses_, secondMisses_;
    std::vector<bool> zoneEnds_;      // by number column
    std::vector<int> heat_;           // by main number column
    std::vector<std::pair<double, double>> lineSpans_;  // 和值 and 跨度: least and most shown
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
