#include "app/window_thread_boxes.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <memory>

namespace xuanhao {

namespace {

constexpr int kTakenUpWithinMs = 5000;

bool OnWindowThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application == nullptr || QThread::currentThread() == application->thread();
}

// Runs `show` on the window's thread and waits for it; false when the window's
// thread did not take it up in time.
bool ShownOnWindowThread(std::function<void()> show) {
    if (OnWindowThread()) {
        show();
        return true;
    }
    struct Handover {
        QSemaphore takenUp, closed;
    };
    const auto handover = std::make_shared<Handover>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [handover, show = std::move(show)] {
            handover->takenUp.release();
            show();
            handover->closed.release();
        },
        Qt::QueuedConnection);
    if (!handover->takenUp.tryAcquire(1, kTakenUpWithinMs)) return false;
    handover->closed.acquire();
    return true;
}

}  // namespace

void WindowThreadBoxes::ShowInformation(const std::string& caption, const std::string& text,
                                        int flags) {
    ShownOnWindowThread(
        [this, caption, text, flags] { boxes_.ShowInformation(caption, text, flags); });
}

void WindowThreadBoxes::ShowFatalError(const std::string& text) {
    ShownOnWindowThread([this, text] { boxes_.ShowFatalError(text); });
}

bool WindowThreadBoxes::AskToGoOn(const std::string& caption, const std::string& text) {
    const auto answer = std::make_shared<bool>(false);
    // Not taken up: 否, and the answer that may come later is not read.
    return ShownOnWindowThread(
               [this, caption, text, answer] { *answer = boxes_.AskToGoOn(caption, text); }) &&
           *answer;
}

}  // namespace xuanhao
