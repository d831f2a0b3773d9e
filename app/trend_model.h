#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "history/draw_history.h"
#include "history/number_stats.h"

namespace xuanhao {

// The 走势图 as a table: a row for each past draw, oldest at the top, its
// label, then a column for each number among the candidates and the draws:
// the number itself where the draw held it (marked), else how many draws it
// has been missing (遗漏). Three rows close the table: how often each number
// came (出现次数, with a bar), its 当前遗漏 and its 最大遗漏.
class TrendModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TrendModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetHistory(std::shared_ptr<const DrawHistory> history, const std::vector<std::int32_t>& candidates);

    // The summary rows, after the draws.
    enum Summary { kAppeared = 0, kCurrentMiss = 1, kLongestMiss = 2, kSummaryRows = 3 };
    // Role of a cell's share of the most appearances (for the bar of 出现次数).
    static constexpr int kShareRole = Qt::UserRole + 1;
    // Role: whether the draw of the row held the column's number.
    static constexpr int kDrawnRole = Qt::UserRole + 2;

    int DrawRows() const { return history_ ? static_cast<int>(history_->draws.size()) : 0; }
    const std::vector<NumberStats>& Stats() const { return stats_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    std::shared_ptr<const DrawHistory> history_;
    std::vector<NumberStats> stats_;                  // by column
    MissTable misses_;
    std::uint64_t mostAppeared_ = 0;
};

}  // namespace xuanhao
