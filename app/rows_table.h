#pragma once

#include <QTableView>
#include <memory>
#include <vector>

#include "run/run_record.h"

namespace xuanhao {

class ResultsModel;

// The table of rows: a row number and the members, whole rows selected, the
// member columns sharing the room beyond their least widths. Ctrl+C asks for
// the selected rows to be copied, not the current cell.
class RowsTable : public QTableView {
    Q_OBJECT
  public:
    explicit RowsTable(QWidget* parent);

    void SetRecord(std::shared_ptr<const RunRecord> record);
    const ResultsModel* Rows() const { return model_; }
    // Numbers shown as 03 rather than 3.
    void SetTwoDigits(bool twoDigits);
    // Sizes the columns for the rows shown; returns the width they want in all.
    int FitColumns();

  signals:
    void CopyRequested();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SpreadColumns();

    ResultsModel* model_;
    std::vector<int> memberWidths_;  // the least width of each member column
};

}  // namespace xuanhao
