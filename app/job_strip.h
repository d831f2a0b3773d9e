#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "app/background_job.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace xuanhao {

// A line under a panel that tells what it did last, and while long work runs
// on a background job, what it does, how far it has come (the bar and the
// text show the same figure) and 取消. Its children are named after the
// panel: NAME状态, NAME进度, NAME取消按钮.
class JobStrip : public QWidget {
    Q_OBJECT
  public:
    JobStrip(const QString& name, QWidget* parent);

    // Runs the work. The text says `doing` and, with `counted` (holding %1),
    // the count so far; its progress line goes once the work ends. Then
    // `done` runs on success (and may say what was found); a failure is shown in
    // the text and in a box captioned `caption`; a cancel says `cancelled`.
    // Work still running is cancelled and heard from no more.
    void Run(const QString& doing, const QString& counted, BackgroundJob::Work work,
             const std::function<void()>& done, const QString& caption, const QString& cancelled);
    // Asks the work to stop; the strip says its words for a cancel once it has.
    void CancelWork();
    // Cancels without a word: the progress line goes and the strip hears no more of the work.
    void CancelSilently();
    // Asks the work to stop, and says `text` then instead of the run's own words for a cancel.
    void CancelWorkSaying(const QString& text);
    bool Busy() const { return job_ != nullptr; }

    // The line's text when no work runs.
    void Say(const QString& text, bool fault = false);
    QLabel* Text() const { return text_; }
    // How often the bar hears from the work (tests make it every time).
    void SetProgressInterval(int milliseconds) { intervalMs_ = milliseconds; }

  signals:
    void BusyChanged(bool busy);

  private:
    void Finish();
    // Cancels the work and stops hearing from it.
    void Disown();

    BackgroundJob* job_ = nullptr;
    QString cancelled_;
    int intervalMs_ = BackgroundJob::kIntervalMs;
    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

}  // namespace xuanhao
