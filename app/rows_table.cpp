/*
 * Shows a run's rows in a read-only table view over the ResultsModel it creates, one whole row
 * selected at a time, with fixed row heights. FitColumns measures a least width for the row-number
 * column and for each member column from the font, the headings and the record's kept values, and
 * stores the member widths. SpreadColumns then shares the viewport's spare room among the member
 * columns. The viewport's resize events call SpreadColumns again through the event filter, so the
 * columns refill the view whenever it changes size. The event override turns Ctrl+C into
 * CopyRequested.
 */
#include "app/rows_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "app/results_model.h"

namespace xuanhao {

RowsTable::RowsTable(QWidget* parent) : QTableView(parent), model_(new ResultsModel(this)) {
    setModel(model_);
    setAccessibleName(QStringLiteral("结果表格"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->installEventFilter(this);  // its resizes spread the columns
    setTabKeyNavigation(false);            // Tab leaves the table
}

void RowsTable::SetRecord(std::shared_ptr<const RunRecord> record) {
    model_->SetRecord(std::move(record));
}

int RowsTable::FitColumns() {
    const RunRecord* record = model_->Record();
    // With no record there is nothing to measure: 0 is returned, and memberWidths_ and the column
    // widths stay as they were.
    if (record == nullptr) return 0;
    const QFontMetrics metrics = fontMetrics();
    const QFontMetrics headerMetrics = horizontalHeader()->fontMetrics();
    constexpr int kPadding = 16;
    // Row numbers of up to nine digits.
    const int numberWidth = std::max(metrics.horizontalAdvance(QStringLiteral("888888888")),
                                     headerMetrics.horizontalAdvance(QStringLiteral("序号")));
    setColumnWidth(0, numberWidth + kPadding);
    // Member columns are at least two digits wide, and only the least and greatest kept values are
    // measured to widen them.
    int memberText = metrics.horizontalAdvance(QStringLiteral("88"));
    if (!record->keptRows.empty()) {
        const auto [least, greatest] =
            std::minmax_element(record->keptRows.begin(), record->keptRows.end());
        memberText = std::max({memberText, metrics.horizontalAdvance(QString::number(*least)),
                               metrics.horizontalAdvance(QString::number(*greatest))});
    }
    int tableWidth = numberWidth + kPadding;
    memberWidths_.clear();
    // One least width per member of a line: the wider of the member text and its heading 号码c, plus
    // padding; lineSize 5 gives five entries for columns 1 to 5.
    for (int c = 1; c <= record->lineSize; ++c) {
        const int width =
            std::max(memberText, headerMetrics.horizontalAdvance(QStringLiteral("号码%1").arg(c))) +
            kPadding;
        memberWidths_.push_back(width);
        tableWidth += width;
    }
    SpreadColumns();
    // The sum of the least widths, without the spare room SpreadColumns adds.
    return tableWidth;
}

void RowsTable::SpreadColumns() {
    // The member columns share the room the table has beyond their least widths.
    int least = columnWidth(0);
    for (const int width : memberWidths_) least += width;
    // Worked example: a viewport of 500 with least widths summing to 460 and 3 member columns
    // gives spare 40; each column gets 13 and the first gets 1 more (14, 13, 13), so all 40 are
    // used.
    const int spare = std::max(0, viewport()->width() - least);
    // With no member widths yet the loop body never runs, so spare is never divided by zero.
    const auto members = static_cast<int>(memberWidths_.size());
    for (int c = 0; c < members; ++c) {
        setColumnWidth(c + 1, memberWidths_[static_cast<std::size_t>(c)] + spare / members +
                                  (c < spare % members ? 1 : 0));
    }
}

bool RowsTable::event(QEvent* event) {
    // Ctrl+C copies the selected rows, not the current cell.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) emit CopyRequested();
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

bool RowsTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::Resize) SpreadColumns();
    // The base class still gets the viewport's events after the columns are spread.
    return QTableView::eventFilter(watched, event);
}

void RowsTable::SetTwoDigits(bool twoDigits) { model_->SetTwoDigits(twoDigits); }

}  // namespace xuanhao
