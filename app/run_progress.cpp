/*
 * Acts as the callback a long run calls with its progress. For the first half second it shows
 * nothing and always answers go on. After that it creates a modal QProgressDialog and, at most
 * every 50 ms, updates the bar and the text and lets Qt process events, so windows repaint and 取消
 * can be pressed. Between updates it only reads whether the dialog was cancelled.
 */
#include "app/run_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace xuanhao {

namespace {
constexpr qint64 kQuietMs = 500;   // runs shorter than this show nothing
constexpr qint64 kRepaintMs = 50;  // how often the windows are given time to repaint
constexpr int kSteps = 1000;
}  // namespace

RunProgress::RunProgress(QWidget* owner)
    : RunProgress(owner, [](double fractionDone, std::uint64_t found) {
          // Default text: the percentage done to one decimal and the count found, in 组.
          return QStringLiteral("已完成 %1%，已找到 %2 组")
              .arg(fractionDone * 100, 0, 'f', 1)
              .arg(static_cast<qulonglong>(found));
      }) {}

RunProgress::RunProgress(QWidget* owner, Describe describe)
    : owner_(owner), describe_(std::move(describe)) {
    sinceStart_.start();
    sinceRepaint_.start();
}

RunProgress::~RunProgress() = default;

bool RunProgress::operator()(double fractionDone, std::uint64_t found) {
    // No dialog exists yet, so the run cannot be cancelled during this time.
    if (sinceStart_.elapsed() < kQuietMs) return true;
    // When no dialog exists yet, this branch is skipped so the dialog is created on this call.
    if (sinceRepaint_.elapsed() < kRepaintMs && dialog_) return !dialog_->wasCanceled();
    sinceRepaint_.restart();
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("正在处理…"),
                                                    QStringLiteral("取消"), 0, kSteps, owner_);
        dialog_->setObjectName(QStringLiteral("进度框"));
        dialog_->setWindowTitle(QStringLiteral("15选5"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        // Auto reset and close are off, so reaching kSteps neither hides nor resets the dialog
        // while the run is still returning.
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->show();
    }
    // The bar and the text show the same figure.
    const int steps = static_cast<int>(std::clamp(fractionDone, 0.0, 1.0) * kSteps);
    dialog_->setValue(steps);
    dialog_->setLabelText(describe_(static_cast<double>(steps) / kSteps, found));
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

}  // namespace xuanhao
