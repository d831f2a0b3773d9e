#include "app/trend_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

namespace xuanhao {

void TrendModel::SetHistory(std::shared_ptr<const DrawHistory> history,
                            const std::vector<std::int32_t>& candidates) {
    beginResetModel();
    history_ = std::move(history);
    stats_ = history_ ? StatsOfNumbers(history_->draws, candidates) : std::vector<NumberStats>{};
    std::vector<std::int32_t> values;
    for (const NumberStats& stats : stats_) values.push_back(stats.value);
    misses_ = history_ ? MissTable(history_->draws, values) : MissTable{};
    mostAppeared_ = 0;
    for (const NumberStats& stats : stats_) mostAppeared_ = std::max(mostAppeared_, stats.appeared);
    endResetModel();
}

int TrendModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !history_ ? 0 : DrawRows() + kSummaryRows;
}

int TrendModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !history_ ? 0 : static_cast<int>(stats_.size()) + 1;
}

QVariant TrendModel::data(const QModelIndex& index, int role) const {
    if (!history_ || !index.isValid()) return {};
    const int row = index.row();
    const int column = index.column() - 1;
    const bool summary = row >= DrawRows();
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (column < 0) {
        if (role != Qt::DisplayRole) return {};
        static const QString kNames[kSummaryRows] = {QStringLiteral("出现次数"), QStringLiteral("当前遗漏"),
                                                     QStringLiteral("最大遗漏")};
        if (summary) return kNames[row - DrawRows()];
        const std::string& label = history_->draws[static_cast<std::size_t>(row)].label;
        return label.empty() ? QStringLiteral("第 %1 期").arg(row + 1) : QString::fromStdString(label);
    }
    const NumberStats& stats = stats_[static_cast<std::size_t>(column)];
    if (summary) {
        const int which = row - DrawRows();
        if (role == Qt::DisplayRole) {
            return QVariant::fromValue<qulonglong>(which == kAppeared      ? stats.appeared
                                                   : which == kCurrentMiss ? stats.currentMiss
                                                                           : stats.longestMiss);
        }
        if (role == kShareRole && which == kAppeared)
            return mostAppeared_ > 0 ? static_cast<double>(stats.appeared) / static_cast<double>(mostAppeared_) : 0.0;
        if (role == Qt::BackgroundRole) return QBrush(QColor(0xF2, 0xF2, 0xF2));
        return {};
    }
    const std::uint32_t miss = misses_.At(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
    const bool drawn = miss == 0;
    switch (role) {
        case Qt::DisplayRole:
            return drawn ? QVariant(stats.value) : QVariant(miss);
        case kDrawnRole:
            return drawn;
        case Qt::ForegroundRole:
            return drawn ? QBrush(Qt::white) : QBrush(QColor(0xA0, 0xA0, 0xA0));
        case Qt::BackgroundRole:
            return drawn ? QBrush(QColor(0xC6, 0x28, 0x28)) : QVariant();
        case Qt::FontRole: {
            if (!drawn) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == 0) return QStringLiteral("期号");
    return stats_[static_cast<std::size_t>(section - 1)].value;
}

}  // namespace xuanhao
