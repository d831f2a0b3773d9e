/*
 * Turns the rows shown into text for the clipboard or a file, and reports each outcome on a
 * JobStrip under the table. SetShown records the record and its unit. CopiedRanges turns the
 * table's selection into sorted row ranges, and RowsText formats those rows through a RowWriter. A
 * copy of at most 100000 rows is made at once; a larger copy, and every save, runs as a strip job
 * with progress and cancel. A save first passes the stale-conditions check, then a question about
 * spreadsheet row limits for CSV, then a question about size. Each job captures its own copies of
 * the record and the settings.
 */
#include "app/rows_export.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "app/grouped_text.h"
#include "app/job_strip.h"
#include "app/remembered.h"
#include "app/results_model.h"
#include "convert/message_box.h"
#include "output/atomic_file.h"
#include "output/row_writer.h"
#include "output/survivors.h"

namespace xuanhao {

namespace {

// The rows a spreadsheet's sheet holds, the header among them.
constexpr std::uint64_t kSheetRows = 1048576;
// Saves larger than this are asked about first, with their size.
constexpr double kAskAboveBytes = 4e9;

// The bytes a save of the rows would take, from the first rows shown.
double EstimatedBytes(const RunRecord& record, RowFormat format, const std::string& rowEnd, bool twoDigits) {
    // Up to 1000 kept rows are formatted, and their average length is scaled to foundCount. For
    // example, 1000 rows of 18000 bytes give 18 bytes a row. As CSV with 9999999 rows found, log10
    // of 10000000 adds 7, giving 25 bytes a row and about 2.5e8 bytes in all.
    constexpr std::size_t kSampleRows = 1000;
    const auto g = static_cast<std::size_t>(std::max(record.lineSize, 1));
    const std::size_t sample = std::min(record.KeptCount(), kSampleRows);
    if (sample == 0) return 0;
    std::string text;
    StringSink sink(text);
    RowWriter writer(format, record.lineSize, sink, rowEnd, twoDigits);
    writer.Rows(std::span(record.keptRows).subspan(0, sample * g));
    writer.Flush();
    // CSV row numbers grow longer than the sample's: a digit more per row at most.
    const double perRow =
        static_cast<double>(text.size()) / static_cast<double>(sample) +
        (format == RowFormat::kCsv ? std::log10(static_cast<double>(record.foundCount) + 1) : 0);
    return perRow * static_cast<double>(record.foundCount);
}

// Copies of more rows than this are made on a background job.
constexpr std::uint64_t kQuickCopyRows = 100000;

}  // namespace

// The strip is parented to the window, so it lives and dies with the window.
RowsExport::RowsExport(QWidget* window, QTableView* table, const ResultsModel* model)
    : QObject(window),
      window_(window),
      table_(table),
      model_(model),
      strip_(new JobStrip(QStringLiteral("结果"), window)) {}

void RowsExport::SetShown(std::shared_ptr<const RunRecord> record, const QString& unit) {
    unit_ = unit;
    // The unit is kept even for the same rows, but the last message is cleared only when new rows
    // arrive.
    if (record == shown_) return;  // the same rows: what the user was told stays
    strip_->Say(QString());
    shown_ = std::move(record);
}

std::vector<std::pair<int, int>> RowsExport::CopiedRanges() const {
    // The selected rows, from the selection's ranges (not its cells: a million
    // selected rows hold millions of cells); all rows when none are selected.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : table_->selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    // An empty model gives no ranges, and so an empty text. The sort by top lets RowsText skip
    // overlapping rows.
    if (ranges.empty() && model_->rowCount() > 0) ranges.emplace_back(0, model_->rowCount() - 1);
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

std::string RowsExport::RowsText(const RunRecord& record, const std::vector<std::pair<int, int>>& ranges,
                                 const ProgressCheck& progress, bool slip, const std::string& secondZone,
                                 bool twoDigits) {
    std::string text;
    StringSink sink(text);
    RowWriter writer(slip ? RowFormat::kSlip : RowFormat::kSpaced, record.lineSize, sink,
                     slip ? secondZone : std::string(), twoDigits);
    const auto lineSize = static_cast<std::size_t>(record.lineSize);
    std::uint64_t total = 0, done = 0;
    for (const auto& [top, bottom] : ranges) total += static_cast<std::uint64_t>(bottom - top + 1);
    // With ranges (0,9) and (5,14), the second starts at max(5,10)=10, so 15 rows are written in
    // all.
    int next = 0;  // rows before it are written: overlapping ranges count once
    for (const auto& [top, bottom] : ranges) {
        for (int row = std::max(top, next); row <= bottom; ++row) {
            writer.Row(record.keptRows.data() + static_cast<std::size_t>(row) * lineSize);
            // Progress is checked every 65536 rows. A false from the check cancels the job and
            // returns an empty text.
            if (++done % 65536 == 0 && progress &&
                !progress(static_cast<double>(done) / static_cast<double>(total), done))
                return {};
        }
        next = std::max(next, bottom + 1);
    }
    writer.Flush();
    return text;
}

// Formats the table's own record at once, with no progress and no stale check.
QString RowsExport::CopyText(bool slip) const {
    const RunRecord* record = model_->Record();
    if (record == nullptr) return {};
    return QString::fromStdString(RowsText(*record, CopiedRanges(), {}, slip, slipSecondZone_, twoDigits_));
}

void RowsExport::CopyToClipboard(bool slip) {
    const std::shared_ptr<const RunRecord> record = shown_;
    // A copy is refused without a word while the strip has a job running.
    if (!record || strip_->Busy()) return;
    if (goOnDespiteStale_ && !goOnDespiteStale_("复制")) {
        strip_->Say(QStringLiteral("未复制"));
        return;
    }
    const std::vector<std::pair<int, int>> ranges = CopiedRanges();
    std::uint64_t rows = 0;
    for (const auto& [top, bottom] : ranges) rows += static_cast<std::uint64_t>(bottom - top + 1);
    // With no selection, the copy is of every row kept. The message then says so when the run
    // found more rows than it kept.
    const bool allShown = !table_->selectionModel()->hasSelection();
    const QString unit = unit_;
    const auto finish = [this, record, allShown, unit](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        // The rows reported are counted as the newlines in the text.
        const auto copied = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
        if (allShown && record->KeptCount() < record->foundCount) {
            strip_->Say(
                QStringLiteral("已复制 %1 %3（仅为显示的前 %1 %3，共 %2 %3；全部请用 保存…）")
                    .arg(Grouped(copied), Grouped(record->foundCount), unit));
        } else {
            strip_->Say(QStringLiteral("已复制 %1 %2").arg(Grouped(copied), unit));
        }
    };
    // Captured by value, so changing the settings during a background copy leaves that copy as it
    // began.
    const std::string secondZone = slipSecondZone_;
    const bool twoDigits = twoDigits_;
    if (rows <= kQuickCopyRows) {
        finish(RowsText(*record, ranges, {}, slip, secondZone, twoDigits));
        return;
    }
    // Many rows are formatted on a background job; the clipboard takes them at the end.
    auto text = std::make_shared<std::string>();
    strip_->Run(
        QStringLiteral("正在复制"), QStringLiteral("已复制 %1 ") + unit,
        [record, ranges, text, slip, secondZone, twoDigits](const ProgressCheck& progress) -> Outcome<void> {
            *text = RowsText(*record, ranges, progress, slip, secondZone, twoDigits);
            return {};
        },
        [text, finish] { finish(*text); }, QStringLiteral("复制"), QStringLiteral("已取消复制"));
}

bool RowsExport::SaveTo(const QString& path, bool slip) {
    const std::shared_ptr<const RunRecord> record = shown_;
    if (!record || strip_->Busy()) return false;
    // A .csv path, in any case, makes a CSV even when slip is asked for. The slip's second zone
    // goes only to slip rows.
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const QString name = QFileInfo(path).fileName();
    const RowFormat format = csv ? RowFormat::kCsv : slip ? RowFormat::kSlip : RowFormat::kSpaced;
    const std::string rowEnd = format == RowFormat::kSlip ? slipSecondZone_ : std::string();
    const auto decline = [this, &name] {
        strip_->Say(QStringLiteral("未保存 %1").arg(name));
        return false;
    };
    if (goOnDespiteStale_ && !goOnDespiteStale_("保存")) return decline();
    // The header takes one sheet row. So 1048575 rows pass, while 1048576 rows make the user
    // confirm first.
    if (csv && record->foundCount + 1 > kSheetRows &&
        !AskToGoOn("保存为 CSV", QStringLiteral("共 %1 %2，超过电子表格一张工作表可容纳的 %3 行，"
                                                "表格软件打开时将只显示前面的行。仍要保存吗？")
                                     .arg(Grouped(record->foundCount), unit_, Grouped(kSheetRows))
                                     .toStdString())) {
        return decline();
    }
    const double bytes = EstimatedBytes(*record, format, rowEnd, twoDigits_);
    if (bytes > kAskAboveBytes &&
        !AskToGoOn("保存", QStringLiteral("共 %1 %2，文件约有 %3 GB。仍要保存吗？")
                               .arg(Grouped(record->foundCount), unit_)
                               .arg(bytes / 1e9, 0, 'f', 1)
                               .toStdString())) {
        return decline();
    }
    // Whether the file was already there decides what a cancel reports.
    const bool existed = QFileInfo::exists(path);
    const QString unit = unit_;
    const std::string target = path.toStdString();
    strip_->Run(
        QStringLiteral("正在保存 %1").arg(name), QStringLiteral("已写出 %1 ") + unit,
        [record, target, format, rowEnd, twoDigits = twoDigits_](const ProgressCheck& progress) {
            return SaveSurvivors(target, format, *record, progress, rowEnd, twoDigits);
        },
        [this, record, path, unit] {
            strip_->Say(
                QStringLiteral("已保存 %1 %2到 %3").arg(Grouped(record->foundCount), unit, path));
        },
        QStringLiteral("保存失败"),
        existed ? QStringLiteral("已取消保存，%1 未改动").arg(name)
                : QStringLiteral("已取消保存，没有写入任何文件"));
    // True means the job began, not that the file is written.
    return true;
}

bool RowsExport::Busy() const { return strip_->Busy(); }

// Two filters both use *.txt, so the slip format is told apart by the filter's name. An empty path
// means the dialog was cancelled.
void RowsExport::AskWhereToSave() {
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        window_, QStringLiteral("保存结果"), LastFolder(QStringLiteral("保存")) + QStringLiteral("/结果.txt"),
        QStringLiteral("文本文件 (*.txt);;CSV 文件 (*.csv);;投注单格式 (*.txt)"), &filter);
    if (path.isEmpty()) return;
    RememberFolder(QStringLiteral("保存"), path);
    QString target = path;
    // A name typed without a suffix gets .csv from the CSV filter and .txt otherwise.
    if (QFileInfo(target).suffix().isEmpty())
        target += filter.contains(QStringLiteral("csv")) ? ".csv" : ".txt";
    SaveTo(target, filter.startsWith(QStringLiteral("投注单")));
}

}  // namespace xuanhao
