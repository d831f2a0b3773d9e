// Takes the README's pictures: the main window, the results window with
// conditions typed and a 双色球 history read, its 走势图 and its 奖金 page.
// Run by scripts/screenshot under a virtual display; the folder to write to
// is its one argument.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "app/app_main.h"
#include "app/game_panel.h"
#include "app/main_window.h"
#include "app/results_window.h"
#include "app/run_handler.h"

namespace {

using xuanhao::MainWindow;
using xuanhao::ResultsWindow;

// A 双色球 history of `count` draws made from a fixed seed: the same pictures every time.
QByteArray MadeUpHistory(int count) {
    std::mt19937 random(2026);
    QByteArray text = "期号 红球 蓝球\n";
    for (int d = 0; d < count; ++d) {
        std::vector<int> pool(33);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        std::sort(pool.begin(), pool.begin() + 6);
        text += QByteArray::number(2026001 + d);
        for (int i = 0; i < 6; ++i) text += ' ' + QByteArray::number(pool[static_cast<std::size_t>(i)]).rightJustified(2, '0');
        text += " + " + QByteArray::number(1 + static_cast<int>(random() % 16)).rightJustified(2, '0') + '\n';
    }
    return text;
}

bool Save(QWidget* window, const QString& folder, const char* name) {
    QTest::qWait(300);  // painted once more after the last change
    const bool saved = window->grab().save(folder + '/' + QString::fromUtf8(name));
    std::fprintf(saved ? stdout : stderr, "%s %s/%s\n", saved ? "saved" : "could not save", qPrintable(folder), name);
    return saved;
}

// The tour, once the program's own start has opened the main window.
bool Tour(MainWindow& main, const QString& folder) {
    // A 双色球 run: 11 red candidates, three odd and three even.
    const std::pair<const char*, const char*> texts[] = {
        {"编辑框1", "02,05,09,12,15,16,22,24,27,31,33"}, {"奇数编辑框", "3"}, {"偶数编辑框", "3"},
        {"前数文本框", "60"}, {"后数文本框", "140"}, {"分解数编辑框", "29"}};
    for (const auto& [control, text] : texts) main.SetControlText(control, text);
    bool saved = Save(&main, folder, "window.png");
    QTest::mouseClick(main.findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    QTest::mouseClick(main.ResultsButton(), Qt::LeftButton);
    ResultsWindow* results = main.Results();
    if (results == nullptr) return false;
    const auto idle = [results] {
        return QTest::qWaitFor(
            [results] { return !results->Counting() && !results->HistoryBusy() && !results->Game()->Busy(); }, 60000);
    };
    results->Game()->ChooseGame(QStringLiteral("双色球"));
    results->Game()->SetSecondText(QStringLiteral("03 11"));
    results->LoadHistoryBytes(MadeUpHistory(120), QStringLiteral("双色球.txt"));
    idle();
    results->findChild<QLineEdit*>("区间比编辑框")->setText(QStringLiteral("2:2:2,3:2:1"));
    results->findChild<QLineEdit*>("杀号编辑框")->setText(QStringLiteral("16"));
    idle();
    auto* pages = results->findChild<QTabWidget*>("结果页");
    saved = Save(results, folder, "results.png") && saved;
    pages->setCurrentIndex(1);
    saved = Save(results, folder, "trend.png") && saved;
    pages->setCurrentIndex(2);
    idle();
    return Save(results, folder, "prizes.png") && saved;
}

}  // namespace

int main(int argc, char** argv) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    // What the window remembers (its place, 03) stays out of the pictures and
    // out of the player's settings.
    const QByteArray settings = QDir::tempPath().toLocal8Bit() + "/xuanhao-screenshots-" +
                                QByteArray::number(QCoreApplication::applicationPid());
    qputenv("XDG_CONFIG_HOME", settings);
    bool saved = false;
    xuanhao::StartupHooks hooks;
    hooks.afterOpen = [&](xuanhao::MainWindow& main) {
        QTimer::singleShot(0, &main, [&] {
            saved = Tour(main, folder);
            QApplication::exit();
        });
    };
    xuanhao::AppMain(argc, argv, hooks);
    QDir(QString::fromLocal8Bit(settings)).removeRecursively();
    return saved ? 0 : 1;
}
