#include "app/trend_model.h"

#include "app/grouped_text.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "conditions/condition_kinds.h"
#include "conditions/row_measures.h"

namespace xuanhao {

namespace {

const QColor kSummaryGrey(0xF2, 0xF2, 0xF2);

}  // namespace

void TrendModel::SetDraws(const std::vector<Draw>& history, std::size_t shown,
                          const std::vector<std::int32_t>& candidates, const ConditionSetting& setting) {
    beginResetModel();
    const std::size_t firstShown = history.size() - std::min(shown, history.size());
    draws_.assign(history.begin() + static_cast<std::ptrdiff_t>(firstShown), history.end());
    stats_ = StatsOfNumbers(history, candidates, firstShown);
    std::vector<std::int32_t> values;
    for (const NumberStats& stats : stats_) values.push_back(stats.value);
    misses_ = MissTable(history, values, firstShown);
    // The figures of each draw: its sum, span and odd:even, then the ratios.
    figureHeadings_ = {QStringLiteral("和值"), QStringLiteral("跨度"), QStringLiteral("奇偶比")};
    std::vector<const ConditionKind*> ratios;
    for (const ConditionKind* kind : ConditionKinds()) {
        if (kind->ratio == nullptr) continue;
        ratios.push_back(kind);
        figureHeadings_ << QString::fromUtf8(kind->label.data(), static_cast<qsizetype>(kind->label.size()));
    }
    figures_.clear();
    for (const Draw& draw : draws_) {
        std::int64_t sum = 0;
        std::size_t odd = 0;
        for (const std::int32_t n : draw.numbers) {
            sum += n;
            odd += (static_cast<std::uint32_t>(n) & 1U) != 0 ? 1 : 0;
        }
        QStringList texts = {QString::number(sum), QString::number(SpanOf(draw.numbers)),
                             QStringLiteral("%1:%2").arg(odd).arg(draw.numbers.size() - odd)};
        for (const ConditionKind* kind : ratios) texts << QString::fromStdString(kind->ratio(draw.numbers, setting));
        figures_.push_back(std::move(texts));
    }
    endResetModel();
}

int TrendModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(draws_.size());
}

int TrendModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || draws_.empty() ? 0 : NumberColumns() + static_cast<int>(figureHeadings_.size());
}

QVariant TrendModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (column >= NumberColumns()) {
        if (role == Qt::DisplayRole) return figures_[row][column - NumberColumns()];
        if (role == Qt::BackgroundRole) return QBrush(kSummaryGrey);
        return {};
    }
    const NumberStats& stats = stats_[static_cast<std::size_t>(column)];
    const std::uint32_t miss = misses_.At(row, static_cast<std::size_t>(column));
    const bool drawn = miss == 0;
    switch (role) {
        case Qt::DisplayRole:
            return drawn ? NumberShown(stats.value, twoDigits_) : QVariant(miss);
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

void TrendModel::SetTwoDigits(bool twoDigits) {
    if (twoDigits == twoDigits_) return;
    beginResetModel();
    twoDigits_ = twoDigits;
    endResetModel();
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        const std::string& label = draws_[static_cast<std::size_t>(section)].label;
        return label.empty() ? QStringLiteral("第 %1 期").arg(section + 1) : QString::fromStdString(label);
    }
    if (section < NumberColumns()) return NumberShown(stats_[static_cast<std::size_t>(section)].value, twoDigits_);
    return figureHeadings_[section - NumberColumns()];
}

TrendSummary::TrendSummary(QObject* parent, const TrendModel& chart) : QAbstractTableModel(parent), chart_(chart) {}

void TrendSummary::Update() {
    beginResetModel();
    mostAppeared_ = 0;
    for (const NumberStats& stats : chart_.Stats()) mostAppeared_ = std::max(mostAppeared_, stats.appeared);
    endResetModel();
}

int TrendSummary::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || chart_.Draws().empty() ? 0 : kRows;
}

int TrendSummary::columnCount(const QModelIndex& parent) const { return chart_.columnCount(parent); }

QVariant TrendSummary::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    // 出现次数 has its bar behind it, not the grey.
    if (role == Qt::BackgroundRole) return index.row() == kAppeared ? QVariant() : QVariant(QBrush(kSummaryGrey));
    if (index.column() >= chart_.NumberColumns()) return {};
    const NumberStats& stats = chart_.Stats()[static_cast<std::size_t>(index.column())];
    const int which = index.row();
    if (role == Qt::DisplayRole) {
        switch (which) {
            case kAppeared: return QVariant::fromValue<qulonglong>(stats.appeared);
            case kAverageMiss: return QVariant::fromValue<qulonglong>(static_cast<qulonglong>(std::lround(stats.averageMiss)));
            case kLongestMiss: return QVariant::fromValue<qulonglong>(stats.longestMiss);
            case kLongestRun: return QVariant::fromValue<qulonglong>(stats.longestRun);
            default: return QVariant::fromValue<qulonglong>(stats.currentMiss);
        }
    }
    if (role == Qt::ToolTipRole && which == kAverageMiss) return QString::number(stats.averageMiss, 'f', 2);
    if (role == kShareRole && which == kAppeared)
        return mostAppeared_ > 0 ? static_cast<double>(stats.appeared) / static_cast<double>(mostAppeared_) : 0.0;
    return {};
}

QVariant TrendSummary::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) return chart_.headerData(section, orientation, role);
    if (role != Qt::DisplayRole) return {};
    static const QString kNames[kRows] = {QStringLiteral("出现次数"), QStringLiteral("平均遗漏"),
                                          QStringLiteral("最大遗漏"), QStringLiteral("最大连出"),
                                          QStringLiteral("当前遗漏")};
    return kNames[section];
}

}  // namespace xuanhao
