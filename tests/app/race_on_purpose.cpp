// A race made on purpose between a background job's work and the window: the
// work writes a figure with no atomic while the window's thread reads it from
// the job's progress signal. Built only under ThreadSanitizer; the test
// command runs it and fails unless the race is reported, so a suppression
// that hides races reached through Qt's event loop cannot go unnoticed.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/background_job.h"

namespace {

// Written by the work, read by the window, unguarded on purpose.
long figureWrittenWithoutAtomic = 0;

void ReadOnTheWindowsThread(long& seen) { seen += figureWrittenWithoutAtomic; }

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    long seen = 0;
    auto* job = xuanhao::BackgroundJob::Start(
        &application,
        [](const xuanhao::ProgressCheck& progress) -> xuanhao::Result<void> {
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
            while (std::chrono::steady_clock::now() < end) {
                ++figureWrittenWithoutAtomic;
                progress(0.5, 1);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            return {};
        },
        1);
    QObject::connect(job, &xuanhao::BackgroundJob::Progress, &application,
                     [&seen] { ReadOnTheWindowsThread(seen); });
    QObject::connect(job, &xuanhao::BackgroundJob::Succeeded, &application, &QApplication::quit);
    QApplication::exec();
    std::printf("read %ld\n", seen);
    return 0;
}
