/*
 * Provides two table models for a 走势图. TrendModel::SetDraws keeps the last `shown` draws and,
 * inside one model reset, builds everything the views read: per-number stats and miss tables from
 * the whole history and the first shown index, second-zone columns when a shown draw has a second
 * zone, zone ends, hot and cold marks, and each draw's figures. Its columns are the number columns
 * (main numbers first, then any second-zone ones), followed by the figure columns. Besides text
 * and colours, data answers custom roles (drawn, zone end, heat, miss share, line position) for a
 * painting delegate. TrendSummary reads the chart's stats and columns to give summary rows beneath
 * it. Its mostAppeared_ changes only in Update, so Update is called after each SetDraws.
 */
#include "app/trend_model.h"

#include "app/grouped_text.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/row_measures.h"

namespace xuanhao {

namespace {

// Grey behind the figure columns and every summary row except 出现次数.
const QColor kSummaryGrey(0xF2, 0xF2, 0xF2);

}  // namespace

void TrendModel::SetDraws(const DrawList& history, std::size_t shown,
                          const std::vector<std::int32_t>& candidates, const ConditionSetting& setting) {
    beginResetModel();
    // Index of the first draw shown: 120 draws with shown 30 gives 90; a shown beyond the
    // history's size gives 0, which shows every draw.
    const std::size_t firstShown = history.size() - std::min(shown, history.size());
    draws_ = DrawList();
    draws_.reserve(history.size() - firstShown);
    for (std::size_t d = firstShown; d < history.size(); ++d) draws_.push_back(history[d]);
    stats_ = StatsOfNumbers(history, candidates, firstShown);
    // Taken before the second-zone stats are appended, so stats_ entries from mainColumns_ onward
    // belong to the second zone.
    mainColumns_ = stats_.size();
    std::vector<std::int32_t> values;
    for (const NumberStats& stats : stats_) values.push_back(stats.value);
    misses_ = MissTable(history, values, firstShown);
    // The second zone's numbers, where the draws hold them: columns of their own.
    const bool second = std::any_of(draws_.begin(), draws_.end(), [](const DrawView d) { return !d.second.empty(); });
    // Cleared every time, so a history without second zones keeps no miss table from an earlier
    // call.
    secondMisses_ = MissTable();
    if (second) {
        const DrawList seconds = SecondZonesOf(history);
        const std::vector<NumberStats> secondStats = StatsOfNumbers(seconds, {}, firstShown);
        std::vector<std::int32_t> secondValues;
        secondValues.reserve(secondStats.size());
        for (const NumberStats& stats : secondStats) secondValues.push_back(stats.value);
        secondMisses_ = MissTable(seconds, secondValues, firstShown);
        stats_.insert(stats_.end(), secondStats.begin(), secondStats.end());
    }
    // Thirds of 1..largest (the game's, else the largest candidate), as 区间比 cuts them;
    // the main numbers end a zone too.
    zoneEnds_.assign(stats_.size(), false);
    for (std::size_t c = 0; c < mainColumns_; ++c) {
        const auto zone = [&](std::size_t at) {
            return setting.largest ? ZoneOf(stats_[at].value, *setting.largest, 3) : -1;
        };
        // The || stops at the last main column, so zone(c + 1) never reaches a second-zone entry.
        zoneEnds_[c] = c + 1 == mainColumns_ || zone(c) != zone(c + 1);
    }
    // 热号 and 冷号 of the draws shown, as many as a draw holds.
    heat_.assign(mainColumns_, 0);
    if (!draws_.empty()) {
        const QuickSets quick = QuickSetsOf(draws_, MainStats(), draws_.back().numbers.size());
        for (std::size_t c = 0; c < mainColumns_; ++c) {
            const std::int32_t value = stats_[c].value;
            if (std::binary_search(quick.hot.begin(), quick.hot.end(), value)) heat_[c] = 1;
            else if (std::binary_search(quick.cold.begin(), quick.cold.end(), value)) heat_[c] = -1;
        }
    }
    // The figures of each draw: its sum, span and odd:even, then the ratios.
    figureHeadings_ = {QStringLiteral("和值"), QStringLiteral("跨度"), QStringLiteral("奇偶比")};
    // Each condition kind with a ratio adds one heading here and one text to every draw's figures,
    // in the same order, so each figures_ row lines up with figureHeadings_.
    std::vector<const ConditionKind*> ratios;
    for (const ConditionKind* kind : ConditionKinds()) {
        if (kind->ratio == nullptr) continue;
        ratios.push_back(kind);
        figureHeadings_ << QString::fromUtf8(kind->label.data(), static_cast<qsizetype>(kind->label.size()));
    }
    figures_.clear();
    for (const DrawView draw : draws_) {
        std::int64_t sum = 0;
        std::size_t odd = 0;
        for (const std::int32_t n : draw.numbers) {
            sum += n;
            // The low bit decides odd; 03 08 11 20 27 gives sum 69 and 3:2.
            odd += (static_cast<std::uint32_t>(n) & 1U) != 0 ? 1 : 0;
        }
        QStringList texts = {QString::number(sum), QString::number(SpanOf(draw.numbers)),
                             QStringLiteral("%1:%2").arg(odd).arg(draw.numbers.size() - odd)};
        for (const ConditionKind* kind : ratios) texts << QString::fromStdString(kind->ratio(draw.numbers, setting));
        figures_.push_back(std::move(texts));
    }
    // 和值 and 跨度 (the first two figures): the least and the most shown, for their lines.
    lineSpans_.assign(2, {0.0, 0.0});
    for (std::size_t line = 0; line < 2 && !figures_.empty(); ++line) {
        double least = figures_[0][static_cast<int>(line)].toDouble(), most = least;
        for (const QStringList& texts : figures_) {
            least = std::min(least, texts[static_cast<int>(line)].toDouble());
            most = std::max(most, texts[static_cast<int>(line)].toDouble());
        }
        lineSpans_[line] = {least, most};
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
        const int figure = column - NumberColumns();
        if (role == Qt::DisplayRole) return figures_[row][figure];
        if (role == Qt::BackgroundRole) return QBrush(kSummaryGrey);
        if (role == kLineRole && figure < 2) {
            // 和值 and 跨度: where the value lies among those shown.
            const auto [least, most] = lineSpans_[static_cast<std::size_t>(figure)];
            const double value = figures_[row][figure].toDouble();
            // Worked example: a 和值 of 69 where the shown draws run from 40 to 100 gives 29 / 60 ≈
            // 0.48. When every shown value is equal, 0.5 is used and nothing is divided by zero.
            return most > least ? (value - least) / (most - least) : 0.5;
        }
        return {};
    }
    const auto at = static_cast<std::size_t>(column);
    const NumberStats& stats = stats_[at];
    const bool second = SecondZone(column);
    // Second-zone columns index their own miss table from 0, hence at - mainColumns_. A miss of 0
    // marks the number as drawn in that row.
    const std::uint32_t miss = second ? secondMisses_.At(row, at - mainColumns_) : misses_.At(row, at);
    const bool drawn = miss == 0;
    switch (role) {
        case Qt::DisplayRole:
            return drawn ? NumberShown(stats.value, twoDigits_) : QVariant(miss);
        case kDrawnRole:
            return drawn;
        case kZoneEndRole:
            return static_cast<bool>(zoneEnds_[at]);
        case kHeatRole:
            // heat_ covers only main columns, so second-zone columns never index it.
            return second ? 0 : heat_[at];
        case kMissShareRole:
            return drawn || stats.longestMiss == 0 ? QVariant()
                                                   : QVariant(static_cast<double>(miss) / static_cast<double>(stats.longestMiss));
        case Qt::ForegroundRole:
            return drawn ? QBrush(Qt::white) : QBrush(QColor(0xA0, 0xA0, 0xA0));
        case Qt::BackgroundRole:
            // Drawn: red, a second-zone number blue; else the 热号 and 冷号 lightly shaded.
            if (drawn) return QBrush(second ? QColor(0x15, 0x65, 0xC0) : QColor(0xC6, 0x28, 0x28));
            if (!second && heat_[at] != 0) return QBrush(heat_[at] > 0 ? QColor(0xFD, 0xEC, 0xEA) : QColor(0xE3, 0xF2, 0xFD));
            return {};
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
    // An unchanged value returns early and spares the views a reset.
    if (twoDigits == twoDigits_) return;
    beginResetModel();
    twoDigits_ = twoDigits;
    endResetModel();
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section < NumberColumns()) {
        // The second-zone test comes before heat_ is read, since heat_ has no second-zone entries.
        if (SecondZone(section)) return QStringLiteral("第二区");
        const int heat = heat_[static_cast<std::size_t>(section)];
        return heat > 0 ? QStringLiteral("热号：所显示的各期里开得最多") : heat < 0 ? QStringLiteral("冷号：遗漏最久") : QVariant();
    }
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        const std::string_view label = draws_[static_cast<std::size_t>(section)].label;
        // A draw without a label is named by its place among those shown, counting from 1.
        return label.empty() ? QStringLiteral("第 %1 期").arg(section + 1)
                             : QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    }
    if (section < NumberColumns()) return NumberShown(stats_[static_cast<std::size_t>(section)].value, twoDigits_);
    return figureHeadings_[section - NumberColumns()];
}

TrendSummary::TrendSummary(QObject* parent, const TrendModel& chart) : QAbstractTableModel(parent), chart_(chart) {}

// The most appearances over the chart's stats, second-zone columns included: the base of every
// 出现次数 bar share.
void TrendSummary::Update() {
    beginResetModel();
    mostAppeared_ = 0;
    for (const NumberStats& stats : chart_.Stats()) mostAppeared_ = std::max(mostAppeared_, stats.appeared);
    endResetModel();
}

int TrendSummary::rowCount(const QModelIndex& parent) const {
    // No rows while the chart shows no draws; otherwise one row per entry of kNames.
    return parent.isValid() || chart_.Draws().empty() ? 0 : kRows;
}

// Uses the chart's columns, so the summary lines up under it; figure columns get only alignment
// and grey.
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
            // The average miss is shown rounded, 4.6 as 5, and the tooltip gives it to two
            // decimals.
            case kAverageMiss: return QVariant::fromValue<qulonglong>(static_cast<qulonglong>(std::lround(stats.averageMiss)));
            case kLongestMiss: return QVariant::fromValue<qulonglong>(stats.longestMiss);
            case kLongestRun: return QVariant::fromValue<qulonglong>(stats.longestRun);
            // Any other row, the last one (当前遗漏), shows the current miss.
            default: return QVariant::fromValue<qulonglong>(stats.currentMiss);
        }
    }
    if (role == Qt::ToolTipRole && which == kAverageMiss) return QString::number(stats.averageMiss, 'f', 2);
    if (role == kShareRole && which == kAppeared)
        return mostAppeared_ > 0 ? static_cast<double>(stats.appeared) / static_cast<double>(mostAppeared_) : 0.0;
    return {};
}

QVariant TrendSummary::headerData(int section, Qt::Orientation orientation, int role) const {
    // Column headings and tooltips come from the chart, so both tables name their columns alike.
    if (orientation == Qt::Horizontal) return chart_.headerData(section, orientation, role);
    if (role != Qt::DisplayRole) return {};
    static const QString kNames[kRows] = {QStringLiteral("出现次数"), QStringLiteral("平均遗漏"),
                                          QStringLiteral("最大遗漏"), QStringLiteral("最大连出"),
                                          QStringLiteral("当前遗漏")};
    return kNames[section];
}

}  // namespace xuanhao
