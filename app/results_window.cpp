/*
 * Shows one run's rows in a table, with the conditions and wheel panels beside it and tabs for the
 * results, the 走势图 and the 奖金 page, and routes the signals between those parts. Three records are
 * kept apart: run_ is the run handed to Show, survivors_ holds the rows that pass the further
 * conditions (set by ShowRecord from NarrowingSection::Narrowed), and shown_ is whatever the table
 * shows, which may be a wheel's lines or a check's missed rows from the wheel panel. SetLinesShown
 * points plan_ at the lines that the history's hits and the game's figures are counted on, and the
 * hits are recounted after each change. Copying and saving go through RowsExport. Closing stops or
 * pauses the background work, and a later Show of the same run resumes it.
 */
#include "app/results_window.h"

#include <QHBoxLayout>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/conditions_panel.h"
#include "app/enter_clicks.h"
#include "app/game_panel.h"
#include "app/grouped_text.h"
#include "app/history_panel.h"
#include "app/history_view.h"
#include "app/job_strip.h"
#include "app/narrowing_section.h"
#include "app/phrase_wrap_label.h"
#include "app/remembered.h"
#include "app/rows_export.h"
#include "app/rows_table.h"
#include "app/trend_model.h"
#include "app/wheel_panel.h"
#include "app/window_placement.h"
#include "game_plan/game_figures.h"
#include "ticket/ticket.h"

namespace xuanhao {

namespace {

// The panels beside the table.
constexpr int kSideWidth = 440;

// The same rows of the same run, whichever count found them.
bool SameRows(const RunRecord* a, const RunRecord* b) {
    // Pointers are compared first. Two different records count as the same only when their texts,
    // lineSize, foundCount and kept rows all match. A null record equals only another null.
    return a == b ||
           (a != nullptr && b != nullptr && a->texts == b->texts && a->lineSize == b->lineSize &&
            a->foundCount == b->foundCount && a->keptRows == b->keptRows);
}

}  // namespace

// Members are built in the order the header declares them, not the order written here. That puts
// plan_ before history_ and game_, which take it, table_ before export_, which takes its rows, and
// narrowing_ before panel_, which comes from it.
ResultsWindow::ResultsWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      // A wheel's note is long: it wraps, never widens the window.
      note_(new PhraseWrapLabel(this)),
      table_(new RowsTable(this)),
      export_(new RowsExport(this, table_, table_->Rows())),
      narrowing_(new NarrowingSection(this)),
      panel_(narrowing_->Panel()),
      wheel_(new WheelPanel(this)),
      pages_(new QTabWidget(this)),
      history_(new HistoryPanel(this, plan_, panel_, [this] { return narrowing_->Setting(); })),
      warning_(new QLabel(this)),
      game_(new GamePanel(this, plan_)) {
    // The object name is also the key under which Show and closeEvent load and store the window's
    // geometry, so renaming it loses the saved placement.
    setObjectName(QStringLiteral("结果窗口"));
    // Copy and save ask the narrowing section first, passing "复制" or "保存", so stale conditions can
    // stop them.
    export_->SetGoOnCheck(
        [this](const char* doing) { return narrowing_->GoOnDespiteStale(doing); });
    BuildTable();
    // The conditions panel and the wheel panel are both kSideWidth wide, so the side column keeps
    // one width.
    panel_->setFixedWidth(kSideWidth);
    connect(narrowing_, &NarrowingSection::Narrowed, this,
            [this](std::shared_ptr<const RunRecord> shown) {
                ShowWarnings();
                // A count that ends on the rows already held (the first count
                // landing late, a history's draw recounted) leaves the table as
                // it is: a wheel or a check shown over them stays, with its hits.
                if (!SameRows(shown.get(), survivors_.get())) ShowRecord(std::move(shown));
                // These figures and hits come after ShowRecord has pointed plan_ at the new
                // survivors, so they are counted on those survivors. When SameRows holds, they are
                // counted on the lines already shown.
                history_->ShowFigures();
                history_->CountHits();
            });
    // With no game chosen, each part gets nullopt or an empty name, so the narrowing, the chart
    // and the history drop whatever the last game set.
    connect(game_, &GamePanel::DrawShapeChanged, history_, [this] {
        const std::optional<xuanhao::Game>& game = game_->Chosen();
        narrowing_->SetGameLargest(game ? std::optional<std::int32_t>(game->main.most) : std::nullopt);
        history_->View()->SetGame(game ? QString::fromStdString(game->name) : QString());
        history_->SetDrawShape(game ? std::optional<DrawShape>(DrawShapeOf(*game)) : std::nullopt);
    });
    connect(game_, &GamePanel::CostChanged, this, [this] {
        // title_ holds the title without its cost, so the cost can be rebuilt for the rows shown
        // without rebuilding the rest.
        SetTitle(title_, shown_.get());
        export_->SetSlipSecondZone(SlipSecondZone(game_->SecondPicksTyped()));
    });
    connect(game_, &GamePanel::DrawShapeChanged, this, [this](std::int32_t drawSize, std::int32_t) {
        wheel_->SetGameDraw(drawSize);
        history_
            ->GameChanged();  // the candidates' 提升 is of every line of a game that draws a line
    });
    // Once a history is read, the game's figures are redone, and its last draw becomes the
    // narrowing's latest draw. An empty history clears the latest draw.
    connect(history_, &HistoryPanel::Loaded, this, [this] {
        game_->Recompute();
        const auto& draws = history_->Draws()->draws;
        narrowing_->SetLatestDraw(draws.empty() ? std::nullopt : std::optional<Draw>(draws.back().Owned()));
    });
    // Invalid conditions leave the table as it was. Only the warning line and the history's
    // figures are refreshed, so the warning can say the table is stale.
    connect(narrowing_, &NarrowingSection::Invalid, this, [this] {
        ShowWarnings();
        history_->ShowFigures();
    });
    BuildWheel();
    LayOut();
    ClickFocusedButtonsOnEnter(*this);
}

// The warning line stays hidden until ShowWarnings has something to say.
void ResultsWindow::BuildTable() {
    connect(table_, &RowsTable::CopyRequested, this, [this] { CopyToClipboard(); });
    note_->setObjectName(QStringLiteral("结果说明"));
    note_->setToolTip(
        QStringLiteral("下界：任何旋转矩阵都至少要这么多注，找到的注数越接近下界越好"));
    warning_->setObjectName(QStringLiteral("结果提醒"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #c62828;"));
    warning_->hide();
}

// Derived rows never replace survivors_, so 显示全部 can always return to them. The lines are set
// before CountHits so that the count is of the rows now shown. Only a wheel's lines are flagged as
// a wheel.
void ResultsWindow::BuildWheel() {
    // 旋转矩阵: its wheels and checks show in the table; 显示全部 goes back.
    connect(
        wheel_, &WheelPanel::WheelReady, this,
        [this](std::shared_ptr<const RunRecord> lines, const QString& note, const QString& title) {
            SetLinesShown(lines, true);
            history_->CountHits();
            ShowDerived(std::move(lines), note, title, QStringLiteral("注"));
        });
    connect(
        wheel_, &WheelPanel::MissedRowsReady, this,
        [this](std::shared_ptr<const RunRecord> rows, const QString& note, const QString& title) {
            SetLinesShown(rows, false);  // the hits line speaks of the rows shown
            history_->CountHits();
            ShowDerived(std::move(rows), note, title, QStringLiteral("组"));
        });
    connect(wheel_, &WheelPanel::ShowAllClicked, this, [this] {
        ShowSurvivors();
        // The lines go back to the survivors, and the hits are recounted on them.
        SetLinesShown(survivors_, false);
        history_->CountHits();
    });
    wheel_->setFixedWidth(kSideWidth);
}

// Builds the buttons, the table's context menu, the 历史… menu, the shortcuts, the layout and the
// tab order, in that order.
void ResultsWindow::LayOut() {
    auto* copy = new QPushButton(QStringLiteral("复制"), this);
    copy->setObjectName(QStringLiteral("复制按钮"));
    auto* save = new QPushButton(QStringLiteral("保存…"), this);
    save->setObjectName(QStringLiteral("保存按钮"));
    planButton_ = new QPushButton(QStringLiteral("方案"), this);
    planButton_->setObjectName(QStringLiteral("方案按钮"));
    planButton_->setToolTip(QStringLiteral("保存或打开方案：主窗口的数字、更多条件、旋转矩阵的设置和开奖历史文件"));
    auto* history = new QPushButton(QStringLiteral("历史…"), this);
    history->setObjectName(QStringLiteral("历史按钮"));
    history->setToolTip(
        QStringLiteral("打开开奖历史文件（每行一期），看每个条件当初会留下几期，"
                       "表中的注会中几个号码，以及走势图"));
    connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    // The table's menu copies as the button does, or as a betting slip writes the lines.
    auto* copyPlain = new QAction(QStringLiteral("复制"), table_);
    auto* copySlip = new QAction(QStringLiteral("按投注单格式复制"), table_);
    copySlip->setObjectName(QStringLiteral("投注单格式复制"));
    copySlip->setToolTip(QStringLiteral("号码写两位（03），选了游戏和第二区号码时第二区写在 + 之后"));
    connect(copyPlain, &QAction::triggered, this, [this] { CopyToClipboard(); });
    connect(copySlip, &QAction::triggered, this, [this] { CopyToClipboard(true); });
    // Numbers as slips and charts print them (03), in the table, the 走势图, copies and saves.
    auto* twoDigits = new QAction(QStringLiteral("号码写两位（03）"), table_);
    twoDigits->setObjectName(QStringLiteral("两位号码"));
    twoDigits->setCheckable(true);
    // One switch sets two-digit numbers for the table, the export and the chart model, and
    // remembers the choice for the next start.
    connect(twoDigits, &QAction::toggled, this, [this](bool on) {
        table_->SetTwoDigits(on);
        export_->SetTwoDigits(on);
        history_->View()->Model()->SetTwoDigits(on);
        RememberChoice(QStringLiteral("两位号码"), on);
    });
    // This is set after the connect, so a remembered true reaches every part through toggled. A
    // false emits nothing, because the action starts unchecked.
    twoDigits->setChecked(RememberedChoice(QStringLiteral("两位号码"), false));  // as the player left it
    auto* separator = new QAction(table_);
    separator->setSeparator(true);
    table_->addActions({copyPlain, copySlip, separator, twoDigits});
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(save, &QPushButton::clicked, export_, &RowsExport::AskWhereToSave);
    // 历史…: a file, or one of those opened of late.
    auto* historyMenu = new QMenu(history);
    // The menu is rebuilt each time it opens, so the enabled state of 录入开奖, the checked file order
    // and the recent files list are always current.
    connect(historyMenu, &QMenu::aboutToShow, this, [this, historyMenu] {
        historyMenu->clear();
        historyMenu->addAction(QStringLiteral("打开开奖历史…"), history_, &HistoryPanel::AskForFile);
        historyMenu->addAction(QStringLiteral("从剪贴板粘贴"), history_, &HistoryPanel::PasteFromClipboard)
            ->setObjectName(QStringLiteral("从剪贴板粘贴"));
        QAction* addDraw = historyMenu->addAction(QStringLiteral("录入开奖…"), history_, &HistoryPanel::AskForDraw);
        addDraw->setObjectName(QStringLiteral("录入开奖"));
        // Adding a draw needs a history already loaded.
        addDraw->setEnabled(history_->Draws() != nullptr);
        // The order of a file whose draws carry neither 期号 nor dates.
        historyMenu->addSection(QStringLiteral("没有期号和日期时"));
        // The group makes the two orders exclusive. The one checked is read back from the history
        // each time the menu opens.
        auto* orders = new QActionGroup(historyMenu);
        for (const auto& choice : {std::pair{QStringLiteral("文件顺序：从旧到新"), FileOrder::kOldestFirst},
                                   std::pair{QStringLiteral("文件顺序：从新到旧"), FileOrder::kNewestFirst}}) {
            const FileOrder order = choice.second;
            QAction* action = historyMenu->addAction(choice.first, this, [this, order] { history_->SetFileOrder(order); });
            action->setCheckable(true);
            action->setChecked(history_->Order() == order);
            action->setObjectName(order == FileOrder::kOldestFirst ? QStringLiteral("文件从旧到新")
                                                                   : QStringLiteral("文件从新到旧"));
            orders->addAction(action);
        }
        // The separator appears only when there are recent files. Each entry shows just the file
        // name, with the full path as its tooltip.
        const QStringList recent = RecentFiles(QStringLiteral("历史"));
        if (!recent.isEmpty()) historyMenu->addSeparator();
        for (const QString& path : recent) {
            historyMenu->addAction(QFileInfo(path).fileName(), this, [this, path] {
                // The file is marked recent again before it is loaded.
                AddRecentFile(QStringLiteral("历史"), path);
                history_->Load(path);
            })->setToolTip(path);
        }
    });
    history->setMenu(historyMenu);
    // Keys for what the buttons below the table do: Ctrl+S 保存…, Ctrl+H 历史….
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    saveKey->setObjectName(QStringLiteral("保存快捷键"));
    connect(saveKey, &QShortcut::activated, export_, &RowsExport::AskWhereToSave);
    auto* historyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    historyKey->setObjectName(QStringLiteral("历史快捷键"));
    connect(historyKey, &QShortcut::activated, this, [history] {
        history->menu()->popup(history->mapToGlobal(QPoint(0, history->height())));
    });
    history->setToolTip(history->toolTip() + QStringLiteral("（Ctrl+H）"));
    save->setToolTip(QStringLiteral("把结果保存为文件（Ctrl+S）"));

    // The side column holds the two fixed-width panels. The conditions panel takes the spare
    // height.
    auto* side = new QVBoxLayout;
    side->addWidget(panel_, 1);
    side->addWidget(wheel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(history);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    auto* tablePage = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(note_);
    tableLayout->addWidget(history_->HitsStrip());
    tableLayout->addWidget(table_, 1);
    pages_->setObjectName(QStringLiteral("结果页"));
    pages_->addTab(tablePage, QStringLiteral("结果"));
    pages_->addTab(history_->View(), QStringLiteral("走势图"));
    pages_->addTab(game_, QStringLiteral("奖金"));
    pages_->setCornerWidget(planButton_, Qt::TopRightCorner);
    // The pages share one width: the 走势图 scrolls within it rather than moving the window's edge.
    auto* results = new QVBoxLayout;
    // The game first: everything under it is of the game chosen.
    results->addWidget(game_->ChoiceRow());
    results->addWidget(game_->FitNote());
    results->addWidget(warning_);
    results->addWidget(narrowing_->Funnel());
    results->addWidget(history_->Funnel());
    results->addWidget(history_->LiftStrip());
    results->addWidget(history_->ReadingStrip());
    // Only the pages stretch. The lines above them keep their natural heights.
    results->addWidget(pages_, 1);
    // What copy and save say has a line of its own above the buttons: a text
    // coming or going never moves a button under the pointer.
    results->addWidget(export_->Strip());
    results->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(results, 1);
    layout->addLayout(side);

    // The focus goes down the results, then down the panels beside them.
    QWidget* order[] = {game_->Chooser(), game_->SecondField(), game_->BigPoolBox(), game_->AddOnBox(),
                        pages_,           planButton_,          table_,               history,
                        copy,             save};
    // Each widget is chained to the one before it. The chain then continues from save into the
    // conditions panel, and from that panel's last field into the wheel panel.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    setTabOrder(save, panel_->FirstField());
    setTabOrder(panel_->LastField(), wheel_->FirstField());
}

// These accessors hand out parts held by the table, the export strip and the history panel.
QTableView* ResultsWindow::Table() const { return table_; }
QLabel* ResultsWindow::Status() const { return export_->Strip()->Text(); }
QLabel* ResultsWindow::Hits() const { return history_->HitsStrip()->Text(); }
bool ResultsWindow::HitsBusy() const { return history_->HitsStrip()->Busy(); }
bool ResultsWindow::HistoryBusy() const { return history_->Reading(); }
void ResultsWindow::LoadHistory(const QString& path) { history_->Load(path); }
bool ResultsWindow::AddDraw(const QString& typed) { return history_->AddDraw(typed); }
void ResultsWindow::LoadHistoryBytes(const QByteArray& bytes, const QString& name) {
    history_->LoadBytes(bytes, name);
}
QLabel* ResultsWindow::HistoryFunnel() const { return history_->Funnel(); }
JobStrip* ResultsWindow::LiftStrip() const { return history_->LiftStrip(); }
HistoryView* ResultsWindow::History() const { return history_->View(); }

// ShowRows sets a title and note for the row count. The derived title and the wheel's note then
// replace them, and the note is shown even when every row is kept.
void ResultsWindow::ShowDerived(std::shared_ptr<const RunRecord> rows, const QString& note,
                                const QString& title, const QString& unit) {
    ShowRows(std::move(rows), unit);  // 显示全部 goes back to the survivors
    SetTitle(title, shown_.get());
    note_->setText(note);
    note_->setVisible(true);
}

// With no survivors yet, the table stays as it is, but the wheel panel is still told that no wheel
// is shown.
void ResultsWindow::ShowSurvivors() {
    if (survivors_) ShowRows(survivors_, QStringLiteral("组"));
    wheel_->SetWheelShown(false);
}

bool ResultsWindow::Counting() const { return narrowing_->Counting(); }
bool ResultsWindow::CountsIdle() const { return narrowing_->CountsIdle(); }
QLabel* ResultsWindow::Funnel() const { return narrowing_->Funnel(); }

// The title is stored before the cost is added, so a later cost change can rebuild it. The result
// reads "<game> · <title>，<cost>". The game part is dropped when no game is chosen, and the cost
// part is dropped when counted is null or CostOf gives an empty text.
void ResultsWindow::SetTitle(const QString& title, const RunRecord* counted) {
    // A count of lines shows its cost where a game is chosen.
    title_ = title;
    const QString cost = counted != nullptr ? game_->CostOf(counted->foundCount, counted->lineSize) : QString();
    const QString game = game_->Chosen() ? QString::fromStdString(game_->Chosen()->name) + QStringLiteral(" · ") : QString();
    setWindowTitle(game + (cost.isEmpty() ? title : title + QStringLiteral("，") + cost));
}

// The game's figures are recomputed at once. The caller asks for the hits to be counted.
void ResultsWindow::SetLinesShown(std::shared_ptr<const RunRecord> lines, bool wheel) {
    plan_.SetLines(std::move(lines));
    history_->SetLinesAreWheel(wheel);
    game_->Recompute();
}

void ResultsWindow::ShowRecord(std::shared_ptr<const RunRecord> record) {
    // The wheel panel is handed the survivors only when they are a different record.
    if (record != survivors_) wheel_->SetSurvivors(record);
    survivors_ = record;
    SetLinesShown(record, false);
    ShowRows(std::move(record), QStringLiteral("组"));
}

// The record must not be null here, because its counts are read at once. If 100000 rows are kept
// out of 250000 found, the note says only the first 100000 are shown. When kept equals found, the
// note is hidden.
void ResultsWindow::ShowRows(std::shared_ptr<const RunRecord> record, const QString& unit) {
    const std::uint64_t found = record->foundCount;
    const std::uint64_t kept = record->KeptCount();
    SetTitle(QStringLiteral("结果 — 共 %1 %2").arg(Grouped(found), unit), record.get());
    note_->setText(
        QStringLiteral("仅显示前 %1 %3，共 %2 %3").arg(Grouped(kept), Grouped(found), unit));
    note_->setVisible(kept < found);
    // The export is told of the unit even for the same rows, because a wheel's 注 and a check's 组
    // can differ over one record.
    export_->SetShown(record, unit);
    if (record == shown_) return;  // the same rows: what the user selected stays
    shown_ = record;
    table_->SetRecord(std::move(record));
}

// The same pointer counts as the same run. The panels stay as they were, and only the hit count
// stopped by closing is restarted.
void ResultsWindow::Show(std::shared_ptr<const RunRecord> record) {
    if (record == run_) {
        // Opened again on the same run: the table, its status lines and the
        // panels are as the player left them; only work stopped by closing resumes.
        narrowing_->Resume();
        if (hitsStopped_) history_->CountHits();
        hitsStopped_ = false;
        show();
        raise();
        return;
    }
    // A new run matches the main window's texts, so the changed flag is cleared. The record is
    // moved into the narrowing section last, after every other use of it.
    run_ = record;
    history_->SetRun(record);
    mainTextsChanged_ = false;
    ShowRecord(record);
    FitColumns();
    narrowing_->SetRun(std::move(record));
    ShowWarnings();
    const bool opening = !isVisible();
    // Placement happens only the first time the window opens in a session. Later openings keep
    // wherever the player moved it.
    if (opening && !placed_) {
        // Where the player left it at the last start, else beside the main window.
        placed_ = true;
        const QByteArray saved = SavedGeometry(objectName());
        if (saved.isEmpty() || !restoreGeometry(saved)) PlaceBesideOwner(*this);
    }
    show();
    if (opening) KeepOnScreen(*this);  // the frame is known once shown
    raise();
}

void ResultsWindow::SetMainTextsChanged(bool changed) {
    mainTextsChanged_ = changed;
    ShowWarnings();
}

// Up to two warnings, one per line. The label is hidden when there are none.
void ResultsWindow::ShowWarnings() {
    QStringList warnings;
    if (mainTextsChanged_)
        warnings << QStringLiteral(
            "主窗口的数字已改动，这里仍是上次筛选的结果；按 开始处理 重新筛选。");
    if (narrowing_->Stale())
        warnings << QStringLiteral(
                        "更多条件有误，表格仍是按之前的条件（%1）列出的；复制、保存前会先问。")
                        .arg(narrowing_->Applied());
    warning_->setText(warnings.join('\n'));
    warning_->setVisible(!warnings.isEmpty());
}

// The table reports 0 when it has nothing to fit, and the window is then left alone. For example,
// a 700-pixel table, a 15-pixel scroll bar, 1-pixel frames, 18 pixels of margins, 6 of spacing and
// the 440-pixel panel give 1181 pixels. The width is at least 960, and the height never shrinks
// below the current height, 600, or the panel's height plus 24.
void ResultsWindow::FitColumns() {
    const int tableWidth = table_->FitColumns();
    if (tableWidth == 0) return;
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right() +
                        layout()->spacing() + panel_->width();
    resize(std::max(960, tableWidth + table_->verticalScrollBar()->sizeHint().width() +
                             2 * table_->frameWidth() + margins),
           std::max({height(), 600, panel_->sizeHint().height() + 24}));
}

// Esc and the close button both end here.
void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Nothing goes on working for a window that is gone.
    wheel_->StopForClosing();
    export_->Strip()->CancelWork();
    history_->ReadingStrip()->CancelWork();
    // Whether a hit count was running is read before it is cancelled, so Show on the same run can
    // restart it.
    hitsStopped_ = history_->HitsStrip()->Busy();
    history_->HitsStrip()->CancelWork();
    narrowing_->Pause();
    game_->Stop();
    // The geometry is stored under the object name, for Show to restore at the next start.
    SaveGeometry(objectName(), saveGeometry());
    QWidget::closeEvent(event);
}

// The history path is written only when a file is loaded, and is otherwise left as the plan had
// it. The game's own parts come from plan_.
void ResultsWindow::AddPlanParts(Plan& plan) const {
    plan.conditions = panel_->Texts();
    plan.tolerance = panel_->Tolerance();
    plan.lastDraw = panel_->LastDrawText().toStdString();
    plan.wheelBase = wheel_->Base()->currentIndex();
    plan.match = wheel_->Match()->value();
    plan.guarantee = wheel_->Guarantee()->value();
    plan.effort = wheel_->Effort()->value();
    if (!history_->LoadedPath().isEmpty()) plan.history = history_->LoadedPath().toStdString();
    plan_.SaveGameTo(plan);
}

// A part missing from the plan leaves the window's current setting as it is.
void ResultsWindow::ApplyPlanParts(const Plan& plan) {
    if (plan.conditions) panel_->SetTexts(*plan.conditions);
    if (plan.tolerance) panel_->SetTolerance(*plan.tolerance);
    if (plan.lastDraw) panel_->SetLastDrawText(QString::fromStdString(*plan.lastDraw));
    // The game first: the history is read as it draws, and 中 may pass the
    // line only once a game that draws more is chosen.
    if (plan.game) game_->ChooseGame(QString::fromStdString(*plan.game));
    if (plan.second) game_->SetSecondText(QString::fromStdString(*plan.second));
    // When only one of the two choices is in the plan, the other is set to false.
    if (plan.bigPool || plan.addOn) game_->SetChoices({plan.bigPool.value_or(false), plan.addOn.value_or(false)});
    if (plan.wheelBase) wheel_->Base()->setCurrentIndex(*plan.wheelBase);
    if (plan.match) wheel_->Match()->setValue(*plan.match);
    if (plan.guarantee) wheel_->Guarantee()->setValue(*plan.guarantee);
    if (plan.effort) wheel_->Effort()->setValue(*plan.effort);
    // The history is reread only when the plan names a different file from the one loaded.
    if (plan.history && QString::fromStdString(*plan.history) != history_->LoadedPath())
        history_->Load(QString::fromStdString(*plan.history));
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    // Esc alone closes the window, through closeEvent, so any work under way stops. Every other
    // key goes to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Copying and saving are carried out entirely by the export object.
QString ResultsWindow::CopyText(bool slip) const { return export_->CopyText(slip); }
void ResultsWindow::CopyToClipboard(bool slip) { export_->CopyToClipboard(slip); }
bool ResultsWindow::SaveTo(const QString& path) { return export_->SaveTo(path); }
bool ResultsWindow::Busy() const { return export_->Busy(); }

}  // namespace xuanhao
