#include "app/app_main.h"

#include <QApplication>
#include <cstdlib>
#include <new>

#include "app/chinese_dialogs.h"
#include "app/globals.h"
#include "app/main_window.h"
#include "app/qt_message_boxes.h"
#include "app/run_handler.h"
#include "app/window_thread_boxes.h"
#include "convert/fatal_stop.h"
#include "convert/reals.h"

namespace xuanhao {

namespace {
QtMessageBoxes qtBoxes;
}  // namespace

int AppMain(int& argc, char** argv, const StartupHooks& hooks) {
    // Qt's own clean-up runs from exit routines too, so the window layer is
    // released as AppMain returns, once the loop has ended, not from one of them.
    QApplication windowLayer(argc, argv);
    // Where the window keeps what it remembers across starts (~/.config/xuanhao).
    QCoreApplication::setOrganizationName(QStringLiteral("xuanhao"));
    QCoreApplication::setApplicationName(QStringLiteral("xuanhao"));
    LoadChineseDialogTexts(windowLayer);
    WindowThreadBoxes boxes(hooks.boxes != nullptr ? *hooks.boxes : qtBoxes);
    InstallMessageBoxPort(&boxes);

    // Storage requested where the size is not known (the program's own
    // operator new names it): a failed allocation ends the program all the same.
    std::set_new_handler([] { FatalStop("内存不足。"); });
    ResetFloatingPointEnvironment();
    InitGlobals();
    std::atexit(ReleaseGlobals);

    MainWindow* mainWindow = nullptr;
    MainWindow window(Globals(),
                      [&mainWindow] { return OnStartClicked(*mainWindow, Globals(), mainWindow); });
    mainWindow = &window;
    window.Open();
    if (!window.isVisible()) FatalStop("无法打开主窗口。");
    if (hooks.afterOpen) hooks.afterOpen(window);

    QApplication::exec();
    InstallMessageBoxPort(nullptr);
    return 0;
}

}  // namespace xuanhao
