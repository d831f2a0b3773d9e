#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace xuanhao {

// Progress of a run of the main window: after half a second a modal dialog
// shows how much is done, and lets the user cancel with 取消. While it shows,
// the windows repaint; they take no other input.
class RunProgress {
  public:
    // What the dialog says for a share done and a count so far.
    using Describe = std::function<QString(double fractionDone, std::uint64_t count)>;

    // A run's progress: the share done and the combinations found so far.
    explicit RunProgress(QWidget* owner);
    RunProgress(QWidget* owner, Describe describe);
    ~RunProgress();

    // Called every few thousand steps of a run; false when the user cancelled.
    bool operator()(double fractionDone, std::uint64_t found);

  private:
    QWidget* owner_;
    Describe describe_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceRepaint_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace xuanhao
