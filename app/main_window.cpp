/*
 * Builds the fixed-size main window from the stored control specs and serves as the ControlPort
 * through which handlers read and write controls by name. Controls live in controls_ by name; edit
 * boxes with spin arrows are also kept in spinBoxes_, which the event filter uses for the Up and
 * Down keys. Handlers act only after Open sets eventsDelivered_. A click on a button from the
 * specs runs StartRun, which keeps the outcome as lastRun_ and enables 查看结果. ShowResults opens a
 * ResultsWindow on that record, and later text changes tell the window whether the texts still
 * match its run.
 */
#include "app/main_window.h"

#include <QToolButton>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "app/control_label.h"
#include "app/control_table.h"
#include "app/enter_clicks.h"
#include "app/group_size.h"
#include "app/plan_desk.h"
#include "app/results_window.h"
#include "app/spin_arrows.h"
#include "convert/fatal_stop.h"
#include "convert/number_text.h"
#include "filter/control_names.h"

namespace xuanhao {

namespace {

QString ToQString(std::string_view text) {
    // A string_view need not end in a zero, so its size is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Labels draw their text, and a plain QFrame its line, in the WindowText colour.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(ProgramState& state, std::function<RunResult()> onStartClicked)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      onStartClicked_(std::move(onStartClicked)) {
    setObjectName(QStringLiteral("主窗口"));
    setWindowTitle(QStringLiteral("15选5"));
    setWindowIcon(QIcon(QStringLiteral(":/xuanhao.svg")));
    setFixedSize(kClientWidth, kClientHeight);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The outer frame is centred, not the client area: on a 1920 x 1080 screen the window goes to
    // (732, 370).
    move(screen.left() + (screen.width() - kOuterWidth) / 2,
         screen.top() + (screen.height() - kOuterHeight) / 2);

    // Later children lie above earlier ones: create from the bottom of the stack up.
    const auto specs = MainWindowControls();
    // Going backwards makes the first spec the last one created, so it lies on top.
    for (auto spec = specs.rbegin(); spec != specs.rend(); ++spec) CreateControl(*spec);

    // Beyond the stored controls: the button that opens the survivors of a run,
    // in the free space above 按钮1, disabled until a run reports.
    resultsButton_ = new QPushButton(QStringLiteral("查看结果"), this);
    resultsButton_->setObjectName(QStringLiteral("查看结果按钮"));
    resultsButton_->setGeometry(208, 226, 80, 28);
    resultsButton_->setEnabled(false);
    connect(resultsButton_, &QPushButton::clicked, this, &MainWindow::ShowResults);
    // 打开方案 before any run, by its key alone: nothing more to see.
    plans_ = new PlanDesk(*this);
    // QKeySequence::Open is Ctrl+O on the usual platforms.
    auto* openPlan = new QShortcut(QKeySequence::Open, this);
    connect(openPlan, &QShortcut::activated, this, [this] { plans_->AskToOpen(this); });

    ClickFocusedButtonsOnEnter(*this);

    // Runs after every control and the results button exist, so all of them can take their place
    // in the chain.
    SetFocusOrder();
    NameTheBoxes();
}

void MainWindow::SetFocusOrder() {
    // Top to bottom, and left to right within a row (controls whose tops lie
    // within a few pixels of each other).
    std::vector<QWidget*> order;
    for (const auto& [name, widget] : controls_)
        if (widget->focusPolicy() != Qt::NoFocus && widget->isEnabled()) order.push_back(widget);
    order.push_back(resultsButton_);
    constexpr int kRowSlack = 8;
    std::sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) {
        // Tops 100 and 105 differ by 5, within the slack of 8, so those two share a row and go
        // left to right by x.
        if (std::abs(a->y() - b->y()) > kRowSlack) return a->y() < b->y();
        return a->x() < b->x();
    });
    // Chaining neighbours gives Tab the sorted order from first to last.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::NameTheBoxes() {
    // Each box is known by the label the player reads beside it.
    const std::pair<std::string_view, const char*> names[] = {
        {controls::编辑框1, "数据输入"},
        {controls::前数文本框, "结果之和在：下限"},
        {controls::后数文本框, "与…之间：上限"},
        {controls::奇数编辑框, "奇数与偶数比：奇数"},
        {controls::偶数编辑框, "奇数与偶数比：偶数"},
        {controls::分解数编辑框, "其中两数为下列数的分解数"},
        {controls::组选数编辑框, "组选"},
    };
    for (const auto& [control, name] : names) {
        Control(control)->setAccessibleName(QString::fromUtf8(name));
        // Its arrows, where it has them, by the same label.
        if (auto* arrows = findChild<SpinArrows*>(ToQString(control) + QStringLiteral("_arrows"))) {
            arrows->UpArrow()->setAccessibleName(QString::fromUtf8(name) + QStringLiteral(" 加一"));
            arrows->DownArrow()->setAccessibleName(QString::fromUtf8(name) + QStringLiteral(" 减一"));
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in a box with spin arrows do what its arrows do.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto spin = spinBoxes_.find(watched);
        if (spin != spinBoxes_.end() && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            // Only line edits are put in spinBoxes_.
            OnSpinStepped(static_cast<QLineEdit*>(watched), *spin->second, key == Qt::Key_Up);
            // Consumed, so the box does not also move its cursor.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::CreateControl(const ControlSpec& spec) {
    QWidget* widget = nullptr;
    switch (spec.kind) {
        case ControlKind::kLabel:
        case ControlKind::kTransparentLabel: {
            auto* label = new ControlLabel(this);
            // A plain label paints its background; a transparent one lets what lies below show
            // through.
            label->setAutoFillBackground(spec.kind == ControlKind::kLabel);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            SetTextColour(label, spec.blueWrapped ? QColor(0, 0, 255) : QColor(Qt::black));
            // Blue labels wrap their text and start it at the top.
            if (spec.blueWrapped) {
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            label->SetStoredText(std::string(spec.text));
            widget = label;
            break;
        }
        case ControlKind::kEditBox: {
            auto* box = new QLineEdit(this);
            box->setMaxLength(std::numeric_limits<int>::max());  // no length limit of its own
            box->setText(ToQString(spec.text));
            if (spec.centred) box->setAlignment(Qt::AlignCenter);
            box->setEnabled(!spec.disabled);
            const std::string name(spec.name);
            // The name is copied into the lambda as a string, since spec.name is only a view.
            connect(box, &QLineEdit::textChanged, this, [this, name] { OnTextChanged(name); });
            if (spec.spin.Present()) {
                auto* arrows = new SpinArrows(this);
                arrows->setObjectName(ToQString(spec.name) + QStringLiteral("_arrows"));
                arrows->setGeometry(spec.left + spec.width, spec.top, kSpinArrowsWidth,
                                    spec.height);
                arrows->setEnabled(!spec.disabled);
                connect(arrows, &SpinArrows::Stepped, this,
                        [this, box, &spec](bool up) { OnSpinStepped(box, spec, up); });
                // The box is registered and filtered, so Up and Down in it reach eventFilter.
                spinBoxes_.emplace(box, &spec);
                box->installEventFilter(this);
            }
            widget = box;
            break;
        }
        case ControlKind::kCheckBox: {
            auto* check = new QCheckBox(ToQString(spec.text), this);
            check->setChecked(spec.ticked);
            widget = check;
            break;
        }
        case ControlKind::kPanel: {
            auto* panel = new QFrame(this);
            panel->setFrameStyle(QFrame::Box | QFrame::Plain);
            panel->setLineWidth(1);
            SetTextColour(panel, palette().color(QPalette::Mid));
            widget = panel;
            break;
        }
        case ControlKind::kButton: {
            auto* button = new QPushButton(ToQString(spec.text), this);
            connect(button, &QPushButton::clicked, this, [this] {
                // A click starts a run only after Open, and never once a fatal stop has been
                // raised.
                if (eventsDelivered_ && !FatalStopRaised()) StartRun();
            });
            widget = button;
            break;
        }
    }
    widget->setObjectName(ToQString(spec.name));
    widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
    // emplace keeps the first control under a name if two specs share it.
    controls_.emplace(std::string(spec.name), widget);
}

MainWindow::~MainWindow() = default;

void MainWindow::StartRun() {
    // Disabled for the run; it comes back only for a run that reported or kept nothing.
    resultsButton_->setEnabled(false);
    auto record = std::make_shared<RunRecord>();
    // The texts are read before the run, so the record holds what was typed when it was clicked;
    // later edits are compared against them.
    record->texts = ReadRunTexts(*this);
    RunResult result = onStartClicked_ ? onStartClicked_() : RunResult{};
    // A filter that kept nothing still leaves the numbers, whose every
    // combination a wheel can cover: the results open on no rows. A group
    // size out of range or a stop leaves nothing to open.
    const bool keptNothing = result.end == RunEnd::kNoOddEvenMatch ||
                             result.end == RunEnd::kNoSumMatch || result.end == RunEnd::kNoPairMatch;
    if (result.end != RunEnd::kReported && !keptNothing) {
        // Any other end leaves no run: the old record goes, an open results window closes, and the
        // button stays disabled.
        lastRun_.reset();
        if (resultsWindow_ != nullptr) resultsWindow_->close();
        return;
    }
    if (keptNothing) result.foundCount = 0;
    record->lineSize = result.groupSize;
    record->foundCount = result.foundCount;
    // The kept rows are moved into the record rather than copied.
    record->keptRows = std::move(result.keptRows).TakeElements();
    lastRun_ = std::move(record);
    resultsButton_->setEnabled(true);
    // A closed window is not refreshed here; ShowResults hands it lastRun_ when it is next opened.
    if (resultsWindow_ != nullptr && resultsWindow_->isVisible()) resultsWindow_->Show(lastRun_);
}

void MainWindow::ShowResults() {
    if (!lastRun_) return;
    // Created once, on first use, as a child of the main window, and reused after that.
    if (resultsWindow_ == nullptr) resultsWindow_ = new ResultsWindow(this);
    resultsWindow_->Show(lastRun_);
    plans_->ResultsShown(*resultsWindow_);
    TellResultsWhetherTextsChanged();  // the texts may have changed while it was closed
}

void MainWindow::Open() {
    QCoreApplication::processEvents();  // handled while events are still suspended
    // Pending events run above while eventsDelivered_ is still false, so the guards in the
    // handlers let them do nothing.
    eventsDelivered_ = true;
    // The group size is worked out before the window is first seen.
    OnWindowCreated();
    show();
    Control(controls::编辑框1)->setFocus();
}

QWidget* MainWindow::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    // The std::less<> comparator lets a string_view be looked up without building a string; an
    // unknown name gives nullptr.
    return found == controls_.end() ? nullptr : found->second;
}

std::string MainWindow::GetControlText(std::string_view name) {
    QWidget* widget = Control(name);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
    // A label gives its stored text, which may differ from what it displays.
    if (auto* label = qobject_cast<ControlLabel*>(widget)) return label->StoredText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    // Panels and unknown names read as empty; a check box reads as its caption, being a
    // QAbstractButton.
    return {};
}

void MainWindow::SetControlText(std::string_view name, const std::string& text) {
    QWidget* widget = Control(name);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        {
            // Without the blocker a changed text would reach OnTextChanged twice, once through
            // textChanged and once below.
            const QSignalBlocker swallowChangeNotices(box);
            box->setText(QString::fromStdString(text));
        }
        OnTextChanged(name);  // exactly once, even when the text stayed the same
    } else if (auto* label = qobject_cast<ControlLabel*>(widget)) {
        label->SetStoredText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(QString::fromStdString(text));
    }
}

void MainWindow::OnTextChanged(std::string_view name) {
    if (!eventsDelivered_ || FatalStopRaised()) return;
    // The odd or even box recomputes the group size before the texts are compared with the run's.
    if (name == controls::奇数编辑框) OnOddEditChanged();
    if (name == controls::偶数编辑框) OnEvenEditChanged();
    TellResultsWhetherTextsChanged();
}

void MainWindow::TellResultsWhetherTextsChanged() {
    // Nothing to tell without a results window holding a run.
    if (resultsWindow_ == nullptr || resultsWindow_->Run() == nullptr) return;
    resultsWindow_->SetMainTextsChanged(ReadRunTexts(*this) != resultsWindow_->Run()->texts);
}

void MainWindow::OnSpinStepped(QLineEdit* box, const ControlSpec& spec, bool up) {
    // A box hidden or disabled ignores both its arrows and its keys.
    if (!box->isEnabled() || !box->isVisible()) return;
    const std::int32_t value = SpinStep(box->text().toStdString(), spec.spin, up);
    // Written through SetControlText, so the same handlers run as for typed text.
    SetControlText(spec.name, NumberToText(value));
    // The new value is selected, so typing next replaces it.
    box->selectAll();
    box->setFocus();
}

// The created event and each odd or even edit all recompute the group size from the same program
// state.
void MainWindow::OnWindowCreated() { RecomputeGroupSize(*this, state_); }
void MainWindow::OnOddEditChanged() { RecomputeGroupSize(*this, state_); }
void MainWindow::OnEvenEditChanged() { RecomputeGroupSize(*this, state_); }

}  // namespace xuanhao
