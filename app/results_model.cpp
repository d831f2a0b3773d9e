/*
 * Serves a RunRecord's kept rows to a view. Column 0 shows the 1-based row number, and the other
 * columns show the row's numbers. Replacing the record or changing the two-digit choice resets the
 * model, so views read everything again.
 */
#include "app/results_model.h"

#include "app/grouped_text.h"

namespace xuanhao {

void ResultsModel::SetRecord(std::shared_ptr<const RunRecord> record) {
    beginResetModel();
    record_ = std::move(record);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !record_ ? 0 : static_cast<int>(record_->KeptCount());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    // There is one column more than lineSize, for the row number.
    return parent.isValid() || !record_ ? 0 : record_->lineSize + 1;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!record_ || !index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (index.column() == 0) return index.row() + 1;
    // keptRows is flat. With lineSize 6, row 2 and column 3 read index 2*6+2 = 14.
    const auto at =
        static_cast<std::size_t>(index.row()) * static_cast<std::size_t>(record_->lineSize) +
        static_cast<std::size_t>(index.column() - 1);
    return NumberShown(record_->keptRows[at], twoDigits_);
}

void ResultsModel::SetTwoDigits(bool twoDigits) {
    // An unchanged choice returns early and does not trigger a reset.
    if (twoDigits == twoDigits_) return;
    beginResetModel();
    twoDigits_ = twoDigits;
    endResetModel();
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("序号") : QStringLiteral("号码%1").arg(section);
}

}  // namespace xuanhao
