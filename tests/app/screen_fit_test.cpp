// The windows on the screen this test is given (a laptop's 1366×768 or a
// desktop's 1920×1080, through the offscreen platform's screen file): each
// opens whole on it, and the results window keeps one width as its pages and
// games change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "app/game_panel.h"
#include "app/main_window.h"
#include "app/results_window.h"
#include "app/run_handler.h"
#include "tests/support/fake_window.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

// "1366x768 at 0,0": a window's frame, or the screen's room, for messages.
std::string Where(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// Compares the frame geometry, decorations included, with the available geometry of the window's
// own screen, so room taken by panels counts as outside. On failure it names the window's
// objectName and both rectangles.
testing::AssertionResult Whole(const QWidget& window) {
    const QRect room = window.screen()->availableGeometry();
    if (room.contains(window.frameGeometry())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << window.objectName().toStdString() << " " << Where(window.frameGeometry())
                                       << " is not within " << Where(room);
}

TEST(ScreenFit, EveryWindowOpensWholeAndTheResultsKeepTheirWidth) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The build sets these to the screen file's size; without this guard, an unread file would
    // leave every later check measuring some default screen.
    ASSERT_EQ(screen.size(), QSize(XUANHAO_SCREEN_WIDTH, XUANHAO_SCREEN_HEIGHT)) << "the screen file was not read";
    testing_support::RecordingBoxes boxes;
    ProgramState state = testing_support::StartState();
    MainWindow* window = nullptr;
    // The start callback needs its own window, so it captures the pointer by reference; the next
    // line sets it before any click can call it.
    MainWindow main(state, [&] { return OnStartClicked(*window, state, window); });
    window = &main;
    main.Open();
    // Pending show and layout events are handled first, so the geometry read next is the settled
    // one.
    QApplication::processEvents();
    EXPECT_TRUE(Whole(main));

    QTest::mouseClick(main.findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    QTest::mouseClick(main.ResultsButton(), Qt::LeftButton);
    ResultsWindow* results = main.Results();
    ASSERT_NE(results, nullptr);
    // Waits up to 20000 ms for counting to end; only then are the contents, and so the size,
    // final.
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->Counting(); }, 20000));
    QApplication::processEvents();
    EXPECT_TRUE(Whole(*results));
    // Every later page and game must keep this first width.
    const int width = results->frameGeometry().width();

    // A 双色球 history, so that the 走势图 has its 33 columns and more.
    QByteArray draws;
    for (int d = 0; d < 100; ++d) {
        draws += QByteArray::number(2025001 + d);
        // Each red is 1 + (d·5 + n·6) mod 33. n·6 runs 0 to 30 in steps of 6, so the six differ:
        // draw 0 gives 1, 7, 13, 19, 25, 31. The blue cycles 1 to 16.
        for (int n = 0; n < 6; ++n) draws += ' ' + QByteArray::number(1 + (d * 5 + n * 6) % 33);
        draws += " + " + QByteArray::number(1 + d % 16) + '\n';
    }
    auto* pages = results->findChild<QTabWidget*>("结果页");
    ASSERT_NE(pages, nullptr);
    const auto looked = [&](const std::string& after) {
        QApplication::processEvents();
        EXPECT_TRUE(Whole(*results)) << after;
        EXPECT_EQ(results->frameGeometry().width(), width) << after;
    };
    // The last choice is an empty name, and ChooseGame must accept all three.
    for (const QString& game : {QStringLiteral("双色球"), QStringLiteral("快乐8选六"), QString()}) {
        ASSERT_TRUE(results->Game()->ChooseGame(game));
        looked("the game " + game.toStdString());
        if (game == QStringLiteral("双色球")) {
            results->LoadHistoryBytes(draws, QStringLiteral("双色球.txt"));
            ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 20000));
            looked("a history read");
        }
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            looked("the page " + pages->tabText(page).toStdString() + " with the game " + game.toStdString());
        }
        // Each game then starts from the same first page.
        pages->setCurrentIndex(0);
    }
}

}  // namespace
}  // namespace xuanhao

int main(int argc, char** argv) {
    // The screen comes from its file: the platform named on the command line
    // outranks any in the environment.
    std::vector<char*> args(argv, argv + argc);
    std::string platform = std::string("offscreen:configfile=") + XUANHAO_SCREEN_FILE;
    std::string option = "-platform";
    // Inserted right after the program name; the strings stay alive until main returns, since
    // QApplication keeps the argv it is given.
    args.insert(args.begin() + 1, {option.data(), platform.data()});
    int count = static_cast<int>(args.size());
    const QByteArray settings = QDir::tempPath().toLocal8Bit() + "/xuanhao-test-settings-" +
                                QByteArray::number(QCoreApplication::applicationPid());
    // Settings go to this process's own folder under the temporary directory, which is removed
    // once the tests end.
    qputenv("XDG_CONFIG_HOME", settings);
    QApplication application(count, args.data());
    QCoreApplication::setOrganizationName(QStringLiteral("xuanhao"));
    QCoreApplication::setApplicationName(QStringLiteral("xuanhao-tests"));
    // QApplication has already taken out the options it handled, such as -platform, and lowered
    // count, so Google Test parses only the rest.
    testing::InitGoogleTest(&count, args.data());
    const int failed = RUN_ALL_TESTS();
    QDir(QString::fromLocal8Bit(settings)).removeRecursively();
    return failed;
}
