// The survivors of a run: the 查看结果 button, the results window, copy and save.
#include "app/results_window.h"
#include "app/trend_model.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/chinese_dialogs.h"
#include "app/history_view.h"
#include "app/conditions_panel.h"
#include "app/game_panel.h"
#include "app/job_strip.h"
#include "app/main_window.h"
#include "app/plan_desk.h"
#include "app/run_handler.h"
#include "app/wheel_panel.h"
#include "app/window_placement.h"
#include "conditions/condition_kinds.h"
#include "wheel/combinations.h"
#include "wheel_library/design_library.h"
#include "tests/wheel/plain_wheel_check.h"
#include "tests/support/fake_window.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

// Saves and waits for the save to end: true when the file was written.
testing::AssertionResult SaveAndWait(ResultsWindow* results, const std::string& path) {
    if (!results->SaveTo(QString::fromStdString(path)))
        return testing::AssertionFailure()
               << "not started: " << results->Status()->text().toStdString();
    if (!QTest::qWaitFor([results] { return !results->Busy(); }, 60000))
        return testing::AssertionFailure() << "still saving after 60 s";
    const QString status = results->Status()->text();
    if (!status.startsWith(QStringLiteral("已保存")))
        return testing::AssertionFailure() << status.toStdString();
    return testing::AssertionSuccess();
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for the count of the stages and the conditions to come in.
void WaitForTheCount(ResultsWindow* results) {
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->Counting(); }, 20000));
}

class ResultsTest : public testing::Test {
  protected:
    ResultsTest()
        : state_(testing_support::StartState()),
          window_(state_, [this] { return OnStartClicked(window_, state_, &window_); }) {
        window_.Open();
    }
    void ClickStart() {
        QTest::mouseClick(window_.findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    }
    // Types a run's six texts into the window, as the user would.
    void TypeRun(const std::string& candidates, const char* odd, const char* even,
                 const char* lower, const char* upper, const char* target) {
        const std::pair<const char*, std::string> texts[] = {
            {"编辑框1", candidates}, {"奇数编辑框", odd},   {"偶数编辑框", even},
            {"前数文本框", lower},   {"后数文本框", upper}, {"分解数编辑框", target}};
        for (const auto& [control, text] : texts) window_.SetControlText(control, text);
    }
    ResultsWindow* OpenResults() {
        QTest::mouseClick(window_.ResultsButton(), Qt::LeftButton);
        return window_.Results();
    }
    // The results of the texts at start, counted, the window active and its table in focus.
    ResultsWindow* OpenResultsWithTheTableFocused() {
        ClickStart();
        ResultsWindow* results = OpenResults();
        WaitForTheCount(results);
        QApplication::setActiveWindow(results);
        results->Table()->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([results] { return results->Table()->hasFocus(); }, 1000));
        return results;
    }

    testing_support::RecordingBoxes boxes_;
    ProgramState state_;
    MainWindow window_;
    std::string folder_ = ::testing::TempDir();
};

TEST_F(ResultsTest, TheButtonIsEnabledOnlyAfterARunThatReported) {
    QPushButton* button = window_.ResultsButton();
    EXPECT_EQ(button->text(), "查看结果");
    EXPECT_EQ(button->geometry(), QRect(208, 226, 80, 28));
    EXPECT_FALSE(button->isEnabled()) << "at start-up";
    ClickStart();
    EXPECT_TRUE(button->isEnabled()) << "after the report";
    window_.SetControlText("分解数编辑框", "1000");
    ClickStart();
    EXPECT_TRUE(button->isEnabled()) << "after a filter kept nothing: a plain wheel still runs";
    window_.SetControlText("奇数编辑框", "99");
    ClickStart();
    EXPECT_FALSE(button->isEnabled()) << "after a group size out of range";
    window_.SetControlText("奇数编辑框", "1");
    window_.SetControlText("分解数编辑框", "33");
    ClickStart();
    EXPECT_TRUE(button->isEnabled()) << "after a new report";
}

TEST_F(ResultsTest, ListsTheTwoCombinationsOfTheTextsAtStart) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->windowTitle(), "结果 — 共 2 组");
    EXPECT_FALSE(results->findChild<QLabel*>("结果说明")->isVisible()) << "all rows kept: no note";
    QAbstractItemModel* model = results->Table()->model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 8);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "序号");
    EXPECT_EQ(model->headerData(7, Qt::Horizontal).toString(), "号码7");
    EXPECT_EQ(model->index(1, 0).data().toInt(), 2);
    EXPECT_EQ(model->index(1, 7).data().toInt(), 90);

    EXPECT_EQ(results->CopyText(), "11 12 14 22 24 26 88\n11 12 14 22 24 26 90\n")
        << "nothing selected: all";
    results->Table()->selectRow(1);
    EXPECT_EQ(results->CopyText(), "11 12 14 22 24 26 90\n");

    // A run whose filters keep nothing shows no rows; one that cannot start closes the window.
    window_.SetControlText("后数文本框", "151");
    ClickStart();
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->Table()->model()->rowCount(), 0);
    window_.SetControlText("奇数编辑框", "99");
    ClickStart();
    EXPECT_FALSE(results->isVisible());
}

TEST_F(ResultsTest, SavesTextAndCsvByteForByte) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    const std::string text = folder_ + "results.txt";
    const std::string csv = folder_ + "results.csv";
    ASSERT_TRUE(SaveAndWait(results, text));
    ASSERT_TRUE(SaveAndWait(results, csv));
    EXPECT_EQ(Slurp(text), "11 12 14 22 24 26 88\n11 12 14 22 24 26 90\n");
    EXPECT_EQ(
        Slurp(csv),
        "\xEF\xBB\xBF序号,号码1,号码2,号码3,号码4,号码5,号码6,号码7\n1,11,12,14,22,24,26,88\n2,"
        "11,12,14,22,24,26,90\n");
    EXPECT_EQ(results->Status()->text().toStdString(), "已保存 2 组到 " + csv);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_TRUE(boxes_.asked.empty());
    std::filesystem::remove(text);
    std::filesystem::remove(csv);
}

TEST_F(ResultsTest, AFailedSaveLeavesNoFileAndSaysWhy) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    const std::string notAFolder = folder_ + "plain-file";
    std::ofstream(notAFolder) << "x";
    EXPECT_FALSE(SaveAndWait(results, notAFolder + "/results.txt"));
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(boxes_.shown[0].caption, "保存失败");
    EXPECT_EQ(boxes_.shown[0].text,
              "无法保存 " + notAFolder + "/results.txt：路径中有一项不是文件夹");
    EXPECT_EQ(results->Table()->model()->rowCount(), 2) << "the rows stay";
    std::filesystem::remove(notAFolder);
}

TEST_F(ResultsTest, CopySaysWhatItCopiedAndCtrlCCopiesRows) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    // What it says has a place of its own: no button moves.
    QList<QRect> before;
    const QStringList buttons = {"历史按钮", "复制按钮", "保存按钮"};
    for (const QString& name : buttons) before << results->findChild<QPushButton*>(name)->geometry();
    results->CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "11 12 14 22 24 26 88\n11 12 14 22 24 26 90\n");
    EXPECT_EQ(results->Status()->text(), "已复制 2 组");
    QTest::qWait(50);  // the layout settles
    for (int b = 0; b < buttons.size(); ++b)
        EXPECT_EQ(results->findChild<QPushButton*>(buttons[b])->geometry().x(), before[b].x()) << buttons[b].toStdString();

    results->Table()->selectRow(0);
    results->Table()->setCurrentIndex(results->Table()->model()->index(0, 3));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(results->Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "11 12 14 22 24 26 88\n")
        << "the row, not a cell";
    EXPECT_EQ(results->Status()->text(), "已复制 1 组");

    QTest::keyClick(results->Table(), Qt::Key_Escape);
    EXPECT_FALSE(results->isVisible());
}

TEST(ResultsWindow, ACopyOfTheFirstRowsSaysSo) {
    ResultsWindow results(nullptr);
    auto record = std::make_shared<RunRecord>();
    record->lineSize = 2;
    record->foundCount = 5000;
    record->keptRows = {1, 2, 3, 4};
    results.Show(record);
    results.CopyToClipboard();
    EXPECT_EQ(results.Status()->text(),
              "已复制 2 组（仅为显示的前 2 组，共 5,000 组；全部请用 保存…）");
}

TEST(ResultsWindow, ColumnsFitNineDigitRowNumbersAndTheWindowFitsTheScreen) {
    ResultsWindow results(nullptr);
    auto record = std::make_shared<RunRecord>();
    record->lineSize = 15;
    record->foundCount = 123456789;
    for (int v = 1; v <= 15; ++v) record->keptRows.push_back(v * 7);
    results.Show(record);
    QTableView* table = results.Table();
    const QFontMetrics metrics = table->fontMetrics();
    EXPECT_GE(table->columnWidth(0), metrics.horizontalAdvance("123456789"));
    for (int c = 1; c <= 15; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->fontMetrics().horizontalAdvance(
                                             QStringLiteral("号码%1").arg(c)));
    }
    const QRect room = results.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(results.frameGeometry()))
        << "on screen: " << results.frameGeometry().x() << "," << results.frameGeometry().y() << " "
        << results.frameGeometry().width() << "x" << results.frameGeometry().height() << " in "
        << room.width() << "x" << room.height();
}

// More survivors than a spreadsheet's sheet holds: the CSV is written only on the user's word.
TEST_F(ResultsTest, ACsvBeyondASheetIsWrittenOnlyWhenTheUserGoesOn) {
    const std::string list = testing_support::NumbersUpTo(46);
    TypeRun(list, "3", "3", "0", "1000", "47");
    ClickStart();
    ResultsWindow* results = OpenResults();
    ASSERT_NE(results, nullptr);
    const QString title = results->windowTitle();
    const std::uint64_t found =
        title.mid(title.indexOf("共 ") + 2).split(' ')[0].remove(',').toULongLong();
    ASSERT_GT(found, 1048576U) << title.toStdString();

    const std::string csv = folder_ + "many.csv";
    boxes_.answer = false;
    EXPECT_FALSE(results->SaveTo(QString::fromStdString(csv)));
    ASSERT_EQ(boxes_.asked.size(), 1U);
    EXPECT_NE(boxes_.asked[0].text.find("1,048,576"), std::string::npos);
    EXPECT_EQ(results->Status()->text(), "未保存 many.csv");
    EXPECT_FALSE(std::filesystem::exists(csv));

    boxes_.answer = true;
    EXPECT_TRUE(SaveAndWait(results, csv));
    std::ifstream in(csv);
    std::uint64_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, found + 1) << "a header and every row";
    std::filesystem::remove(csv);

    // Text files have no such limit: no question.
    const std::string text = folder_ + "many.txt";
    EXPECT_TRUE(SaveAndWait(results, text));
    EXPECT_EQ(boxes_.asked.size(), 2U);
    std::filesystem::remove(text);
}


// Three draws of 20 numbers, as 快乐8 draws: 1-20, 2-21 and 3-22.
QByteArray TwentyNumberDraws() {
    QByteArray draws;
    for (int d = 0; d < 3; ++d) {
        draws += QByteArray::number(2026001 + d);
        for (int n = 1 + d; n <= 20 + d; ++n) draws += ' ' + QByteArray::number(n);
        draws += '\n';
    }
    return draws;
}

QLineEdit* Condition(ResultsWindow* results, const char* name) {
    return results->findChild<QLineEdit*>(name);
}

// A count that ends on the rows already shown (conditions typed and taken
// back, or the first count coming in late) leaves the table as the user has it:
// the line under it still says what was saved, and the selection stays.
TEST_F(ResultsTest, ARecountOfTheSameRowsKeepsTheMessageAndTheSelection) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const std::string text = folder_ + "same-rows.txt";
    ASSERT_TRUE(SaveAndWait(results, text));
    results->Table()->selectRow(1);

    QLineEdit* excluded = Condition(results, "杀号编辑框");
    QTest::keyClicks(excluded, "1");
    QTest::keyClick(excluded, Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([results] { return results->Counting(); }, 5000));
    WaitForTheCount(results);
    EXPECT_EQ(results->Status()->text().toStdString(), "已保存 2 组到 " + text);
    EXPECT_EQ(results->CopyText().toStdString(), "11 12 14 22 24 26 90\n");
    std::filesystem::remove(text);
}

TEST_F(ResultsTest, TheFunnelShowsWhatEachStageLeaves) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    EXPECT_EQ(results->Funnel()->text(), "全部组合 6,435 → 奇偶比 196 → 和值 19 → 分解数 2");
}

TEST_F(ResultsTest, ConditionsNarrowTheRowsLiveAndABadOneIsNamed) {
    const std::string list = testing_support::NumbersUpTo(20);
    TypeRun(list, "2", "2", "0", "100", "21");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const int all = results->Table()->model()->rowCount();
    ASSERT_GT(all, 100);

    QTest::keyClicks(Condition(results, "杀号编辑框"), "1,2");
    QTest::keyClicks(Condition(results, "跨度编辑框"), ":10");
    WaitForTheCount(results);
    QAbstractItemModel* model = results->Table()->model();
    const int narrowed = model->rowCount();
    ASSERT_GT(narrowed, 0);
    EXPECT_LT(narrowed, all);
    for (int row = 0; row < narrowed; ++row) {
        std::vector<int> members;
        for (int c = 1; c <= 4; ++c) members.push_back(model->index(row, c).data().toInt());
        EXPECT_TRUE(std::find(members.begin(), members.end(), 1) == members.end());
        EXPECT_TRUE(std::find(members.begin(), members.end(), 2) == members.end());
        EXPECT_LE(members.back() - members.front(), 10);
    }
    const auto* count = results->findChild<QLabel*>("条件计数");
    EXPECT_EQ(count->text(), QStringLiteral("更多条件：%1 组").arg(narrowed));
    EXPECT_TRUE(results->Funnel()->text().endsWith(QStringLiteral(" → 更多条件 %1").arg(narrowed)));
    EXPECT_EQ(results->windowTitle(), QStringLiteral("结果 — 共 %1 组").arg(narrowed));
    // 复制 and 保存… hold the narrowed rows.
    EXPECT_EQ(results->CopyText().count('\n'), narrowed);
    const std::string saved = folder_ + "narrowed.txt";
    ASSERT_TRUE(SaveAndWait(results, saved));
    EXPECT_EQ(Slurp(saved), results->CopyText().toStdString());
    std::filesystem::remove(saved);

    // A text that is no range: named, and the table stays as it was.
    QTest::keyClicks(Condition(results, "AC值编辑框"), "x");
    WaitForTheCount(results);
    EXPECT_TRUE(count->text().startsWith("AC 值：")) << count->text().toStdString();
    EXPECT_EQ(results->Table()->model()->rowCount(), narrowed);

    // The one-click form: a group's numbers are added to 杀号, each once; the
    // row stays as it was (a group without a count narrows nothing).
    Condition(results, "AC值编辑框")->clear();
    Condition(results, "杀号编辑框")->clear();
    Condition(results, "跨度编辑框")->clear();
    QTest::keyClicks(Condition(results, "杀号编辑框"), "2 30");
    QTest::keyClicks(Condition(results, "号码组1"), "1,2");
    QTest::mouseClick(results->findChild<QPushButton*>("号码组1设为杀号"), Qt::LeftButton);
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(), "1,2,30");
    EXPECT_EQ(Condition(results, "号码组1")->text(), "1,2");
    EXPECT_TRUE(boxes_.asked.empty());
    WaitForTheCount(results);
    EXPECT_GT(results->Table()->model()->rowCount(), narrowed) << "without the span";
    // With a count, which would now contradict them, the player says whether the row goes.
    auto* groupCount = results->findChildren<QLineEdit*>().front();
    for (QLineEdit* field : results->findChildren<QLineEdit*>())
        if (field->accessibleName() == QStringLiteral("号码组1 个数")) groupCount = field;
    ASSERT_EQ(groupCount->accessibleName(), QStringLiteral("号码组1 个数"));
    QTest::keyClicks(groupCount, "1:2");
    boxes_.answer = false;
    QTest::mouseClick(results->findChild<QPushButton*>("号码组1设为胆码"), Qt::LeftButton);
    ASSERT_EQ(boxes_.asked.size(), 1U);
    EXPECT_EQ(boxes_.asked.back().text, "号码组1还写着个数，和胆码放在一起可能一组也留不下。清空号码组1这一行吗？");
    EXPECT_EQ(Condition(results, "胆码编辑框")->text(), "1,2");
    EXPECT_EQ(Condition(results, "号码组1")->text(), "1,2");
    boxes_.answer = true;
    QTest::mouseClick(results->findChild<QPushButton*>("号码组1设为胆码"), Qt::LeftButton);
    EXPECT_EQ(Condition(results, "号码组1")->text(), "");
    EXPECT_EQ(groupCount->text(), "");
    boxes_.answer = true;
}

TEST_F(ResultsTest, ACancelledCountLeavesTheWindowAsItWas) {
    const std::string list = testing_support::NumbersUpTo(30);
    TypeRun(list, "7", "8", "200", "260", "31");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const QString title = results->windowTitle();
    const int rows = results->Table()->model()->rowCount();

    // The AC value is tested on every one of 32 million rows: a count long enough to cancel.
    QTest::keyClicks(Condition(results, "AC值编辑框"), "9:");
    auto* cancel = results->findChild<QPushButton*>("条件取消按钮");
    ASSERT_TRUE(QTest::qWaitFor([cancel] { return cancel->isVisible(); }, 20000));
    QTest::mouseClick(cancel, Qt::LeftButton);
    WaitForTheCount(results);
    // The cancelled count's work ends; nothing of it arrives, then or later.
    ASSERT_TRUE(QTest::qWaitFor([results] { return results->CountsIdle(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(results->findChild<QLabel*>("条件计数")->text(), "已取消计数，表格未变");
    EXPECT_EQ(results->windowTitle(), title);
    EXPECT_EQ(results->Table()->model()->rowCount(), rows);
    EXPECT_FALSE(cancel->isVisible());
}

TEST_F(ResultsTest, ACancelledWheelLeavesTheWindowAsItWas) {
    // 168,000 survivors at the highest effort: minutes of work, cancelled while it runs.
    TypeRun(testing_support::NumbersUpTo(24), "3", "3", "0", "200", "25");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const int rows = results->Table()->model()->rowCount();
    const QString title = results->windowTitle();
    WheelPanel* wheel = results->Wheels();
    wheel->SetProgressInterval(0);
    wheel->Effort()->setValue(9);
    auto* status = wheel->findChild<QLabel*>("旋转矩阵状态");
    QTest::mouseClick(wheel->findChild<QPushButton*>("旋转矩阵按钮"), Qt::LeftButton);
    auto* cancel = wheel->findChild<QPushButton*>("旋转矩阵取消按钮");
    auto* bar = wheel->findChild<QProgressBar*>("旋转矩阵进度");
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->value() > 0; }, 20000));
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("正在计算旋转矩阵…")))
        << status->text().toStdString();
    EXPECT_FALSE(wheel->findChild<QPushButton*>("旋转矩阵按钮")->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 5000));
    EXPECT_EQ(status->text(), "已取消，表格未变");
    EXPECT_EQ(results->Table()->model()->rowCount(), rows);
    EXPECT_EQ(results->windowTitle(), title);
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(wheel->findChild<QPushButton*>("显示全部按钮")->isEnabled());
}

TEST_F(ResultsTest, APlainWheelKeepsAnyMatchAndRunsWhenTheFiltersKeepNothing) {
    // 16 numbers, groups of 4, filters that keep nothing (the sum range is empty).
    TypeRun(testing_support::NumbersUpTo(16), "2", "2", "0", "1", "17");
    ClickStart();
    ResultsWindow* results = OpenResults();
    ASSERT_NE(results, nullptr);
    WheelPanel* wheel = results->Wheels();
    EXPECT_FALSE(wheel->Match()->isVisibleTo(results)) << "over the survivors 中 is the line size";
    wheel->Base()->setCurrentIndex(1);
    EXPECT_TRUE(wheel->Match()->isVisibleTo(results));
    EXPECT_EQ(wheel->Match()->value(), 4) << "中 the line size at first";
    wheel->Match()->setValue(3);
    EXPECT_EQ(wheel->Guarantee()->maximum(), 3) << "保 no more than 中";
    wheel->Guarantee()->setValue(2);
    wheel->Effort()->setValue(1);
    QTest::keyClick(wheel->Match(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const QString note = results->findChild<QLabel*>("结果说明")->text();
    const int lines = results->Table()->model()->rowCount();
    EXPECT_TRUE(note.startsWith(QStringLiteral("覆盖：%1 注（中 3 保 2），下界 ").arg(lines)))
        << note.toStdString();
    EXPECT_NE(note.indexOf(QStringLiteral("共 560 组（全部组合）")), -1) << note.toStdString();
    // Any 3 of the numbers share 2 with a line, by a plain count of the lines copied.
    std::vector<std::vector<int>> copied;
    for (const QString& line : results->CopyText().split('\n', Qt::SkipEmptyParts)) {
        std::vector<int> numbers;
        for (const QString& n : line.split(' ')) numbers.push_back(n.toInt());
        copied.push_back(numbers);
    }
    ASSERT_EQ(static_cast<int>(copied.size()), lines);
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            for (int c = b + 1; c <= 16; ++c) {
                const bool held = std::any_of(copied.begin(), copied.end(), [&](const std::vector<int>& l) {
                    return std::count(l.begin(), l.end(), a) + std::count(l.begin(), l.end(), b) +
                               std::count(l.begin(), l.end(), c) >= 2;
                });
                ASSERT_TRUE(held) << a << " " << b << " " << c;
            }
    // 检查 those lines less one: the draws of 3 missed are listed, 3 numbers a row.
    QString fewer;
    for (std::size_t l = 1; l < copied.size(); ++l) {
        for (const int n : copied[l]) fewer += QString::number(n) + ' ';
        fewer += '\n';
    }
    wheel->CheckLines(fewer, QStringLiteral("我的注.txt"));
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const QString checked = results->findChild<QLabel*>("结果说明")->text();
    EXPECT_NE(checked.indexOf(QStringLiteral("（中 3 保 2，全部组合）")), -1) << checked.toStdString();
    QAbstractItemModel* model = results->Table()->model();
    ASSERT_GT(model->rowCount(), 0) << checked.toStdString();
    EXPECT_EQ(model->columnCount(), 4) << "序号 and 3 numbers";
}

TEST_F(ResultsTest, AWheelMadeAheadOfTimeIsShownAtOnceAndSaysWhereItCameFrom) {
    const std::vector<Design>& designs = ShippedDesigns();
    ASSERT_FALSE(designs.empty());
    const Design& d = designs.front();
    const std::string odd = std::to_string(d.k / 2), even = std::to_string(d.k - d.k / 2);
    TypeRun(testing_support::NumbersUpTo(static_cast<int>(d.v)), odd.c_str(), even.c_str(), "0", "1", "3");
    ClickStart();
    ResultsWindow* results = OpenResults();
    ASSERT_NE(results, nullptr);
    WheelPanel* wheel = results->Wheels();
    wheel->Base()->setCurrentIndex(1);
    wheel->Match()->setValue(static_cast<int>(d.p));
    wheel->Guarantee()->setValue(static_cast<int>(d.t));
    WaitForTheCount(results);
    const int narrowest = results->minimumSizeHint().width();
    wheel->Compute();
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const auto expectTheWheel = [&](const char* when) {
        // The long lines over the table wrap: the window never grows past the screen for them.
        QCoreApplication::sendPostedEvents();
        results->layout()->activate();
        EXPECT_LE(results->minimumSizeHint().width(), narrowest) << when;
        const QString note = results->findChild<QLabel*>("结果说明")->text();
        EXPECT_TRUE(
            note.startsWith(QStringLiteral("覆盖：%1 注（中 %2 保 %3，取自旋转矩阵库），下界 ")
                                .arg(d.LineCount())
                                .arg(d.p)
                                .arg(d.t)))
            << when << ": " << note.toStdString();
        EXPECT_EQ(results->Table()->model()->rowCount(), static_cast<int>(d.LineCount())) << when;
    };
    expectTheWheel("at once");
    // The first count may land after the wheel (it does on a slow machine), and
    // a history loaded then recounts on the same rows: neither takes the wheel
    // off the table, and the history's hits are the wheel's lines'.
    WaitForTheCount(results);
    expectTheWheel("after the first count");
    std::string draw = "2026001";
    for (std::uint32_t n = 1; n <= d.k; ++n) draw += ' ' + std::to_string(n);
    results->LoadHistoryBytes(QByteArray::fromStdString(draw + '\n'), QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    WaitForTheCount(results);
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HitsBusy(); }, 10000));
    expectTheWheel("after a history");
    EXPECT_TRUE(results->Hits()->text().startsWith(
        QStringLiteral("开奖历史命中（1 期，对表中的 %1 注）：").arg(d.LineCount())))
        << results->Hits()->text().toStdString();
}

// A history loaded over a wheel of rows narrowed by a condition recounts them
// (a condition may name the latest draw); the same rows keep the wheel.
TEST_F(ResultsTest, AHistoryLoadedOverAWheelOfNarrowedRowsKeepsTheWheel) {
    TypeRun(testing_support::NumbersUpTo(16), "2", "2", "0", "100", "17");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    QTest::keyClicks(Condition(results, "杀号编辑框"), "1,2");
    WaitForTheCount(results);
    const int narrowed = results->Table()->model()->rowCount();
    WheelPanel* wheel = results->Wheels();
    wheel->Effort()->setValue(1);
    wheel->Guarantee()->setValue(2);
    wheel->Compute();
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const int lines = results->Table()->model()->rowCount();
    ASSERT_LT(lines, narrowed);
    results->LoadHistoryBytes("2026001 3 4 5 6\n", QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    WaitForTheCount(results);
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HitsBusy(); }, 10000));
    EXPECT_EQ(results->Table()->model()->rowCount(), lines);
    EXPECT_EQ(results->windowTitle(), QStringLiteral("结果 — 旋转矩阵 %1 注").arg(lines));
    EXPECT_TRUE(results->Hits()->text().startsWith(
        QStringLiteral("开奖历史命中（1 期，对表中的 %1 注）：").arg(lines)))
        << results->Hits()->text().toStdString();
}

TEST_F(ResultsTest, AWheelShowsItsLinesAndGoesOnFromThem) {
    const std::string list = testing_support::NumbersUpTo(16);
    TypeRun(list, "2", "2", "0", "100", "17");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const int survivors = results->Table()->model()->rowCount();
    const QString title = results->windowTitle();
    WheelPanel* wheel = results->Wheels();
    EXPECT_EQ(wheel->Guarantee()->value(), 3) << "中 4 保 3 at first";

    // Guarantee 2, computed from the keyboard.
    wheel->Effort()->setValue(1);
    wheel->Guarantee()->setValue(2);
    QTest::keyClick(wheel->Guarantee(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const int lines = results->Table()->model()->rowCount();
    EXPECT_LT(lines, survivors);
    const QString note = results->findChild<QLabel*>("结果说明")->text();
    EXPECT_TRUE(note.startsWith(QStringLiteral("覆盖：%1 注（中 4 保 2），下界 ").arg(lines)))
        << note.toStdString();
    EXPECT_NE(note.indexOf(QStringLiteral("，共 %1 组，用时 ").arg(survivors)), -1)
        << note.toStdString();
    EXPECT_EQ(results->windowTitle(), QStringLiteral("结果 — 旋转矩阵 %1 注").arg(lines));
    // 复制 holds the lines.
    const QStringList copied = results->CopyText().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(copied.size(), lines);

    // 继续优化 goes on from them with one level more; never more lines.
    auto* onward = wheel->findChild<QPushButton*>("继续优化按钮");
    ASSERT_TRUE(onward->isEnabled());
    QTest::mouseClick(onward, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    EXPECT_EQ(wheel->Effort()->value(), 2);
    EXPECT_LE(results->Table()->model()->rowCount(), lines);

    QTest::mouseClick(wheel->findChild<QPushButton*>("显示全部按钮"), Qt::LeftButton);
    EXPECT_EQ(results->Table()->model()->rowCount(), survivors);
    EXPECT_EQ(results->windowTitle(), title);
}

// Nothing the window shows belongs to another run, and nothing goes on
// working once it is closed.
TEST_F(ResultsTest, NothingStaleAndNothingLeftRunning) {
    TypeRun(testing_support::NumbersUpTo(24), "3", "3", "0", "200", "25");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    WheelPanel* wheel = results->Wheels();
    wheel->SetProgressInterval(0);
    auto* status = wheel->findChild<QLabel*>("旋转矩阵状态");
    auto* bar = wheel->findChild<QProgressBar*>("旋转矩阵进度");
    auto* compute = wheel->findChild<QPushButton*>("旋转矩阵按钮");
    const auto startLongWheel = [&](int base) {
        wheel->Base()->setCurrentIndex(base);
        wheel->Effort()->setValue(9);
        QTest::mouseClick(compute, Qt::LeftButton);
        return QTest::qWaitFor([bar] { return bar->value() > 0; }, 20000);
    };

    // A further condition typed while a wheel over every combination runs does not stop it.
    ASSERT_TRUE(startLongWheel(1));
    Condition(results, "杀号编辑框")->setText("24");
    WaitForTheCount(results);
    EXPECT_TRUE(wheel->Busy()) << status->text().toStdString();
    // Closing the window stops it, and nothing of it goes on.
    QTest::keyClick(results, Qt::Key_Escape);
    EXPECT_FALSE(results->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 5000));
    EXPECT_EQ(status->text(), "窗口已关闭，已停止");

    // A wheel over the survivors does stop when the survivors change.
    results = OpenResults();
    ASSERT_TRUE(startLongWheel(0));
    Condition(results, "杀号编辑框")->setText("23,24");
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 5000));
    EXPECT_EQ(status->text(), "结果已改变，已停止计算");
    WaitForTheCount(results);

    // A wheel shown, then Esc and 查看结果: the same table and the status that speaks of it.
    Condition(results, "胆码编辑框")->setText("1,2");
    WaitForTheCount(results);
    wheel->Effort()->setValue(1);
    wheel->Guarantee()->setValue(2);
    QTest::mouseClick(compute, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const QString wheelTitle = results->windowTitle();
    const QString wheelStatus = status->text();
    ASSERT_TRUE(wheelStatus.startsWith(QStringLiteral("覆盖："))) << wheelStatus.toStdString();
    QTest::keyClick(results, Qt::Key_Escape);
    window_.SetControlText("分解数编辑框", "26");  // changed while the window is closed
    results = OpenResults();
    EXPECT_EQ(results->windowTitle(), wheelTitle);
    EXPECT_EQ(status->text(), wheelStatus);
    EXPECT_TRUE(wheel->findChild<QPushButton*>("继续优化按钮")->isEnabled());
    auto* warning = results->findChild<QLabel*>("结果提醒");
    EXPECT_FALSE(warning->isHidden()) << "查看结果 after the texts changed says so";
    EXPECT_TRUE(warning->text().startsWith(QStringLiteral("主窗口的数字已改动")));

    // A new run: the wheel of the survivors before is no more spoken of.
    ClickStart();
    WaitForTheCount(results);
    EXPECT_EQ(status->text(), "");
    EXPECT_FALSE(wheel->findChild<QPushButton*>("继续优化按钮")->isEnabled());
    EXPECT_TRUE(warning->isHidden());
}

// A plan keeps everything the player typed, byte for byte, and brings it back
// as if typed; one opened before the first run waits for the results window.
TEST_F(ResultsTest, APlanKeepsThePlayersWorkAndBringsItBack) {
    const std::string path = folder_ + "方案.txt";
    PlanDesk* plans = window_.Plans();
    // Before any run: the main window's boxes at once, the rest once the window opens.
    std::ofstream(path) << "号码 = 1,2,3,4,5,6,7,8,9,10,11,12\n奇数 = 2\n偶数 = 2\n和值大于 = -3\n和值小于 =\n"
                           "分解数 = 13\n条件 exclude 必须 = 4\n条件 group = 1,2|1:2\n条件 group = 5,6|1\n"
                           "条件 group = 7|0:1\n条件 group = 8|0:1\n条件 group = 9|0:1\n容错 = 1\n"
                           "上期开奖 = 1,2\n旋转矩阵 = 全部组合\n保 = 2\n努力 = 4\n";
    ASSERT_TRUE(plans->Open(QString::fromStdString(path)));
    EXPECT_EQ(window_.GetControlText("和值大于"), "");  // no such box: the plan set only the six
    EXPECT_EQ(window_.GetControlText("前数文本框"), "-3");
    EXPECT_EQ(window_.GetControlText("后数文本框"), "");
    window_.SetControlText("后数文本框", "100");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    ConditionsPanel* panel = results->Conditions();
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(), "4");
    EXPECT_TRUE(results->findChild<QCheckBox*>("杀号必须")->isChecked());
    ASSERT_NE(Condition(results, "号码组5"), nullptr) << "a fifth group row was added";
    EXPECT_EQ(Condition(results, "号码组5")->text(), "9");
    EXPECT_EQ(panel->Tolerance(), 1);
    EXPECT_EQ(panel->LastDrawText(), "1,2");
    EXPECT_EQ(results->Wheels()->Base()->currentIndex(), 1);
    EXPECT_EQ(results->Wheels()->Guarantee()->value(), 2);
    EXPECT_EQ(results->Wheels()->Effort()->value(), 4);

    // Saved and opened again after everything changed: all of it comes back.
    Condition(results, "跨度编辑框")->setText(" 3: ");
    const Plan saved = plans->Current();
    ASSERT_TRUE(plans->Save(QString::fromStdString(path)));
    window_.SetControlText("编辑框1", "-");
    Condition(results, "杀号编辑框")->clear();
    Condition(results, "跨度编辑框")->clear();
    panel->SetTolerance(0);
    results->Wheels()->Effort()->setValue(1);
    ASSERT_TRUE(plans->Open(QString::fromStdString(path)));
    EXPECT_TRUE(plans->Current() == saved);
    EXPECT_EQ(Condition(results, "跨度编辑框")->text(), " 3: ");
    EXPECT_EQ(window_.GetControlText("编辑框1"), "1,2,3,4,5,6,7,8,9,10,11,12");

    // A plan that cannot be used says why in a box, naming the line, and changes nothing.
    std::ofstream(path, std::ios::trunc) << "号码 = 1,2\n努力 = 10\n";
    EXPECT_FALSE(plans->Open(QString::fromStdString(path)));
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_EQ(boxes_.shown.back().text, "方案 方案.txt 第 2 行：努力须为 1 到 9 的整数，而不是 “10”");
    EXPECT_TRUE(plans->Current() == saved);
    std::filesystem::remove(path);
}

// The window opens where the player left it, at this start and the next.
TEST_F(ResultsTest, TheResultsWindowOpensWhereItWasLeft) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    // The test screen is narrower than the window can be: its height and top
    // are what can be kept as they were.
    const QRect room = results->screen()->availableGeometry();
    results->setGeometry(room.left(), room.top() + 37, results->width(), room.height() - 100);
    const QRect left = results->geometry();
    QTest::keyClick(results, Qt::Key_Escape);
    ProgramState state = testing_support::StartState();
    MainWindow next(state, [&] { return OnStartClicked(next, state, &next); });
    next.Open();
    QTest::mouseClick(next.findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    QTest::mouseClick(next.ResultsButton(), Qt::LeftButton);
    ASSERT_NE(next.Results(), nullptr);
    WaitForTheCount(next.Results());
    EXPECT_EQ(next.Results()->geometry().top(), left.top());
    EXPECT_EQ(next.Results()->height(), left.height());
}

// 奖金: a game's cost of the lines shown, what they would have won over the
// history read as the game draws, and their odds tier by tier.
TEST_F(ResultsTest, AGameShowsWhatTheLinesCostWouldHaveWonAndTheirOdds) {
    TypeRun(testing_support::NumbersUpTo(8), "3", "3", "0", "200", "3");  // rows of 1 and 2, three odd
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const int lines = results->Table()->model()->rowCount();
    ASSERT_GT(lines, 1);
    GamePanel* game = results->Game();
    EXPECT_TRUE(game->Summary()->text().startsWith(QStringLiteral("在窗口上方选一个游戏")));
    // The game is chosen first, on a row above everything it frames.
    EXPECT_EQ(game->ChoiceRow()->parentWidget(), results);
    EXPECT_LT(game->ChoiceRow()->mapTo(results, QPoint(0, 0)).y(), results->Table()->mapTo(results, QPoint(0, 0)).y());
    ASSERT_TRUE(game->ChooseGame(QStringLiteral("双色球")));
    EXPECT_FALSE(game->SecondField()->isHidden()) << "a game with a second zone asks for its numbers";
    EXPECT_TRUE(game->Summary()->text().startsWith(QStringLiteral("请填第二区（1-16）的号码"))) << game->Summary()->text().toStdString();
    // What the field cannot read is named, not asked for again.
    game->SetSecondText(QStringLiteral("11 x"));
    ASSERT_TRUE(QTest::qWaitFor([game] { return !game->Busy(); }, 60000));
    EXPECT_EQ(game->Summary()->text().toStdString(), "第二区：“11 x” 不是以逗号或空格分隔的整数（“x” 不是整数）");
    // A draw that is one of the lines, its blue among the two picked: one
    // ticket wins 一等奖 and the same line with the other blue 二等奖.
    const QString first = results->Table()->model()->index(0, 1).data().toString() + ' ' +
                          results->Table()->model()->index(0, 2).data().toString() + ' ' +
                          results->Table()->model()->index(0, 3).data().toString() + ' ' +
                          results->Table()->model()->index(0, 4).data().toString() + ' ' +
                          results->Table()->model()->index(0, 5).data().toString() + ' ' +
                          results->Table()->model()->index(0, 6).data().toString();
    results->LoadHistoryBytes(("2026001 " + first + " + 11\n2026002 20 21 22 23 24 25 + 16\n").toUtf8(),
                              QStringLiteral("双色球.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    game->SetSecondText(QStringLiteral("11 03"));  // as a site prints them
    ASSERT_TRUE(QTest::qWaitFor([game] { return !game->Busy(); }, 60000));
    const QString summary = game->Summary()->text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("双色球：%1 注 × 2（第二区 2 选 1）= %2 注，%3 元（奖池不足 15 亿元）；开奖历史 2 期")
                                       .arg(lines)
                                       .arg(2 * lines)
                                       .arg(4 * lines)))
        << summary.toStdString();
    EXPECT_EQ(results->windowTitle(), QStringLiteral("双色球 · 结果 — 共 %1 组，%2 元").arg(lines).arg(4 * lines))
        << "the title names the game, and a count shows its cost";
    EXPECT_EQ(game->Strip()->Text()->text(), "") << "no progress stays once the figures are complete";
    // What a ticket wins on average, 0.4863 元 by the fixed tiers, beside its price; the lines' together.
    EXPECT_NE(summary.indexOf(QStringLiteral("平均每注中 0.49 元（每注 2 元），这些注平均共中 %1 元（不含未设金额的浮动奖）")
                                  .arg(0.486315 * 2 * lines, 0, 'f', 2)),
              -1)
        << summary.toStdString();
    QTableWidget* tiers = game->Tiers();
    ASSERT_EQ(tiers->rowCount(), 6);
    EXPECT_EQ(tiers->item(0, 0)->text(), "一等奖");
    EXPECT_EQ(tiers->item(0, 3)->text(), "1");
    EXPECT_EQ(tiers->item(1, 3)->text(), "1");
    EXPECT_EQ(tiers->item(2, 1)->text(), "5+1");
    EXPECT_EQ(tiers->item(2, 2)->text(), "3,000");
    EXPECT_FALSE(tiers->item(5, 5)->text().isEmpty());
    // Typing in the second zone: the cost and the title follow each key; the
    // prizes of the picks before go at once, and come back for the new picks
    // once typing pauses.
    game->SetSecondText(QStringLiteral("11"));
    EXPECT_EQ(game->Summary()->text(),
              QStringLiteral("双色球：%1 注 × 1（第二区 1 选 1）= %1 注，%2 元（奖池不足 15 亿元）")
                  .arg(lines)
                  .arg(2 * lines));
    EXPECT_TRUE(tiers->isHidden());
    EXPECT_EQ(results->windowTitle(),
              QStringLiteral("双色球 · 结果 — 共 %1 组，%2 元").arg(lines).arg(2 * lines));
    ASSERT_TRUE(QTest::qWaitFor([game] { return !game->Busy(); }, 60000));
    EXPECT_NE(game->Summary()->text().indexOf(
                  QStringLiteral("= %1 注，%2 元（奖池不足 15 亿元）；开奖历史 2 期")
                      .arg(lines)
                      .arg(2 * lines)),
              -1)
        << game->Summary()->text().toStdString();
    EXPECT_FALSE(tiers->isHidden());
    // Groups of another size than the game's lines: it says which differs.
    ASSERT_TRUE(game->ChooseGame(QStringLiteral("49选6")));
    EXPECT_TRUE(game->Summary()->text().startsWith(QStringLiteral("49选6：%1 注，%2 元").arg(lines).arg(2 * lines)))
        << game->Summary()->text().toStdString();
    // A game the history holds no draw of: the draws read for another game are not priced as its own.
    ASSERT_TRUE(game->ChooseGame(QStringLiteral("快乐8选六")));
    ASSERT_TRUE(QTest::qWaitFor([results, game] { return !results->HistoryBusy() && !game->Busy(); }, 60000));
    EXPECT_EQ(game->Summary()->text().indexOf(QStringLiteral("投入")), -1) << game->Summary()->text().toStdString();
    EXPECT_NE(game->Summary()->text().indexOf(QStringLiteral("读入的开奖历史不是快乐8选六的开奖，不算奖金")), -1)
        << game->Summary()->text().toStdString();
    EXPECT_EQ(tiers->item(0, 3)->text(), "—");
    ASSERT_TRUE(game->ChooseGame(QStringLiteral("49选6")));
    TypeRun(testing_support::NumbersUpTo(8), "2", "2", "0", "200", "3");
    ClickStart();
    WaitForTheCount(results);
    EXPECT_EQ(game->Summary()->text(), "49选6每注 6 个号码，而每组是 4 个（奇数个数 + 偶数个数），算不了费用和奖金。");
    // The top of the window says what to change.
    EXPECT_FALSE(game->FitNote()->isHidden());
    EXPECT_EQ(game->FitNote()->text(),
              "49选6每注 6 个号码，而每组是 4 个（奇数个数 + 偶数个数）：请在主窗口把奇数个数和偶数个数改成合计 6 个，再点开始。");
    EXPECT_EQ(results->windowTitle(), QStringLiteral("49选6 · 结果 — 共 %1 组").arg(results->Table()->model()->rowCount()));
    ASSERT_TRUE(game->ChooseGame(QString()));
    EXPECT_TRUE(game->FitNote()->isHidden());
}

// A game chosen cuts 区间比 from its own numbers (1–33 for 双色球), not from 1
// to the largest candidate; back to none, the candidates' again.
TEST_F(ResultsTest, AGameCutsTheZonesFromItsNumbers) {
    TypeRun("02,05,09,12,15,16,22,24,27,31", "3", "3", "0", "300", "29");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    QTest::keyClicks(Condition(results, "区间比编辑框"), "2:2:2");
    WaitForTheCount(results);
    const auto rows = [results] { return results->Table()->model()->rowCount(); };
    EXPECT_EQ(rows(), 16) << "zones of 1 to 31";
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("双色球")));
    WaitForTheCount(results);
    EXPECT_EQ(rows(), 21) << "zones of 1 to 33, as with 33 among the candidates and left out";
    ASSERT_TRUE(results->Game()->ChooseGame(QString()));
    WaitForTheCount(results);
    EXPECT_EQ(rows(), 16);
}

// A history is read as the game chosen draws: one refused before (6
// numbers are no draw of lines of 7) is read once a game whose draw it holds
// is chosen, and one read before is read again (20 numbers a draw).
TEST_F(ResultsTest, AHistoryIsReadAgainAsTheGameChosenDraws) {
    ClickStart();  // lines of 7
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    QAbstractItemModel* chart = results->History()->Chart()->model();
    const auto read = [results] { return QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000); };
    results->LoadHistoryBytes("2026001 01 02 03 04 05 06\n2026002 07 08 09 10 11 12\n", QStringLiteral("双色球.txt"));
    ASSERT_TRUE(read());
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(chart->rowCount(), 0);
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("双色球")));
    ASSERT_TRUE(read());
    EXPECT_EQ(boxes_.shown.size(), 1U) << "read, not refused again";
    EXPECT_EQ(chart->rowCount(), 2);
    EXPECT_TRUE(results->History()->Summary()->text().startsWith(QStringLiteral("双色球.txt：2 期")))
        << results->History()->Summary()->text().toStdString();

    ASSERT_TRUE(results->Game()->ChooseGame(QString()));
    results->LoadHistoryBytes(TwentyNumberDraws(), QStringLiteral("快乐8.txt"));
    ASSERT_TRUE(read());
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("快乐8选六")));
    ASSERT_TRUE(read());
    ASSERT_EQ(chart->rowCount(), 3);
    int drawn = 0;
    for (int c = 0; c < chart->columnCount(); ++c) drawn += chart->index(0, c).data(TrendModel::kDrawnRole).toBool() ? 1 : 0;
    EXPECT_EQ(drawn, 20);
}

// 提升: each stage and condition, what it kept of the draws beside what it
// keeps of the combinations, as the command line's --lift tells it.
TEST_F(ResultsTest, TheHistoryTellsWhatEachStageAndConditionIsWorth) {
    TypeRun(testing_support::NumbersUpTo(13), "3", "3", "0", "100", "3");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    QTest::keyClicks(Condition(results, "杀号编辑框"), "13");
    WaitForTheCount(results);
    results->LoadHistoryBytes("2026001 01 02 03 04 05 06\n2026002 01 02 07 09 11 13\n"
                              "2026003 03 05 07 09 11 20\n2026004 01 02 04 06 08 10\n",
                              QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    JobStrip* lift = results->LiftStrip();
    ASSERT_TRUE(QTest::qWaitFor([lift] { return !lift->Busy(); }, 10000));
    EXPECT_EQ(lift->Text()->text(), "提升：奇偶比 0.82 无优势 · 和值 0.82 无优势 · 分解数 3.81 无优势 · 更多条件 5.72 · "
                                    "杀号 1.50 无优势");
    EXPECT_NE(lift->Text()->toolTip().indexOf(
                  QStringLiteral("分解数：组合 8.7%，历史 33.3%（1/3 期），提升 3.81（95% 0.70–9.06，无优势）")),
              -1)
        << lift->Text()->toolTip().toStdString();
    EXPECT_NE(results->findChild<QLabel*>("杀号历史")->toolTip().indexOf(
                  QStringLiteral("组合 66.7%，历史 100.0%（1/1 期），提升 1.50（95% 0.31–1.50，无优势）")),
              -1)
        << results->findChild<QLabel*>("杀号历史")->toolTip().toStdString();
    // A game that draws a line: the candidates' 提升 is of all its lines, at once.
    // (The draws are read again as the game draws them first.)
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("49选6")));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([lift] { return lift->Text()->text().startsWith(QStringLiteral("提升：候选 ")); }, 10000))
        << lift->Text()->text().toStdString();
    // A history whose draws do not compare with the lines (快乐8 draws 20) leaves no 提升 of the one before.
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("快乐8选六")));
    QByteArray twenty = "2026001";
    for (int n = 1; n <= 20; ++n) twenty += ' ' + QByteArray::number(n);
    results->LoadHistoryBytes(twenty + '\n', QStringLiteral("快乐8.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    EXPECT_EQ(lift->Text()->text(), "");
    EXPECT_TRUE(lift->isHidden());
    EXPECT_EQ(results->findChild<QLabel*>("杀号历史")->toolTip().indexOf(QStringLiteral("提升")), -1);
}

// 按投注单格式复制: the lines copied as a slip writes them, the second zone after +.
TEST_F(ResultsTest, LinesAreCopiedAsASlipWritesThem) {
    TypeRun(testing_support::NumbersUpTo(8), "3", "3", "0", "200", "3");  // rows of 1 and 2, three odd
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    auto* slip = results->findChild<QAction*>(QStringLiteral("投注单格式复制"));
    ASSERT_NE(slip, nullptr);
    EXPECT_TRUE(results->Table()->actions().contains(slip)) << "the table's menu offers it";
    const QString plain = results->CopyText();
    EXPECT_TRUE(plain.startsWith(QStringLiteral("1 2 3 4 5 6\n"))) << plain.toStdString();
    slip->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("01 02 03 04 05 06\n")))
        << QGuiApplication::clipboard()->text().toStdString();
    GamePanel* game = results->Game();
    ASSERT_TRUE(game->ChooseGame(QStringLiteral("双色球")));
    game->SetSecondText(QStringLiteral("9,5"));
    ASSERT_TRUE(QTest::qWaitFor([game] { return !game->Busy(); }, 60000));
    const QString copied = results->CopyText(true);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("01 02 03 04 05 06 + 05 09\n"))) << copied.toStdString();
    EXPECT_EQ(copied.count(QLatin1Char('\n')), results->Table()->model()->rowCount());
    EXPECT_EQ(results->CopyText(), plain) << "复制 itself is as before";
}

// A game whose rules changed (大乐透 at 第26014期): the history is priced
// draw by draw and the window says by which rules; the tiers shown are those
// in force.
TEST_F(ResultsTest, AGameWhoseRulesChangedSaysWhichPricedTheHistory) {
    TypeRun(testing_support::NumbersUpTo(8), "3", "2", "0", "200", "3");  // lines of 5 holding 1 and 2
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    GamePanel* game = results->Game();
    ASSERT_TRUE(game->ChooseGame(QStringLiteral("大乐透")));
    game->SetSecondText(QStringLiteral("1,2"));
    results->LoadHistoryBytes("26013 01 02 03 04 05 + 01 02\n26014 01 02 03 04 05 + 01 02\n"
                              "26015 09 10 11 12 13 + 03 04\n",
                              QStringLiteral("大乐透.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([game] { return !game->Busy(); }, 60000));
    const QString summary = game->Summary()->text();
    // 26013 pays 一等奖 as 26014 does, and 4+2 as its own 四等奖, a tier the rules in force do not have.
    EXPECT_NE(summary.indexOf(QStringLiteral("（奖池不足 8 亿元）；开奖历史 3 期（按各期规则：第19019期起 1 期，第26014期起 2 期；"
                                             "表中按现行奖级列出，旧规则另有的奖级不在表中）")),
              -1)
        << summary.toStdString();
    QTableWidget* tiers = game->Tiers();
    ASSERT_EQ(tiers->rowCount(), 7) << "the seven tiers in force";
    EXPECT_EQ(tiers->item(2, 1)->text(), "5+0、4+2");
    EXPECT_EQ(tiers->item(2, 2)->text(), "5,000");
    EXPECT_EQ(tiers->item(0, 3)->text(), "2") << "26013 and 26014 are one of the lines, their 后区 the two picked";
    // The pool and 追加, as the player says; the cost and the amounts follow.
    ASSERT_FALSE(game->BigPoolBox()->isHidden());
    ASSERT_FALSE(game->AddOnBox()->isHidden());
    EXPECT_EQ(game->BigPoolBox()->text(), "奖池 8 亿元及以上");
    game->BigPoolBox()->setChecked(true);
    game->AddOnBox()->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([game] { return !game->Busy(); }, 60000));
    EXPECT_EQ(tiers->item(2, 2)->text(), "6,666");
    const int lines = results->Table()->model()->rowCount();
    EXPECT_TRUE(game->Summary()->text().startsWith(
        QStringLiteral("大乐透：%1 注 × 1（第二区 2 选 2）= %1 注，%2 元（奖池 8 亿元及以上，追加）").arg(lines).arg(3 * lines)))
        << game->Summary()->text().toStdString();
}

// A game that draws more than a line (快乐8): hits and prizes count a line
// among all drawn, the funnel's stages are not compared, no wheel is offered.
// 快乐8 draws 20 numbers, more than a line: its wheel keeps 中 p 保 t for p
// past the line, up to the numbers chosen, and every such draw shares t with a line.
TEST_F(ResultsTest, AGameDrawingMoreThanALineHasWheelsForItsLargerDraw) {
    const std::string data = folder_ + "games-data";
    std::filesystem::create_directories(data + "/xuanhao/games");
    std::ofstream(data + "/xuanhao/games/kl8-3.txt")
        << "名称 = 快乐8 选三\n号码 = 1-80 开 20 选 3\n单价 = 2\n奖级 中3 = 3 浮动 53\n奖级 中2 = 2 浮动 3\n";
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
    TypeRun(testing_support::NumbersUpTo(10), "2", "1", "0", "100", "11");
    ClickStart();
    ResultsWindow* results = OpenResults();
    qputenv("XDG_DATA_HOME", before);
    WaitForTheCount(results);
    WheelPanel* wheel = results->Wheels();
    wheel->Base()->setCurrentIndex(1);  // 全部组合
    EXPECT_EQ(wheel->Match()->maximum(), 3) << "without a game, 中 reaches the line";
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("快乐8 选三")));
    EXPECT_EQ(wheel->Match()->maximum(), 10) << "the 10 numbers chosen, fewer than the 20 drawn";
    wheel->Match()->setValue(5);
    EXPECT_EQ(wheel->Guarantee()->maximum(), 3) << "no line holds more than its 3";
    wheel->Guarantee()->setValue(3);
    wheel->Effort()->setValue(1);
    auto* compute = wheel->findChild<QPushButton*>("旋转矩阵按钮");
    ASSERT_TRUE(compute->isEnabled());
    QTest::mouseClick(compute, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    ASSERT_TRUE(wheel->Status()->text().startsWith(QStringLiteral("覆盖："))) << wheel->Status()->text().toStdString();
    QAbstractItemModel* table = results->Table()->model();
    std::vector<std::int32_t> lines;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 1; c <= 3; ++c) lines.push_back(table->index(r, c).data().toInt());
    ASSERT_FALSE(lines.empty());
    std::vector<std::int32_t> fives;  // every 5 of the 10 numbers
    ForEachCombination(10, 5, [&](const std::vector<std::uint32_t>& pick) {
        for (const std::uint32_t n : pick) fives.push_back(static_cast<std::int32_t>(n + 1));
        return true;
    });
    EXPECT_TRUE(testing_support::MissedPlainly(fives, 5, lines, 3, 3).empty());
    QTest::mouseClick(wheel->findChild<QPushButton*>("显示全部按钮"), Qt::LeftButton);  // the survivors again
    // A plan brings 中 5 back: its game is chosen before the wheel's settings are set.
    Plan plan;
    results->AddPlanParts(plan);
    ASSERT_TRUE(results->Game()->ChooseGame(QString()));
    ASSERT_EQ(wheel->Match()->value(), 3);
    results->ApplyPlanParts(plan);
    EXPECT_EQ(wheel->Match()->value(), 5);
    EXPECT_EQ(wheel->Guarantee()->value(), 3);
    results->LoadHistoryBytes(TwentyNumberDraws(), QStringLiteral("快乐8.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    EXPECT_EQ(results->HistoryFunnel()->text(), "开奖历史 3 期，每期开 20 个号码，每组 3 个：不分阶段对比（命中和奖金照算）");
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HitsBusy(); }, 10000));
    EXPECT_TRUE(results->Hits()->text().startsWith(QStringLiteral("开奖历史命中（3 期，对表中全部"))) << results->Hits()->text().toStdString();
    EXPECT_NE(results->Hits()->text().indexOf(QStringLiteral("中 3：3 期")), -1) << "every line lies within 1..10, drawn each time";
    ASSERT_TRUE(results->Game()->ChooseGame(QString()));
    EXPECT_EQ(wheel->Match()->maximum(), 3) << "without the game, 中 reaches the line again";
    std::filesystem::remove_all(data);
}

TEST_F(ResultsTest, CheckingLinesShowsTheRowsTheyMiss) {
    TypeRun(testing_support::NumbersUpTo(12), "2", "2", "0", "100", "13");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const int survivors = results->Table()->model()->rowCount();
    WheelPanel* wheel = results->Wheels();
    wheel->Guarantee()->setValue(4);
    // Two of the survivors as lines: with every member guaranteed, they cover themselves only.
    const QString first = results->Table()->model()->index(0, 1).data().toString();
    std::vector<std::int32_t> row;
    for (int c = 1; c <= 4; ++c)
        row.push_back(results->Table()->model()->index(0, c).data().toInt());
    const QString line =
        QStringLiteral("%1 %2 %3 %4\n").arg(row[0]).arg(row[1]).arg(row[2]).arg(row[3]);
    wheel->CheckLines(line + line, QStringLiteral("我的注.txt"));
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 20000));
    EXPECT_EQ(results->Table()->model()->rowCount(), survivors - 1);
    const QString note = results->findChild<QLabel*>("结果说明")->text();
    EXPECT_TRUE(note.startsWith(
        QStringLiteral("检查：2 注，覆盖 1 / %1 组，漏 %2 组").arg(survivors).arg(survivors - 1)))
        << note.toStdString();

    // A file that is not lines: a message naming the line, and the table as it was.
    wheel->CheckLines(QStringLiteral("1 2 3\n"), QStringLiteral("我的注.txt"));
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 20000));
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_EQ(boxes_.shown.back().text, "我的注.txt 第 1 行：有 3 个号码，每注应为 4 个");
    EXPECT_EQ(results->Table()->model()->rowCount(), survivors - 1);
}

TEST_F(ResultsTest, AHistoryShowsWhatEachStageAndConditionWouldHaveKept) {
    ClickStart();  // the texts at start: two survivors, 11 12 14 22 24 26 with 88 or 90
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    // Newest first, with a special number and a header: read oldest first.
    const QByteArray history =
        "期号 开奖号码\n"
        "2026005 11 12 14 22 24 26 90 + 3\n"  // passes every stage
        "2026004 1 3 5 12 14 22 24\n"         // three odd: the odd/even stage and on fail
        "2026003 11 12 14 22 24 26 88\n"      // passes every stage
        "2026002 12 14 22 24 26 88 90\n"      // no odd member at all
        "2026001 2 4 6 8 10 12 14\n";         // no candidates
    results->LoadHistoryBytes(history, QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    EXPECT_EQ(results->HistoryFunnel()->text(),
              "开奖历史 5 期，当初会留下：候选 4 → 奇偶比 2 → 和值 2 → 分解数 2");
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HitsBusy(); }, 10000));
    EXPECT_EQ(
        results->Hits()->text().toStdString(),
        "开奖历史命中（5 期，对表中全部 2 组）：中 7：2 期，中 6：1 期，中 4：1 期，中 2：1 期");

    // 走势图: the draws oldest first, each headed by its label, then their figures;
    // under them 出现次数, 平均遗漏, 最大遗漏, 最大连出 and 当前遗漏.
    QAbstractItemModel* chart = results->History()->Chart()->model();
    QAbstractItemModel* foot = results->History()->Foot()->model();
    ASSERT_EQ(chart->rowCount(), 5);
    ASSERT_EQ(foot->rowCount(), 5);
    EXPECT_EQ(chart->headerData(0, Qt::Vertical).toString(), "2026001");
    EXPECT_EQ(foot->headerData(3, Qt::Vertical).toString(), "最大连出");
    const auto column = [chart](const QVariant& heading) {
        for (int c = 0; c < chart->columnCount(); ++c)
            if (chart->headerData(c, Qt::Horizontal) == heading) return c;
        return -1;
    };
    EXPECT_EQ(chart->index(0, column(2)).data().toInt(), 2) << "drawn: the number";
    EXPECT_EQ(chart->index(1, column(2)).data().toInt(), 1) << "missing: draws since";
    EXPECT_EQ(chart->index(0, column(QStringLiteral("和值"))).data().toString(), "56");
    EXPECT_EQ(chart->index(0, column(QStringLiteral("奇偶比"))).data().toString(), "0:7");
    EXPECT_EQ(chart->index(0, column(QStringLiteral("跨度"))).data().toString(), "12");
    EXPECT_NE(column(QStringLiteral("大小比")), -1);
    EXPECT_NE(column(QStringLiteral("012路比")), -1);
    EXPECT_EQ(foot->index(0, column(12)).data().toInt(), 5) << "出现次数";
    EXPECT_EQ(foot->index(3, column(12)).data().toInt(), 5) << "最大连出";
    EXPECT_EQ(foot->index(1, column(1)).data().toInt(), 2) << "平均遗漏: (5 - 2) / 3 rounded";
    EXPECT_EQ(foot->index(4, column(88)).data().toInt(), 2) << "当前遗漏";
    EXPECT_EQ(foot->index(2, column(99)).data().toInt(), 5) << "最大遗漏 of a number never drawn";
    EXPECT_EQ(
        results->History()->Summary()->text(),
        "开奖.txt：5 期（按期号，文件从新到旧，已按从旧到新排列）");

    // Each condition alone, live as it changes.
    QTest::keyClicks(Condition(results, "胆码编辑框"), "88");
    WaitForTheCount(results);
    EXPECT_EQ(results->findChild<QLabel*>("胆码历史")->text(), "2/5");
    EXPECT_EQ(results->HistoryFunnel()->text(),
              "开奖历史 5 期，当初会留下：候选 4 → 奇偶比 2 → 和值 2 → 分解数 2 → 更多条件 1");
    QTest::keyClicks(Condition(results, "跨度编辑框"), "x");
    WaitForTheCount(results);
    EXPECT_EQ(results->findChild<QLabel*>("跨度历史")->text(), "—");

    // Quick sets: the most frequent numbers into the last set field in focus.
    Condition(results, "杀号编辑框")->setFocus();
    ASSERT_TRUE(
        QTest::qWaitFor([results] { return Condition(results, "杀号编辑框")->hasFocus(); }, 1000));
    auto* hot = results->findChild<QPushButton*>("热号按钮");
    ASSERT_TRUE(hot->isEnabled());
    EXPECT_TRUE(hot->toolTip().startsWith(QStringLiteral("填入全部 5 期开得最多的 7 个号码；次数一样时取小号")))
        << hot->toolTip().toStdString();
    QTest::mouseClick(hot, Qt::LeftButton);
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(),
              "11,12,14,22,24,26,88");  // 88 and 11 come twice, as 90 does
    QTest::mouseClick(results->findChild<QPushButton*>("上期号码按钮"), Qt::LeftButton);
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(), "11,12,14,22,24,26,90");

    // A run of groups of another size than the draws: the history says so
    // where its counts would be, not 候选 0.
    Condition(results, "胆码编辑框")->clear();
    Condition(results, "跨度编辑框")->clear();
    Condition(results, "杀号编辑框")->clear();
    TypeRun(testing_support::NumbersUpTo(12), "2", "2", "0", "100", "13");
    ClickStart();
    WaitForTheCount(results);
    EXPECT_EQ(results->HistoryFunnel()->text().toStdString(),
              "开奖历史 5 期，每期 7 个号码，与每组的 4 个不同，无从对比（请重新读取开奖历史）");
}

// 上期号码 and 热号 follow the history shown, even one whose draws do not
// compare with the lines.
TEST_F(ResultsTest, TheQuickSetsFollowTheHistoryShown) {
    ClickStart();  // lines of 7
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    auto* last = results->findChild<QPushButton*>("上期号码按钮");
    auto* hot = results->findChild<QPushButton*>("热号按钮");
    const auto load = [results](const QByteArray& bytes) {
        results->LoadHistoryBytes(bytes, QStringLiteral("开奖.txt"));
        return QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000);
    };
    const auto lastDrawGiven = [results, last] {
        QLineEdit* field = Condition(results, "杀号编辑框");
        field->clear();
        field->setFocus();
        QTest::mouseClick(last, Qt::LeftButton);
        return field->text().toStdString();
    };
    ASSERT_TRUE(load("2026001 1 2 3 4 5 6 7\n2026002 11 12 14 22 24 26 90\n"));
    EXPECT_EQ(lastDrawGiven(), "11,12,14,22,24,26,90");
    ASSERT_TRUE(load("2026001 1 2 3 4 5 6 7\n2026002 2 4 6 8 10 12 14\n2026003 3 5 7 9 11 13 15\n"));
    EXPECT_EQ(lastDrawGiven(), "3,5,7,9,11,13,15");
    EXPECT_TRUE(hot->toolTip().startsWith(QStringLiteral("填入全部 3 期开得最多的 7 个号码"))) << hot->toolTip().toStdString();
    // A run of lines of 4: the draws no longer compare, and the hot numbers are as many as a line holds.
    TypeRun(testing_support::NumbersUpTo(12), "2", "2", "0", "100", "13");
    ClickStart();
    WaitForTheCount(results);
    ASSERT_TRUE(results->HistoryFunnel()->text().contains(QStringLiteral("无从对比")));
    EXPECT_TRUE(hot->toolTip().startsWith(QStringLiteral("填入全部 3 期开得最多的 4 个号码"))) << hot->toolTip().toStdString();
}

// The 走势图 follows the run: a new run's candidates are its columns.
TEST_F(ResultsTest, TheChartFollowsANewRunsCandidates) {
    TypeRun(testing_support::NumbersUpTo(12), "2", "2", "0", "100", "13");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    results->LoadHistoryBytes("2026001 1 2 3 4\n2026002 5 6 7 8\n", QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    QAbstractItemModel* chart = results->History()->Chart()->model();
    const auto holdsColumn = [chart](int number) {
        for (int c = 0; c < chart->columnCount(); ++c)
            if (chart->headerData(c, Qt::Horizontal).toInt() == number) return true;
        return false;
    };
    EXPECT_TRUE(holdsColumn(12));
    EXPECT_FALSE(holdsColumn(20));
    TypeRun(testing_support::NumbersUpTo(20), "2", "2", "0", "100", "13");
    ClickStart();
    WaitForTheCount(results);
    EXPECT_TRUE(holdsColumn(20)) << "the new run's candidates, not the old one's";
}

// A file whose draws carry neither 期号 nor dates is read in the order the
// player picks under 历史…; the summary says what set the order, and why
// lines were skipped where many were.
TEST_F(ResultsTest, TheFileOrderIsThePlayersWhereNothingInTheFileTellsIt) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const std::string path = ::testing::TempDir() + "无期号.txt";
    std::ofstream(path, std::ios::trunc) << "11 12 14 22 24 26 90\n2 4 6 8 10 12 14\n1 2 3\n";
    results->LoadHistory(QString::fromStdString(path));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    QAbstractItemModel* chart = results->History()->Chart()->model();
    ASSERT_EQ(chart->rowCount(), 2);
    const QString oldestFirst = results->History()->Summary()->text();
    EXPECT_TRUE(oldestFirst.startsWith(QStringLiteral("无期号.txt：2 期（按文件顺序，从旧到新），跳过 1 行（第 3 行：号码不够")))
        << oldestFirst.toStdString();
    EXPECT_TRUE(oldestFirst.endsWith(QStringLiteral("；跳过原因：号码不够 1 行"))) << oldestFirst.toStdString();
    const auto lastDrawHolds = [chart](int number) {
        for (int c = 0; c < chart->columnCount(); ++c)
            if (chart->headerData(c, Qt::Horizontal).toInt() == number) return chart->index(1, c).data().toInt() == number;
        return false;
    };
    EXPECT_TRUE(lastDrawHolds(14));

    auto* button = results->findChild<QPushButton*>("历史按钮");
    emit button->menu()->aboutToShow();
    auto* newestFirst = button->menu()->findChild<QAction*>("文件从新到旧");
    ASSERT_NE(newestFirst, nullptr);
    EXPECT_FALSE(newestFirst->isChecked());
    newestFirst->trigger();
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    EXPECT_TRUE(results->History()->Summary()->text().startsWith(
        QStringLiteral("无期号.txt：2 期（按文件顺序，从新到旧，已倒过来）")))
        << results->History()->Summary()->text().toStdString();
    EXPECT_TRUE(lastDrawHolds(90));
    emit button->menu()->aboutToShow();
    EXPECT_TRUE(button->menu()->findChild<QAction*>("文件从新到旧")->isChecked());
    std::remove(path.c_str());
}

// A table copied from a lottery site's page is read from the clipboard: as
// the page's HTML (a cell may hold several numbers, or break them over
// lines), or as the text with tabs that other programs put there.
TEST_F(ResultsTest, DrawsArePastedFromTheClipboard) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    auto* button = results->findChild<QPushButton*>("历史按钮");
    const auto paste = [&] {
        emit button->menu()->aboutToShow();
        auto* action = button->menu()->findChild<QAction*>("从剪贴板粘贴");
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    };
    auto* page = new QMimeData;
    page->setHtml(QStringLiteral(
        "<html><body><p>双色球开奖结果</p><table><tr><th>期号</th><th>开奖日期</th><th>开奖号码</th></tr>"
        "<tr><td>2026140</td><td>2026-12-10（四）</td><td><span>02</span> <span>11</span> <span>12</span> "
        "<span>14</span> <span>22</span> <span>24</span><br><span>26</span></td></tr>"
        "<tr><td>2026139</td><td>2026-12-08（二）</td><td>11 12 14 22 24 26 90</td></tr></table></body></html>"));
    page->setText(QStringLiteral("not what the page shows"));
    QGuiApplication::clipboard()->setMimeData(page);
    paste();
    EXPECT_EQ(results->History()->Summary()->text(), "剪贴板：2 期（按期号，文件从新到旧，已按从旧到新排列）");
    QAbstractItemModel* chart = results->History()->Chart()->model();
    ASSERT_EQ(chart->rowCount(), 2);
    EXPECT_EQ(chart->headerData(1, Qt::Vertical).toString(), "2026140 2026-12-10（四）");

    QGuiApplication::clipboard()->setText(QStringLiteral("2026141\t11 12 14 22 24 26 88\n"));
    paste();
    EXPECT_EQ(results->History()->Summary()->text(), "剪贴板：1 期（按期号，文件从旧到新）");
    QGuiApplication::clipboard()->clear();
    paste();
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_EQ(boxes_.shown.back().text.rfind("剪贴板 里没有开奖号码：每行一期，7 个号码", 0), 0U) << boxes_.shown.back().text;
}

// 录入开奖: the latest draw typed is checked, shown, and once confirmed
// written to the history's file in its layout and read with it; refused or
// declined, the file stays as it was.
TEST_F(ResultsTest, TheLatestDrawTypedIsAddedToTheHistorysFile) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    EXPECT_FALSE(results->AddDraw(QStringLiteral("2026003 11 12 14 22 24 26 88")));
    EXPECT_EQ(boxes_.shown.back().text, "请先读入开奖历史（历史…），再录入最新一期");
    const std::string path = ::testing::TempDir() + "录入.csv";
    const std::string before = "期号,开奖日期,号码\r\n2026002,2026-12-11,\"11 12 14 22 24 26 90\"\r\n"
                               "2026001,2026-12-09,\"2 4 6 8 10 12 14\"\r\n";
    std::ofstream(path, std::ios::trunc | std::ios::binary) << before;
    const auto contents = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    results->LoadHistory(QString::fromStdString(path));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));

    // Refused: a 期号 already there; declined: nothing written.
    EXPECT_FALSE(results->AddDraw(QStringLiteral("2026002 11 12 14 22 24 26 88")));
    EXPECT_EQ(boxes_.shown.back().text, "录入开奖：第 2026002 期已在开奖历史里");
    boxes_.answer = false;
    EXPECT_FALSE(results->AddDraw(QStringLiteral("2026003 2026-12-13 11 12 14 22 24 26 88")));
    EXPECT_EQ(boxes_.asked.back().text, "在 录入.csv 里加上这一行：\n2026003,2026-12-13,\"11 12 14 22 24 26 88\"\n要加上吗？");
    EXPECT_EQ(contents(), before);

    boxes_.answer = true;
    ASSERT_TRUE(results->AddDraw(QStringLiteral("2026003 2026-12-13 11 12 14 22 24 26 88")));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    EXPECT_EQ(contents(), "期号,开奖日期,号码\r\n2026003,2026-12-13,\"11 12 14 22 24 26 88\"\r\n"
                          "2026002,2026-12-11,\"11 12 14 22 24 26 90\"\r\n2026001,2026-12-09,\"2 4 6 8 10 12 14\"\r\n");
    EXPECT_TRUE(results->History()->Summary()->text().startsWith(QStringLiteral("录入.csv：3 期")))
        << results->History()->Summary()->text().toStdString();
    std::remove(path.c_str());
}

TEST_F(ResultsTest, AHistoryWithoutDrawsSaysWhatALineMustLookLike) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    results->LoadHistoryBytes("期号 号码\n", QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_EQ(boxes_.shown.back().caption, "开奖历史");
    EXPECT_EQ(
        boxes_.shown.back().text.rfind("开奖.txt 里没有开奖号码：每行一期，7 个号码，前面可有期号或日期", 0),
        0U);
    EXPECT_TRUE(results->HistoryFunnel()->isHidden());
}

// A history file that never ends is refused early, on the work's thread; one
// that waits for input is cancelled at once.
TEST_F(ResultsTest, AHistoryFileThatNeverEndsIsRefusedOrCancelled) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    results->LoadHistory(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_EQ(boxes_.shown.back().text.rfind("zero 里没有开奖号码", 0), 0U)
        << boxes_.shown.back().text;

    const std::string silent = folder_ + "silent.fifo";
    ::unlink(silent.c_str());
    ASSERT_EQ(::mkfifo(silent.c_str(), 0600), 0);
    const int writer = ::open(silent.c_str(), O_RDWR);  // held open, never written
    ASSERT_GE(writer, 0);
    results->LoadHistory(QString::fromStdString(silent));
    ASSERT_TRUE(results->HistoryBusy());
    QTest::qWait(300);
    EXPECT_TRUE(results->HistoryBusy()) << "still waiting for input";
    QTest::mouseClick(results->findChild<QPushButton*>("历史取消按钮"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    ::close(writer);
    ::unlink(silent.c_str());
}

// While a condition is not valid the table keeps the rows of the conditions
// before: it says which, and copying or saving them asks first.
TEST_F(ResultsTest, ATableOfConditionsNoLongerOnScreenSaysSoAndAsksBeforeCopying) {
    TypeRun(testing_support::NumbersUpTo(16), "2", "2", "0", "100", "17");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    auto* warning = results->findChild<QLabel*>("结果提醒");
    EXPECT_TRUE(warning->isHidden());
    QTest::keyClicks(Condition(results, "胆码编辑框"), "5");
    WaitForTheCount(results);
    const int withFive = results->Table()->model()->rowCount();
    QTest::keyClicks(Condition(results, "胆码编辑框"), ";17");  // 5;17 is no set
    WaitForTheCount(results);
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(warning->text().toStdString(),
              "更多条件有误，表格仍是按之前的条件（胆码 5）列出的；复制、保存前会先问。");
    EXPECT_EQ(results->Table()->model()->rowCount(), withFive);
    boxes_.answer = false;
    results->CopyToClipboard();
    ASSERT_EQ(boxes_.asked.size(), 1U);
    EXPECT_NE(boxes_.asked[0].text.find("按之前的条件（胆码 5）"), std::string::npos);
    EXPECT_EQ(results->Status()->text(), "未复制");
    EXPECT_FALSE(results->SaveTo(QString::fromStdString(folder_ + "stale.txt")));
    EXPECT_EQ(boxes_.asked.size(), 2U);
    EXPECT_FALSE(std::filesystem::exists(folder_ + "stale.txt"));
    // Valid again: the table follows, nothing to say.
    Condition(results, "胆码编辑框")->setText("5,17");
    WaitForTheCount(results);
    EXPECT_TRUE(warning->isHidden());
}

TEST_F(ResultsTest, ANumberIsARangeAndANoughtSaysWhyWherePlain) {
    TypeRun(testing_support::NumbersUpTo(16), "2", "2", "0", "100", "17");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    auto* status = results->findChild<QLabel*>("条件计数");
    QTest::keyClicks(Condition(results, "跨度编辑框"), "10");
    WaitForTheCount(results);
    const QString tenAlone = status->text();
    Condition(results, "跨度编辑框")->setText("10:10");
    WaitForTheCount(results);
    EXPECT_EQ(status->text(), tenAlone);
    EXPECT_TRUE(tenAlone.startsWith(QStringLiteral("更多条件："))) << tenAlone.toStdString();
    Condition(results, "跨度编辑框")->clear();
    struct Case {
        const char* field;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"胆码编辑框", "40", "更多条件：0 组（胆码 40 不在候选号码里）"},
        {"胆码编辑框", "7", "更多条件：0 组（7 既是胆码又是杀号）"},
    };
    QTest::keyClicks(Condition(results, "杀号编辑框"), "7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Condition(results, c.field)->setText(c.text);
        WaitForTheCount(results);
        EXPECT_EQ(status->text().toStdString(), c.says);
    }
    Condition(results, "胆码编辑框")->clear();
    Condition(results, "杀号编辑框")->clear();
    QTest::keyClicks(Condition(results, "号码组1"), "1,2,3");
    QTest::keyClicks(Condition(results, "号码组1个数"), "4");
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString(),
              "更多条件：0 组（号码组1 在候选号码里只有 3 个号码，却要至少 4 个）");
}

// The panel offers every condition, one more group at a click, 容错 with
// 必须, and the last draw typed.
TEST_F(ResultsTest, ThePanelOffersEveryConditionWithToleranceAndTheLastDraw) {
    ClickStart();  // 1..15-ish candidates of the texts at start: 2 survivors
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    for (const ConditionKind* kind : ConditionKinds()) {
        const QString name = QString::fromUtf8(kind->fields[0].objectName.data(),
                                               static_cast<qsizetype>(kind->fields[0].objectName.size()))
                                 .arg(1);
        EXPECT_NE(results->findChild<QLineEdit*>(name), nullptr) << name.toStdString();
    }
    EXPECT_EQ(results->findChild<QLineEdit*>("号码组5"), nullptr);
    QTest::mouseClick(results->findChild<QPushButton*>("号码组添加按钮"), Qt::LeftButton);
    ASSERT_NE(results->findChild<QLineEdit*>("号码组5"), nullptr);
    EXPECT_EQ(results->findChild<QLineEdit*>("号码组5个数")->accessibleName(), "号码组5 个数");

    auto* status = results->findChild<QLabel*>("条件计数");
    QTest::keyClicks(Condition(results, "跨度编辑框"), "1000");  // no row
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString(), "更多条件：0 组");
    results->findChild<QSpinBox*>("容错框")->setValue(1);
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString(), "更多条件：2 组（容错 1）");
    results->findChild<QCheckBox*>("跨度必须")->setChecked(true);
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString(), "更多条件：0 组（容错 1）");
    results->findChild<QCheckBox*>("跨度必须")->setChecked(false);
    Condition(results, "跨度编辑框")->clear();
    results->findChild<QSpinBox*>("容错框")->setValue(0);

    // A text that cannot be read marks its field, and only it, until mended.
    QTest::keyClicks(Condition(results, "号码组2个数"), "x");
    QTest::keyClicks(Condition(results, "号码组2"), "1");
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString().rfind("号码组2 的个数：", 0), 0U) << status->text().toStdString();
    EXPECT_TRUE(Condition(results, "号码组2个数")->property("faulty").toBool());
    EXPECT_FALSE(Condition(results, "号码组1个数")->property("faulty").toBool());
    Condition(results, "号码组2个数")->clear();
    WaitForTheCount(results);
    EXPECT_FALSE(Condition(results, "号码组2个数")->property("faulty").toBool());

    // 重号 with no history and no draw typed says so; typed, it counts.
    QTest::keyClicks(Condition(results, "重号编辑框"), "0");
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString().rfind("重号：没有上期号码", 0), 0U) << status->text().toStdString();
    QTest::keyClicks(Condition(results, "上期开奖编辑框"), "99");
    WaitForTheCount(results);
    EXPECT_EQ(status->text().toStdString(), "更多条件：2 组");
}

TEST_F(ResultsTest, CountsAreGroupedAndAWheelsLinesAreCountedInZhu) {
    TypeRun(testing_support::NumbersUpTo(46), "3", "3", "0", "1000", "47");
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    EXPECT_EQ(results->windowTitle().toStdString(), "结果 — 共 1,117,501 组");
    EXPECT_EQ(results->findChild<QLabel*>("结果说明")->text().toStdString(),
              "仅显示前 1,000,000 组，共 1,117,501 组");
    // A million rows selected copy on a background job, with their count grouped.
    results->Table()->selectAll();
    results->CopyToClipboard();
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->Busy(); }, 20000));
    EXPECT_EQ(results->Status()->text().toStdString(), "已复制 1,000,000 组");
    EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n'), 1000000);

    TypeRun(testing_support::NumbersUpTo(12), "2", "2", "0", "100", "13");
    ClickStart();
    WaitForTheCount(results);
    WheelPanel* wheel = results->Wheels();
    wheel->Guarantee()->setValue(3);
    QTest::mouseClick(wheel->findChild<QPushButton*>("旋转矩阵按钮"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([wheel] { return !wheel->Busy(); }, 60000));
    const int lines = results->Table()->model()->rowCount();
    results->Table()->clearSelection();
    results->CopyToClipboard();
    EXPECT_EQ(results->Status()->text(), QStringLiteral("已复制 %1 注").arg(lines));
}

TEST_F(ResultsTest, TheWindowFollowsTheRunAndOpensBesideTheMainWindow) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    EXPECT_TRUE(results->screen()->availableGeometry().contains(results->frameGeometry()));
    // Beside the main window, where the screen has room for it.
    struct Place {
        const char* name;
        QRect owner;
        QSize size;
        QPoint at;
    };
    const QRect room(0, 0, 1920, 1080);
    const Place places[] = {
        {"right of it", QRect(100, 100, 455, 339), QSize(1200, 700), QPoint(563, 100)},
        {"left of it", QRect(1400, 200, 455, 339), QSize(1200, 700), QPoint(192, 200)},
        {"below it", QRect(700, 50, 455, 300), QSize(1200, 700), QPoint(700, 358)},
        {"up within the screen", QRect(100, 900, 455, 339), QSize(1200, 700), QPoint(563, 380)},
        // Nowhere room beside it: hide as little of it as the screen allows.
        {"over its foot", QRect(700, 100, 455, 339), QSize(1200, 700), QPoint(720, 380)},
        {"over a corner of it, centred", QRect(735, 385, 449, 310), QSize(960, 482),
         QPoint(960, 598)},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const QPoint at = PlaceBeside(room, place.owner, place.size);
        EXPECT_EQ(at, place.at);
        EXPECT_TRUE(room.contains(QRect(at, place.size)));
    }
    auto* warning = results->findChild<QLabel*>("结果提醒");
    EXPECT_TRUE(warning->isHidden());
    window_.SetControlText("分解数编辑框", "34");
    EXPECT_EQ(warning->text().toStdString(),
              "主窗口的数字已改动，这里仍是上次筛选的结果；按 开始处理 重新筛选。");
    window_.SetControlText("分解数编辑框", "33");
    EXPECT_TRUE(warning->isHidden()) << "the texts are those of the run again";
    window_.SetControlText("分解数编辑框", "34");
    window_.SetControlText("前数文本框", "100");
    ClickStart();  // the latest run, and nothing to say
    WaitForTheCount(results);
    EXPECT_TRUE(warning->isHidden());
    EXPECT_NE(results->Table()->model()->rowCount(), 2);
}

// 清空条件 clears every condition at once, and 撤销 (or Ctrl+Z) goes back a
// change at a time: typing into one field is one change, a click another.
TEST_F(ResultsTest, ConditionsAreClearedAtOnceAndChangesUndone) {
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    auto* undo = results->findChild<QPushButton*>("撤销按钮");
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClicks(Condition(results, "胆码编辑框"), "11");
    QTest::keyClicks(Condition(results, "杀号编辑框"), "2,4");
    auto* tolerance = results->findChild<QSpinBox*>("容错框");
    tolerance->setValue(1);
    WaitForTheCount(results);
    const int narrowed = results->Table()->model()->rowCount();
    QTest::mouseClick(results->findChild<QPushButton*>("清空条件按钮"), Qt::LeftButton);
    EXPECT_EQ(Condition(results, "胆码编辑框")->text(), "");
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(), "");
    EXPECT_EQ(tolerance->value(), 0);
    ASSERT_TRUE(undo->isEnabled());
    // Ctrl+Z where no field takes it: the whole clearing undone at once.
    results->Table()->setFocus();
    QTest::keyClick(results->Table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Condition(results, "胆码编辑框")->text(), "11");
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(), "2,4");
    EXPECT_EQ(tolerance->value(), 1);
    WaitForTheCount(results);
    EXPECT_EQ(results->Table()->model()->rowCount(), narrowed);
    QTest::mouseClick(undo, Qt::LeftButton);  // 容错 back to 0
    EXPECT_EQ(tolerance->value(), 0);
    QTest::mouseClick(undo, Qt::LeftButton);  // "2,4" typed: one change
    EXPECT_EQ(Condition(results, "杀号编辑框")->text(), "");
    EXPECT_EQ(Condition(results, "胆码编辑框")->text(), "11");
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(Condition(results, "胆码编辑框")->text(), "");
    EXPECT_FALSE(undo->isEnabled());
}

// Keys do what the buttons under the table and 方案 do: Ctrl+S 保存…,
// Ctrl+O 打开方案…, Ctrl+H the 历史… menu.
// A choice of the table's menu shows numbers as 03, in the table, the 走势图,
// copies and saves; off, they are as before.
TEST_F(ResultsTest, NumbersMayShowInTwoDigits) {
    TypeRun("1,2,3,4,5,6,7,8,9,10", "2", "1", "0", "100", "3");  // 1 2 x: 1 2 3, 1 2 5, …
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    results->LoadHistoryBytes("2026001 01 02 10\n", QStringLiteral("开奖.txt"));
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->HistoryBusy(); }, 10000));
    QAbstractItemModel* table = results->Table()->model();
    QAbstractItemModel* chart = results->History()->Chart()->model();
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_EQ(table->index(0, 1).data().toString(), "1");
    EXPECT_EQ(results->CopyText().left(6), "1 2 3\n");
    QAction* twoDigits = nullptr;
    for (QAction* action : results->Table()->actions())
        if (action->objectName() == QStringLiteral("两位号码")) twoDigits = action;
    ASSERT_NE(twoDigits, nullptr);
    twoDigits->setChecked(true);
    EXPECT_EQ(table->index(0, 1).data().toString(), "01");
    EXPECT_EQ(table->index(0, 1).data().toInt(), 1);
    EXPECT_EQ(results->CopyText().left(9), "01 02 03\n");
    EXPECT_EQ(chart->headerData(0, Qt::Horizontal).toString(), "01");
    EXPECT_EQ(chart->index(0, 0).data().toString(), "01") << "drawn";
    EXPECT_EQ(chart->headerData(9, Qt::Horizontal).toString(), "10");
    const std::string saved = folder_ + "two_digits.txt";
    ASSERT_TRUE(SaveAndWait(results, saved));
    EXPECT_EQ(Slurp(saved).substr(0, 9), "01 02 03\n");
    std::filesystem::remove(saved);
    // The choice is remembered: a window opened later starts with it.
    const auto chosenInANewWindow = [] {
        ResultsWindow later(nullptr);
        for (QAction* action : later.Table()->actions())
            if (action->objectName() == QStringLiteral("两位号码")) return action->isChecked();
        return false;
    };
    EXPECT_TRUE(chosenInANewWindow());
    twoDigits->setChecked(false);
    EXPECT_FALSE(chosenInANewWindow());
    EXPECT_EQ(table->index(0, 1).data().toString(), "1");
    EXPECT_EQ(chart->headerData(0, Qt::Horizontal).toString(), "1");
    EXPECT_EQ(results->CopyText().left(6), "1 2 3\n");
}

TEST_F(ResultsTest, KeysDoWhatTheButtonsDo) {
    ResultsWindow* results = OpenResultsWithTheTableFocused();
    ASSERT_TRUE(results->Table()->hasFocus());
    const auto dialogAfter = [results](Qt::Key key) {
        QApplication::setActiveWindow(results);  // back from the dialog before
        results->Table()->setFocus();
        QString seen;
        QTimer::singleShot(300, [&seen] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                seen = dialog->windowTitle();
                dialog->close();
            }
        });
        QTest::keyClick(results->Table(), key, Qt::ControlModifier);
        QTest::qWait(400);
        return seen.toStdString();
    };
    EXPECT_EQ(dialogAfter(Qt::Key_S), "保存结果");
    EXPECT_EQ(dialogAfter(Qt::Key_O), "打开方案");
    QMenu* history = results->findChild<QPushButton*>("历史按钮")->menu();
    QApplication::setActiveWindow(results);
    results->Table()->setFocus();
    QTest::keyClick(results->Table(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([history] { return history->isVisible(); }, 1000));
    history->hide();
}

// Tab walks every control of the results window once, in the order they
// stand on screen: down the results (the game, the pages' tabs, the table,
// the buttons), then down the conditions and the wheel panel beside them;
// never through a hidden control, every one named for a screen reader.
TEST_F(ResultsTest, TabWalksEveryControlInTheOrderTheyStandOnScreen) {
    ResultsWindow* results = OpenResultsWithTheTableFocused();
    ASSERT_TRUE(results->Game()->ChooseGame(QStringLiteral("双色球")));  // its second-zone field shows
    QWidget* first = results->Game()->Chooser();
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->hasFocus(); }, 1000));
    std::vector<QWidget*> walked;
    for (QWidget* at = first; walked.size() < 400;) {
        walked.push_back(at);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first || at == nullptr) break;
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "the walk comes back round";
    const auto name = [](const QWidget* w) {
        return (w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName()).toStdString();
    };
    // Each reached once, each visible and named.
    for (std::size_t i = 0; i < walked.size(); ++i) {
        SCOPED_TRACE(name(walked[i]));
        EXPECT_EQ(std::count(walked.begin(), walked.end(), walked[i]), 1);
        EXPECT_TRUE(walked[i]->isVisibleTo(results));
        const QString spoken = walked[i]->accessibleName().isEmpty() ? walked[i]->property("text").toString()
                                                                     : walked[i]->accessibleName();
        EXPECT_FALSE(spoken.isEmpty() && qobject_cast<QTabBar*>(walked[i]) == nullptr) << name(walked[i]) << " has no name to speak";
    }
    // Every control Tab can reach is reached.
    for (QWidget* control : results->findChildren<QWidget*>()) {
        const bool reachable = control->isVisibleTo(results) && control->isEnabled() &&
                               (control->focusPolicy() & Qt::TabFocus) != 0 && control->focusProxy() == nullptr &&
                               control->window() == results;
        if (reachable) {
            EXPECT_NE(std::find(walked.begin(), walked.end(), control), walked.end()) << name(control) << " is never reached";
        }
    }
    // In screen order: the results column first, then the panels beside it;
    // within each, no control comes above the one before it (a row's controls left to right).
    const int side = results->Table()->mapTo(results, QPoint(results->Table()->width(), 0)).x();
    // Where a control stands, as if every scrolled area were unrolled to its
    // whole height: inside it, at its place in the contents; under it, as
    // much lower as the area hides.
    const auto place = [results](QWidget* w, QPoint point) {
        for (QWidget* up = w->parentWidget(); up != nullptr && up != results; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                return area->mapTo(results, QPoint(0, 0)) + w->mapTo(area->widget(), point);
        }
        QPoint at = w->mapTo(results, point);
        for (const QScrollArea* area : results->findChildren<QScrollArea*>()) {
            const QRect shown(area->mapTo(results, QPoint(0, 0)), area->size());
            if (area->isVisibleTo(results) && at.y() >= shown.bottom() && at.x() >= shown.left() && at.x() <= shown.right())
                at.ry() += std::max(0, area->widget()->height() - area->viewport()->height());
        }
        return at;
    };
    bool besideYet = false;
    QPoint last(-1, -1);
    for (QWidget* w : walked) {
        const QPoint at = place(w, QPoint(0, w->height() / 2));
        const bool beside = at.x() >= side;
        if (beside && !besideYet) last = QPoint(-1, -1);  // the side panels start at their top
        EXPECT_FALSE(besideYet && !beside) << name(w) << " comes back to the results after the panels";
        besideYet = besideYet || beside;
        const bool sameRow = std::abs(at.y() - last.y()) <= 12;
        EXPECT_TRUE(at.y() > last.y() || (sameRow && at.x() >= last.x()))
            << name(w) << " at " << at.x() << "," << at.y() << " comes after one at " << last.x() << "," << last.y();
        last = at;
    }
}

TEST_F(ResultsTest, TabLeavesTheTableAndEveryConditionBearsItsLabel) {
    ResultsWindow* results = OpenResultsWithTheTableFocused();
    ASSERT_TRUE(results->Table()->hasFocus());
    QTest::keyClick(results->Table(), Qt::Key_Tab);
    EXPECT_FALSE(results->Table()->hasFocus());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "历史按钮");
    // Tab goes down 更多条件 as it stands on screen, into a row added later too.
    const auto after = [](QWidget* from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(after(results->findChild<QWidget*>("容错框"))->objectName(), "胆码编辑框");
    EXPECT_EQ(after(results->findChild<QWidget*>("号码组4必须"))->objectName(), "号码组添加按钮");
    EXPECT_EQ(after(results->findChild<QWidget*>("号码组添加按钮"))->objectName(), "跨度编辑框");
    auto* more = results->findChild<QWidget*>("号码组添加按钮");
    more->setFocus();
    QTest::keyClick(more, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(QTest::qWaitFor([results] { return Condition(results, "号码组5") != nullptr && Condition(results, "号码组5")->isVisible(); }, 1000))
        << "the keypad's Enter clicks a focused button";
    EXPECT_EQ(after(results->findChild<QWidget*>("号码组4必须"))->objectName(), "号码组5");
    const std::pair<const char*, const char*> names[] = {
        {"胆码编辑框", "胆码"},          {"杀号编辑框", "杀号"}, {"号码组1", "号码组1 号码"},
        {"号码组1个数", "号码组1 个数"}, {"跨度编辑框", "跨度"}, {"连号编辑框", "最长连号"},
        {"AC值编辑框", "AC 值"}};
    for (const auto& [field, name] : names) {
        EXPECT_EQ(Condition(results, field)->accessibleName().toStdString(), name) << field;
        EXPECT_FALSE(Condition(results, field)->toolTip().isEmpty()) << field;
    }
}

TEST_F(ResultsTest, ACancelledSaveOfANewFileSaysNothingWasWritten) {
    TypeRun(testing_support::NumbersUpTo(30), "7", "8", "200", "260", "31");  // 32 million rows
    ClickStart();
    ResultsWindow* results = OpenResults();
    WaitForTheCount(results);
    const std::string path = folder_ + "never.txt";
    ASSERT_TRUE(results->SaveTo(QString::fromStdString(path)));
    auto* cancel = results->findChild<QPushButton*>("结果取消按钮");
    ASSERT_TRUE(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([results] { return !results->Busy(); }, 10000));
    EXPECT_EQ(results->Status()->text(), "已取消保存，没有写入任何文件");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ResultsWindow, ASaveOfManyGigabytesAsksFirst) {
    testing_support::RecordingBoxes boxes;
    boxes.answer = false;
    ResultsWindow results(nullptr);
    auto record = std::make_shared<RunRecord>();
    record->lineSize = 7;
    record->foundCount = 500000000;  // half a billion rows of 7 two-digit numbers
    record->keptRows = {11, 12, 14, 22, 24, 26, 88};
    results.Show(record);
    EXPECT_FALSE(results.SaveTo(QStringLiteral("/tmp/huge.txt")));
    ASSERT_EQ(boxes.asked.size(), 1U);
    EXPECT_NE(boxes.asked[0].text.find("文件约有 10.5 GB"), std::string::npos)
        << boxes.asked[0].text;
    EXPECT_EQ(results.Status()->text(), "未保存 huge.txt");
}

TEST(ChineseDialogs, TheStandardDialogsSpeakChineseUnderAnyLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale::c());  // as under LANG=C
    ASSERT_TRUE(LoadChineseDialogTexts(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "另存为");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs)) << "the desktop's own would speak English";
    QFileDialog dialog(nullptr, QStringLiteral("打开"));
    auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_FALSE(lookIn->text().contains(QStringLiteral("Look"))) << lookIn->text().toStdString();
    QLocale::setDefault(before);
}

TEST(ResultsWindow, SaysWhenItShowsOnlyTheFirstRows) {
    ResultsWindow results(nullptr);
    auto record = std::make_shared<RunRecord>();
    record->lineSize = 2;
    record->foundCount = 5;
    record->keptRows = {1, 2, 3, 4};
    results.Show(record);
    EXPECT_EQ(results.windowTitle(), "结果 — 共 5 组");
    auto* note = results.findChild<QLabel*>("结果说明");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "仅显示前 2 组，共 5 组");
    EXPECT_EQ(results.Table()->model()->rowCount(), 2);
}

}  // namespace
}  // namespace xuanhao
