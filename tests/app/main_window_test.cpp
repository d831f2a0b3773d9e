/*
 * Drives a MainWindow built over a ProgramState, with a start handler that only counts its calls,
 * through real key presses, mouse clicks and focus changes. The fixture opens the window and makes
 * it active before each test, so focus and key events reach its boxes. The tests check where each
 * control stands and how it looks, that groupSize follows the sum of the odd and even counts as
 * they are typed or stepped, how the spin arrows and Up and Down keys wrap, the Tab order with
 * accessible names, and that only the start button runs the handler.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <climits>
#include <optional>

#include "app/control_label.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

// Types text as key presses, one per character; QTest::keyClicks takes ASCII only.
void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown carrying the character as its text lets the box insert any character,
        // full-width digits included; QLineEdit inserts on the press alone.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

class MainWindowTest : public testing::Test {
  protected:
    // The start handler counts its calls in startClicks_ and returns a default RunResult, so a
    // click runs no real work.
    MainWindowTest()
        : window_(state_, [this] {
              ++startClicks_;
              return RunResult{};
          }) {
        window_.Open();
        // Without an active window, the setFocus, hasFocus and QApplication::focusWidget checks in
        // the step and Tab tests would not hold.
        QApplication::setActiveWindow(&window_);
    }

    QLineEdit* Box(const char* name) { return window_.findChild<QLineEdit*>(name); }
    QToolButton* Arrow(const char* box, bool up) {
        // Each spin box's arrows sit in a separate widget named after the box plus _arrows,
        // holding buttons named up and down.
        auto* arrows = window_.findChild<QWidget*>(QString(box) + "_arrows");
        return arrows->findChild<QToolButton*>(up ? "up" : "down");
    }
    // Reads the text the window itself reports, which can differ from the widget's: 透明标签1 reports
    // Quillfen with a line break while its label shows Quillfen alone.
    std::string Text(const char* name) { return window_.GetControlText(name); }

    // Declared before window_, so state_ and startClicks_ are built before the window that writes
    // into state_ and whose handler writes startClicks_.
    ProgramState state_;
    int startClicks_ = 0;
    MainWindow window_;
};

TEST_F(MainWindowTest, EveryControlStandsWhereTheWindowDescriptionPutsIt) {
    struct Expected {
        const char* name;
        const char* kind;
        QRect geometry;
        const char* text;
    };
    const Expected controls[] = {
        {"透明标签2", "label", {336, 288, 104, 16}, nullptr},
        {"透明标签1", "label", {336, 268, 128, 24}, "Quillfen\r\n"},
        {"标签9", "label", {32, 232, 136, 48}, "等待处理"},
        {"标签8", "label", {304, 232, 32, 24}, "组选"},
        {"组选数编辑框", "edit", {342, 232, 64, 24}, "7"},
        {"标签7", "label", {103, 174, 153, 24}, "其中两数为下列数的分解数"},
        {"分解数编辑框", "edit", {263, 175, 80, 20}, "33"},
        {"选择框4", "check", {29, 175, 51, 24}, "条件3"},
        {"画板3", "panel", {16, 167, 408, 40}, nullptr},
        {"选择框3", "check", {30, 133, 50, 24}, "条件2"},
        {"选择框2", "check", {31, 86, 57, 24}, "条件1"},
        {"标签6", "label", {236, 131, 9, 24}, "："},
        {"标签5", "label", {101, 130, 80, 24}, "奇数与偶数比"},
        {"偶数编辑框", "edit", {248, 132, 24, 20}, "6"},
        {"奇数编辑框", "edit", {192, 132, 24, 20}, "1"},
        {"标签4", "label", {368, 84, 47, 24}, "之间"},
        {"标签3", "label", {259, 84, 16, 24}, "与"},
        {"标签2", "label", {103, 85, 64, 24}, "结果之和在"},
        {"标签1", "label", {15, 12, 51, 24}, "数据输入"},
        {"后数文本框", "edit", {283, 85, 80, 20}, "200"},
        {"前数文本框", "edit", {170, 86, 80, 20}, "150"},
        {"按钮1", "button", {208, 261, 80, 32}, "开始处理"},
        {"编辑框1", "edit", {72, 16, 352, 20}, "11,24,34,1,3,5,67,88,90,12,22,14,26,27,99"},
        {"画板1", "panel", {17, 78, 408, 40}, nullptr},
        {"画板2", "panel", {16, 122, 408, 40}, nullptr},
    };
    // The window's children from the bottom of the stack to the top, controls only.
    QStringList stack;
    for (QObject* child : window_.children()) {
        if (!child->isWidgetType()) continue;  // a key's shortcut, a helper: nothing shown
        const QString name = child->objectName();
        // Prepending reverses children(), so controls[0] must match the last widget child; the
        // arrow widgets and 查看结果按钮 are left out of both the count and the order.
        if (!name.endsWith("_arrows") && name != "查看结果按钮") stack.prepend(name);
    }
    // All 25 rows must match; asserting the count first also keeps stack[row] within range below.
    ASSERT_EQ(stack.size(), static_cast<qsizetype>(std::size(controls)));
    for (std::size_t row = 0; row < std::size(controls); ++row) {
        const Expected& c = controls[row];
        SCOPED_TRACE(c.name);
        QWidget* widget = window_.Control(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), QString(c.name));
        EXPECT_EQ(stack[static_cast<qsizetype>(row)], QString(c.name)) << "stacking order";
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_TRUE(widget->isVisible());
        const std::string kind = c.kind;
        if (kind == "label") {
            EXPECT_NE(qobject_cast<ControlLabel*>(widget), nullptr);
        } else if (kind == "edit") {
            EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
        } else if (kind == "check") {
            // Asserted rather than expected because the next line dereferences the cast; every
            // check box starts checked.
            ASSERT_NE(qobject_cast<QCheckBox*>(widget), nullptr);
            EXPECT_TRUE(qobject_cast<QCheckBox*>(widget)->isChecked());
        } else if (kind == "button") {
            EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr);
        } else {
            ASSERT_NE(qobject_cast<QFrame*>(widget), nullptr);
            EXPECT_EQ(qobject_cast<QFrame*>(widget)->frameShape(), QFrame::Box);
        }
        // A nullptr text, as for 透明标签2 and the panels, leaves that control's text unchecked.
        if (c.text != nullptr) {
            EXPECT_EQ(Text(c.name), c.text);
        }
    }
}

TEST_F(MainWindowTest, WindowAndControlSettings) {
    EXPECT_EQ(window_.windowTitle(), "15选5");
    EXPECT_EQ(window_.objectName(), "主窗口");
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window_.minimumSize(), window_.maximumSize()) << "fixed frame";
    EXPECT_FALSE(window_.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window_.windowFlags() & Qt::WindowCloseButtonHint);
    // The program's own icon, drawn from its SVG.
    EXPECT_FALSE(window_.windowIcon().pixmap(32, 32).isNull());

    auto* status = window_.findChild<QLabel*>("标签9");
    EXPECT_TRUE(status->wordWrap());
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(status->autoFillBackground());
    EXPECT_FALSE(window_.findChild<QLabel*>("透明标签1")->autoFillBackground());
    EXPECT_EQ(window_.findChild<QLabel*>("透明标签1")->text(), "Quillfen") << "drawn on one line";

    EXPECT_FALSE(Box("组选数编辑框")->isEnabled());
    EXPECT_FALSE(window_.findChild<QWidget*>("组选数编辑框_arrows")->isEnabled());
    for (const char* name :
         {"组选数编辑框", "奇数编辑框", "偶数编辑框", "分解数编辑框", "前数文本框", "后数文本框"}) {
        // Only the horizontal bits are compared, so each numeric box centers its text whatever its
        // vertical alignment.
        EXPECT_EQ(Box(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << name;
    }
    EXPECT_EQ(Box("编辑框1")->maxLength(), INT_MAX);
    for (const char* box : {"奇数编辑框", "偶数编辑框", "组选数编辑框"}) {
        SCOPED_TRACE(box);
        const QRect arrows = window_.findChild<QWidget*>(QString(box) + "_arrows")->geometry();
        const QRect edit = Box(box)->geometry();
        // Each arrow strip sits flush against its box's right edge, 18 pixels wide and as tall as
        // the box.
        EXPECT_EQ(arrows, QRect(edit.right() + 1, edit.top(), 18, edit.height()));
    }
}

TEST_F(MainWindowTest, GroupSizeFollowsTheCountsAsTheyAreTyped) {
    EXPECT_EQ(state_.groupSize, 7) << "set by the created event";
    EXPECT_EQ(Text("组选数编辑框"), "7");

    struct Edit {
        const char* name;
        const char* box;
        const char* typed;  // typed into the emptied box
        std::int32_t groupSize;
        const char* shown;
    };
    // Rows run in order, each from the texts the previous row left; groupSize is odd plus even.
    // From 1 and 6: odd 3 gives 9; emptying even gives 3 + 0; abc also reads 0; full-width １２
    // reads 12, so 12; even 1 gives 13; odd 2147483647 plus 1 wraps to INT_MIN.
    const Edit edits[] = {
        {"three odd", "奇数编辑框", "3", 9, "9"},
        {"empty even box", "偶数编辑框", "", 3, "3"},
        {"letters count as 0", "偶数编辑框", "abc", 3, "3"},
        {"full-width digits", "奇数编辑框", "１２", 12, "12"},
        {"one even", "偶数编辑框", "1", 13, "13"},
        {"wrap to the least integer", "奇数编辑框", "2147483647", INT_MIN, "-2147483648"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        QLineEdit* box = Box(e.box);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        Type(box, QString::fromUtf8(e.typed));
        EXPECT_EQ(state_.groupSize, e.groupSize);
        EXPECT_EQ(Text("组选数编辑框"), e.shown);
    }
}

TEST_F(MainWindowTest, EachKeystrokeRecomputesTheGroupSize) {
    QLineEdit* odd = Box("奇数编辑框");
    odd->setFocus();
    odd->selectAll();
    // Backspace clears the selected 1, so odd reads 0 and the sum is 6; typing 1 gives 7, then 2
    // makes odd 12 and the sum 18.
    QTest::keyClick(odd, Qt::Key_Backspace);
    EXPECT_EQ(state_.groupSize, 6);
    QTest::keyClick(odd, Qt::Key_1);
    EXPECT_EQ(state_.groupSize, 7);
    QTest::keyClick(odd, Qt::Key_2);
    EXPECT_EQ(state_.groupSize, 18);
}

TEST_F(MainWindowTest, WritingABoxRunsItsHandlerOnceEvenWithTheSameText) {
    // Zeroing groupSize first shows that writing the same 6 still runs the handler, which restores
    // 1 + 6 = 7.
    state_.groupSize = 0;
    window_.SetControlText("偶数编辑框", "6");
    EXPECT_EQ(state_.groupSize, 7);
    window_.SetControlText("分解数编辑框", "40");  // no handler: nothing else changes
    EXPECT_EQ(Text("分解数编辑框"), "40");
    EXPECT_EQ(state_.groupSize, 7);
}

TEST_F(MainWindowTest, SpinArrowsStepWithinTheirRanges) {
    struct Step {
        const char* box;
        const char* start;
        bool up;
        const char* result;
    };
    // Even steps within 1 to 100 and odd within 0 to 100, wrapping past either end; an even start
    // of 150 goes to 1 up and 100 down, abc does the same, full-width １２ steps up to 1, and " 5x"
    // steps down to 4.
    const Step steps[] = {
        {"偶数编辑框", "6", true, "7"},      {"偶数编辑框", "100", true, "1"},
        {"偶数编辑框", "1", false, "100"},   {"奇数编辑框", "0", false, "100"},
        {"奇数编辑框", "100", true, "0"},    {"偶数编辑框", "150", true, "1"},
        {"偶数编辑框", "150", false, "100"}, {"偶数编辑框", "abc", true, "1"},
        {"偶数编辑框", "abc", false, "100"}, {"奇数编辑框", "１２", true, "1"},
        {"奇数编辑框", " 5x", false, "4"},
    };
    // Each step by its arrow, and again by the Up or Down key in the box.
    for (const bool byKey : {false, true}) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.box) + " " + s.start + (s.up ? " up" : " down") +
                         (byKey ? " by key" : " by arrow"));
            window_.SetControlText(s.box, s.start);
            QLineEdit* box = Box(s.box);
            if (byKey) {
                box->setFocus();
                // Moving the cursor to the start clears any selection, so the whole-text selection
                // checked below comes from the step itself.
                box->setCursorPosition(0);
                QTest::keyClick(box, s.up ? Qt::Key_Up : Qt::Key_Down);
            } else {
                // Focus is moved away first, so hasFocus below shows that clicking an arrow gives
                // focus back to its box.
                window_.findChild<QPushButton*>("按钮1")->setFocus();
                QTest::mouseClick(Arrow(s.box, s.up), Qt::LeftButton);
            }
            EXPECT_EQ(box->text().toStdString(), s.result);
            EXPECT_EQ(box->selectedText(), box->text()) << "whole text selected";
            EXPECT_TRUE(box->hasFocus());
            // After every step, by arrow or by key, groupSize still equals the sum of the two
            // boxes' texts.
            EXPECT_EQ(state_.groupSize, std::stoi(Text("奇数编辑框")) + std::stoi(Text("偶数编辑框")));
        }
    }
}

TEST_F(MainWindowTest, TabGoesTopToBottomAndEachBoxBearsItsLabel) {
    Box("编辑框1")->setFocus();
    std::vector<std::string> order;
    // Eleven presses visit the ten focusable controls and wrap back to 编辑框1; the disabled 组选数编辑框
    // is never reached.
    for (int i = 0; i < 11; ++i) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // 查看结果 is disabled until a run reports; Tab passes it by.
    EXPECT_EQ(order, (std::vector<std::string>{"编辑框1", "选择框2", "前数文本框", "后数文本框", "选择框3",
                                               "奇数编辑框", "偶数编辑框", "选择框4", "分解数编辑框", "按钮1",
                                               "编辑框1"}));
    const std::pair<const char*, const char*> names[] = {
        {"编辑框1", "数据输入"},           {"前数文本框", "结果之和在：下限"},
        {"后数文本框", "与…之间：上限"},   {"奇数编辑框", "奇数与偶数比：奇数"},
        {"偶数编辑框", "奇数与偶数比：偶数"}, {"分解数编辑框", "其中两数为下列数的分解数"},
        {"组选数编辑框", "组选"}};
    // Each box's accessible name comes from the label beside it, with a role added where one label
    // serves two boxes.
    for (const auto& [box, name] : names) EXPECT_EQ(Box(box)->accessibleName().toStdString(), name) << box;
    // The spin arrows, by their box's label.
    EXPECT_EQ(Arrow("奇数编辑框", true)->accessibleName().toStdString(), "奇数与偶数比：奇数 加一");
    EXPECT_EQ(Arrow("组选数编辑框", false)->accessibleName().toStdString(), "组选 减一");
}

TEST_F(MainWindowTest, TheGroupSizeBoxTakesNoInput) {
    // The disabled box and its arrows ignore both the click and the typed 5, so the text and
    // groupSize stay at 7.
    QTest::mouseClick(Arrow("组选数编辑框", true), Qt::LeftButton);
    QTest::keyClicks(Box("组选数编辑框"), "5");
    EXPECT_EQ(Text("组选数编辑框"), "7");
    EXPECT_EQ(state_.groupSize, 7);
}

TEST_F(MainWindowTest, TheStartButtonRunsTheStartHandler) {
    QTest::mouseClick(window_.findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    EXPECT_EQ(startClicks_, 1);
    // Ticking a condition box runs no handler, so the count stays at 1.
    window_.findChild<QCheckBox*>("选择框2")->click();  // read by nothing
    EXPECT_EQ(startClicks_, 1);
}

}  // namespace
}  // namespace xuanhao
