#include "app/results_window.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "app/conditions_panel.h"
#include "app/grouped_text.h"
#include "app/history_panel.h"
#include "app/history_view.h"
#include "app/job_strip.h"
#include "app/narrowing_count.h"
#include "app/rows_export.h"
#include "app/rows_table.h"
#include "app/wheel_panel.h"
#include "app/window_placement.h"
#include "convert/message_box.h"
#include "engine/condition_texts.h"
#include "history/back_test.h"
#include "history/draw_history_file.h"
#include "history/hits.h"
#include "history/number_stats.h"
#include "output/atomic_file.h"
#include "output/row_writer.h"
#include "run/candidates.h"

namespace xuanhao {

namespace {

// The panels beside the table.
constexpr int kSideWidth = 400;
// Survivors beyond this many are too many to match every draw against.

}  // namespace

ResultsWindow::ResultsWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      funnel_(new QLabel(this)),
      note_(new QLabel(this)),
      table_(new RowsTable(this)),
      export_(new RowsExport(this, table_, table_->Rows())),
      panel_(new ConditionsPanel(this)),
      count_(new NarrowingCount(this)),
      recountSoon_(new QTimer(this)),
      wheel_(new WheelPanel(this)),
      pages_(new QTabWidget(this)),
      history_(new HistoryPanel(this, panel_)),
      warning_(new QLabel(this)) {
    setObjectName(QStringLiteral("结果窗口"));
    export_->SetGoOnCheck([this](const char* doing) { return GoOnDespiteStale(doing); });
    BuildTable();
    BuildConditions();
    BuildWheel();
    LayOut();
}

void ResultsWindow::BuildTable() {
    connect(table_, &RowsTable::CopyRequested, this, &ResultsWindow::CopyToClipboard);
    funnel_->setObjectName(QStringLiteral("漏斗"));
    note_->setObjectName(QStringLiteral("结果说明"));
    note_->setToolTip(
        QStringLiteral("下界：任何旋转矩阵都至少要这么多注，找到的注数越接近下界越好"));
    funnel_->setWordWrap(true);
    warning_->setObjectName(QStringLiteral("结果提醒"));
    warning_->setWordWrap(true);
    warning_->setStyleSheet(QStringLiteral("color: #c62828;"));
    warning_->hide();
}

void ResultsWindow::BuildConditions() {
    panel_->setFixedWidth(kSideWidth);
    // A change of the conditions recounts once typing pauses; a newer count supersedes an older.
    recountSoon_->setSingleShot(true);
    recountSoon_->setInterval(250);
    connect(recountSoon_, &QTimer::timeout, this, &ResultsWindow::Recount);
    connect(panel_, &ConditionsPanel::Changed, recountSoon_, qOverload<>(&QTimer::start));
    connect(panel_, &ConditionsPanel::CancelClicked, this, [this] {
        count_->Cancel();
        panel_->ShowCancel(false);
        panel_->ShowStatus(QStringLiteral("已取消计数，表格未变"));
    });
    connect(count_, &NarrowingCount::Progress, this, [this](double share) {
        panel_->ShowStatus(QStringLiteral("正在计数… %1%").arg(share * 100, 0, 'f', 1));
        panel_->ShowCancel(true);
    });
    connect(count_, &NarrowingCount::Finished, this,
            [this](const NarrowingCount::Outcome& outcome) {
                panel_->ShowCancel(false);
                const xuanhao::Funnel& funnel = outcome.funnel;
                const auto stage = [](const QString& name, std::optional<std::uint64_t> count) {
                    return name + " " + (count ? Grouped(*count) : QStringLiteral("未计数"));
                };
                QStringList stages = {stage(QStringLiteral("全部组合"), funnel.combinations),
                                      stage(QStringLiteral("奇偶比"), funnel.oddEven),
                                      stage(QStringLiteral("和值"), funnel.sum),
                                      stage(QStringLiteral("分解数"), funnel.target)};
                if (funnel.conditions)
                    stages << stage(QStringLiteral("更多条件"), funnel.conditions);
                QString text = stages.join(QStringLiteral(" → "));
                if (!funnel.oddEven || !funnel.combinations)
                    text += QStringLiteral("（未计数的阶段须逐一枚举，太慢）");
                funnel_->setText(text);
                QString status =
                    funnel.conditions
                        ? QStringLiteral("更多条件：%1 组").arg(Grouped(*funnel.conditions))
                        : QString();
                if (funnel.conditions && *funnel.conditions == 0) {
                    // Say why, where it is plain.
                    const auto candidates = RunCandidates(run_->texts, run_->groupSize);
                    QStringList reasons;
                    for (const std::string& reason : WhyNoRowPasses(
                             countingConditions_, candidates.value_or(std::vector<std::int32_t>{}),
                             run_->groupSize))
                        reasons << QString::fromStdString(reason);
                    if (!reasons.isEmpty())
                        status += QStringLiteral("（") + reasons.join(QStringLiteral("；")) +
                                  QStringLiteral("）");
                }
                panel_->ShowStatus(status, funnel.conditions && *funnel.conditions == 0);
                appliedTexts_ = countingTexts_;
                stale_ = false;
                ShowWarnings();
                ShowRecord(outcome.shown);
                history_->ShowFigures();
                history_->CountHits();
            });
}

void ResultsWindow::BuildWheel() {
    // 旋转矩阵: its wheels and checks show in the table; 显示全部 goes back.
    connect(
        wheel_, &WheelPanel::WheelReady, this,
        [this](std::shared_ptr<const RunRecord> lines, const QString& note, const QString& title) {
            history_->SetLines(lines, true);
            history_->CountHits();
            ShowDerived(std::move(lines), note, title, QStringLiteral("注"));
        });
    connect(
        wheel_, &WheelPanel::MissedRowsReady, this,
        [this](std::shared_ptr<const RunRecord> rows, const QString& note, const QString& title) {
            ShowDerived(std::move(rows), note, title, QStringLiteral("组"));
        });
    connect(wheel_, &WheelPanel::ShowAllClicked, this, [this] {
        ShowSurvivors();
        history_->SetLines(survivors_, false);
        history_->CountHits();
    });
    wheel_->setFixedWidth(kSideWidth);
}

void ResultsWindow::LayOut() {
    auto* copy = new QPushButton(QStringLiteral("复制"), this);
    copy->setObjectName(QStringLiteral("复制按钮"));
    auto* save = new QPushButton(QStringLiteral("保存…"), this);
    save->setObjectName(QStringLiteral("保存按钮"));
    auto* history = new QPushButton(QStringLiteral("历史…"), this);
    history->setObjectName(QStringLiteral("历史按钮"));
    history->setToolTip(
        QStringLiteral("打开开奖历史文件（每行一期），看每个条件当初会留下几期，"
                       "表中的注会中几个号码，以及走势图"));
    connect(copy, &QPushButton::clicked, this, &ResultsWindow::CopyToClipboard);
    connect(save, &QPushButton::clicked, export_, &RowsExport::AskWhereToSave);
    connect(history, &QPushButton::clicked, history_, &HistoryPanel::AskForFile);

    auto* side = new QVBoxLayout;
    side->addWidget(panel_, 1);
    side->addWidget(wheel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(export_->Strip(), 1);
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
    auto* results = new QVBoxLayout;
    results->addWidget(warning_);
    results->addWidget(funnel_);
    results->addWidget(history_->Funnel());
    results->addWidget(history_->ReadingStrip());
    results->addWidget(pages_, 1);
    results->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(results, 1);
    layout->addLayout(side);

    // The focus goes down the results, then down the panels beside them.
    QWidget* order[] = {pages_, table_, history, copy, save};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    setTabOrder(save, panel_->FirstField());
    setTabOrder(panel_->LastField(), wheel_->FirstField());
}

QTableView* ResultsWindow::Table() const { return table_; }
QLabel* ResultsWindow::Status() const { return export_->Strip()->Text(); }
QLabel* ResultsWindow::Hits() const { return history_->HitsStrip()->Text(); }
bool ResultsWindow::HitsBusy() const { return history_->HitsStrip()->Busy(); }
bool ResultsWindow::HistoryBusy() const { return history_->Reading(); }
void ResultsWindow::LoadHistory(const QString& path) { history_->Load(path); }
void ResultsWindow::LoadHistoryBytes(const QByteArray& bytes, const QString& name) {
    history_->LoadBytes(bytes, name);
}
QLabel* ResultsWindow::HistoryFunnel() const { return history_->Funnel(); }
HistoryView* ResultsWindow::History() const { return history_->View(); }

void ResultsWindow::ShowDerived(std::shared_ptr<const RunRecord> rows, const QString& note,
                                const QString& title, const QString& unit) {
    ShowRows(std::move(rows), unit);  // 显示全部 goes back to the survivors
    setWindowTitle(title);
    note_->setText(note);
    note_->setVisible(true);
}

void ResultsWindow::ShowSurvivors() {
    if (survivors_) ShowRows(survivors_, QStringLiteral("组"));
    wheel_->SetWheelShown(false);
}

bool ResultsWindow::Counting() const { return count_->Running() || recountSoon_->isActive(); }
bool ResultsWindow::CountsIdle() const { return count_->Idle(); }

void ResultsWindow::Recount() {
    if (!run_) return;
    const ConditionTexts texts = panel_->Texts();
    const Result<xuanhao::Conditions> conditions = ParseConditions(texts);
    if (!conditions) {
        // Nothing runs on a condition that is not a set or a range; the table
        // says it still holds the rows of the conditions before.
        count_->Cancel();
        panel_->ShowCancel(false);
        panel_->ShowStatus(QString::fromStdString(conditions.Message()), true);
        stale_ = true;
        ShowWarnings();
        history_->ShowFigures();
        return;
    }
    panel_->ShowStatus(QStringLiteral("正在计数…"));
    countingTexts_ = texts;
    countingConditions_ = *conditions;
    count_->Start(run_, *conditions);
}

void ResultsWindow::ShowRecord(std::shared_ptr<const RunRecord> record) {
    if (record != survivors_) wheel_->SetSurvivors(record);
    survivors_ = record;
    history_->SetLines(record, false);
    ShowRows(std::move(record), QStringLiteral("组"));
}

void ResultsWindow::ShowRows(std::shared_ptr<const RunRecord> record, const QString& unit) {
    const std::uint64_t found = record->foundCount;
    const std::uint64_t kept = record->KeptCount();
    setWindowTitle(QStringLiteral("结果 — 共 %1 %2").arg(Grouped(found), unit));
    note_->setText(
        QStringLiteral("仅显示前 %1 %3，共 %2 %3").arg(Grouped(kept), Grouped(found), unit));
    note_->setVisible(kept < found);
    export_->SetShown(record, unit);
    if (record == shown_) return;  // the same rows: what the user selected stays
    shown_ = record;
    table_->SetRecord(std::move(record));
}

void ResultsWindow::Show(std::shared_ptr<const RunRecord> record) {
    run_ = record;
    history_->SetRun(record);
    mainTextsChanged_ = false;
    appliedTexts_ = {};
    stale_ = false;
    ShowWarnings();
    funnel_->setText(QStringLiteral("正在计数各阶段…"));
    ShowRecord(std::move(record));
    FitColumns();
    Recount();
    const bool opening = !isVisible();
    if (opening) PlaceBesideOwner(*this);
    show();
    if (opening) KeepOnScreen(*this);  // the frame is known once shown
    raise();
}

void ResultsWindow::SetMainTextsChanged(bool changed) {
    mainTextsChanged_ = changed;
    ShowWarnings();
}

void ResultsWindow::ShowWarnings() {
    QStringList warnings;
    if (mainTextsChanged_)
        warnings << QStringLiteral(
            "主窗口的数字已改动，这里仍是上次筛选的结果；按 开始处理 重新筛选。");
    if (stale_)
        warnings << QStringLiteral(
                        "更多条件有误，表格仍是按之前的条件（%1）列出的；复制、保存前会先问。")
                        .arg(Describe(appliedTexts_));
    warning_->setText(warnings.join('\n'));
    warning_->setVisible(!warnings.isEmpty());
}

QString ResultsWindow::Describe(const ConditionTexts& texts) {
    QStringList parts;
    const auto add = [&](const char* name, const std::string& text) {
        if (text.find_first_not_of(" \t") != std::string::npos)
            parts << QStringLiteral("%1 %2").arg(QString::fromUtf8(name),
                                                 QString::fromStdString(text));
    };
    add("胆码", texts.include);
    add("杀号", texts.exclude);
    for (std::size_t k = 0; k < texts.groups.size(); ++k) {
        const auto& group = texts.groups[k];
        if (group.numbers.find_first_not_of(" \t") == std::string::npos &&
            group.members.find_first_not_of(" \t") == std::string::npos)
            continue;
        parts << QStringLiteral("号码组%1 %2 个数 %3")
                     .arg(k + 1)
                     .arg(QString::fromStdString(group.numbers),
                          QString::fromStdString(group.members));
    }
    add("跨度", texts.span);
    add("最长连号", texts.longestRun);
    add("AC 值", texts.ac);
    return parts.isEmpty() ? QStringLiteral("不加更多条件") : parts.join(QStringLiteral("；"));
}

void ResultsWindow::FitColumns() {
    const int tableWidth = table_->FitColumns();
    if (tableWidth == 0) return;
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right() +
                        layout()->spacing() + panel_->width();
    resize(std::max(960, tableWidth + table_->verticalScrollBar()->sizeHint().width() +
                             2 * table_->frameWidth() + margins),
           std::max({height(), 420, panel_->sizeHint().height() + 24}));
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString ResultsWindow::CopyText() const { return export_->CopyText(); }
void ResultsWindow::CopyToClipboard() { export_->CopyToClipboard(); }
bool ResultsWindow::SaveTo(const QString& path) { return export_->SaveTo(path); }
bool ResultsWindow::Busy() const { return export_->Busy(); }

bool ResultsWindow::GoOnDespiteStale(const char* doing) {
    if (!stale_) return true;
    return AskToGoOn(
        doing,
        (QStringLiteral(
             "更多条件有误，表格里仍是按之前的条件（%1）列出的组，不是现在填的条件。仍要%2这些吗？")
             .arg(Describe(appliedTexts_), QString::fromUtf8(doing)))
            .toStdString());
}

}  // namespace xuanhao
