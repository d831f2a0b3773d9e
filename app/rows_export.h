#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "convert/progress_check.h"
#include "run/run_record.h"

class QTableView;
class QWidget;

namespace xuanhao {

class JobStrip;
class ResultsModel;

// Copying and saving the rows a table shows, with the line under it that
// tells what the last copy or save did. Many rows are formatted or written on
// a background job, with a bar and 取消 in that line.
class RowsExport : public QObject {
    Q_OBJECT
  public:
    RowsExport(QWidget* window, QTableView* table, const ResultsModel* model);

    // What the table shows: the record its rows come from, counted in `unit`
    // (组 for combinations, 注 for a wheel's lines). New rows clear the line.
    void SetShown(std::shared_ptr<const RunRecord> record, const QString& unit);
    // Asked before a copy or a save ("复制", "保存"); false declines it.
    void SetGoOnCheck(std::function<bool(const char* doing)> goOn) {
        goOnDespiteStale_ = std::move(goOn);
    }

    // What ends a row written as a betting slip writes it, after its numbers
    // of two digits: the second zone ("+ 05 09"), or nothing.
    void SetSlipSecondZone(std::string secondZone) { slipSecondZone_ = std::move(secondZone); }
    // Copies and saves write 3 as 03.
    void SetTwoDigits(bool twoDigits) { twoDigits_ = twoDigits; }

    // The text 复制 puts on the clipboard: the selected rows, or all rows when
    // none are selected, one per line, members separated by a space (with
    // `slip` as a slip writes them).
    QString CopyText(bool slip = false) const;
    // Copies CopyText and says how many rows it holds (and, where the table
    // holds only the first rows of a larger result, that the copy does too).
    void CopyToClipboard(bool slip = false);
    // Writes every row the table stands for to path (.csv as CSV, else as
    // text, or with `slip` as a betting slip writes them). A CSV of more rows than a spreadsheet's sheet holds and a file of
    // more than a few GB are written only when the user goes on. A failure is
    // shown in a box naming the file; a cancel or a failure leaves an existing
    // file as it was. True when the save began.
    bool SaveTo(const QString& path, bool slip = false);
    // Asks where to save (text, CSV or 投注单格式) and saves there.
    void AskWhereToSave();
    // Whether a copy or a save is under way.
    bool Busy() const;

    JobStrip* Strip() const { return strip_; }

  private:
    // The rows 复制 takes, as ranges of table rows.
    std::vector<std::pair<int, int>> CopiedRanges() const;
    // Those rows of the record as text, one a line; empty when stopped.
    static std::string RowsText(const RunRecord& record, const std::vector<std::pair<int, int>>& ranges,
                                const ProgressCheck& progress, bool slip, const std::string& secondZone,
                                bool twoDigits);

    QWidget* window_;
    QTableView* table_;
    const ResultsModel* model_;
    JobStrip* strip_;
    std::shared_ptr<const RunRecord> shown_;
    QString unit_ = QStringLiteral("组");
    std::string slipSecondZone_;
    bool twoDigits_ = false;
    std::function<bool(const char*)> goOnDespiteStale_;
};

}  // namespace xuanhao
