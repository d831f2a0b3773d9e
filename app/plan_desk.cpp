/*
 * Moves plans between files and the two windows. Current starts from any pending plan, replaces
 * its main-window texts with what the boxes now hold, and lets an open results window add its
 * parts. Open reads a size-limited file, writes the plan's texts into the main window's boxes, and
 * hands the rest to the results window, or keeps it in pending_ until ResultsShown. Each
 * successful open or save puts the file first in the recent list, which FillMenu reads each time
 * the menu opens.
 */
#include "app/plan_desk.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QPushButton>
#include <sstream>

#include "app/main_window.h"
#include "app/remembered.h"
#include "app/results_window.h"
#include "convert/message_box.h"
#include "filter/run_texts.h"
#include "input/bounded_read.h"
#include "input/input_limits.h"
#include "output/atomic_file.h"
#include "plan/plan_file.h"

namespace xuanhao {

namespace {

const QString kKind = QStringLiteral("方案");
constexpr const char* kCaption = "方案";
const QString kFilter = QStringLiteral("方案 (*.txt);;所有文件 (*)");

}  // namespace

PlanDesk::PlanDesk(MainWindow& window) : QObject(&window), window_(window) {}

Plan PlanDesk::Current() const {
    // A plan opened before the results window exists still carries its results parts into a save.
    Plan plan = pending_.value_or(Plan{});
    const RunTexts texts = ReadRunTexts(window_);
    plan.candidates = texts.candidates;
    plan.odd = texts.odd;
    plan.even = texts.even;
    plan.lower = texts.lower;
    plan.upper = texts.upper;
    plan.target = texts.target;
    if (ResultsWindow* results = window_.Results()) results->AddPlanParts(plan);
    return plan;
}

bool PlanDesk::Open(const QString& path) {
    const std::string file = QFile::encodeName(path).toStdString();
    // ReadBounded gets an empty stream, so the plan comes from the file only.
    std::istringstream noInput;
    ReadBounds bounds;
    bounds.mostBytes = kMostTextBytes;
    const Outcome<std::string> bytes = ReadBounded(file, noInput, bounds, {});
    Result<Plan> plan = bytes ? ReadPlan(*bytes, QFileInfo(path).fileName().toStdString())
                              : Result<Plan>(Failure{bytes.Message()});
    // A read or parse failure returns before any box is touched.
    if (!plan) {
        ShowMessage(plan.Message(), 0, kCaption);
        return false;
    }
    AddRecentFile(kKind, path);
    // The main window's boxes, as if typed: what a plan does not say stays.
    const std::pair<std::optional<std::string> Plan::*, std::string RunTexts::*> texts[] = {
        {&Plan::candidates, &RunTexts::candidates}, {&Plan::odd, &RunTexts::odd},
        {&Plan::even, &RunTexts::even},             {&Plan::lower, &RunTexts::lower},
        {&Plan::upper, &RunTexts::upper},           {&Plan::target, &RunTexts::target},
    };
    RunTexts typed = ReadRunTexts(window_);
    for (const auto& [planned, box] : texts)
        if ((*plan).*planned) typed.*box = *((*plan).*planned);
    WriteRunTexts(typed, window_);
    if (ResultsWindow* results = window_.Results()) {
        results->ApplyPlanParts(*plan);
        pending_.reset();
    } else {
        pending_ = std::move(*plan);
    }
    return true;
}

bool PlanDesk::Save(const QString& path) {
    // WriteFileAtomically makes the write complete or leave nothing written.
    const std::string text = WritePlan(Current());
    const Outcome<void> written = WriteFileAtomically(
        QFile::encodeName(path).toStdString(), [&text](BlockSink& sink) { return sink.Write(text); });
    if (!written) {
        ShowMessage(written.Message(), 0, kCaption);
        return false;
    }
    AddRecentFile(kKind, path);
    return true;
}

void PlanDesk::AskToOpen(QWidget* over) {
    const QString path = QFileDialog::getOpenFileName(over, QStringLiteral("打开方案"), LastFolder(kKind), kFilter);
    if (!path.isEmpty()) Open(path);
}

void PlanDesk::AskToSave(QWidget* over) {
    QString path = QFileDialog::getSaveFileName(over, QStringLiteral("保存方案"),
                                                LastFolder(kKind) + QStringLiteral("/方案.txt"), kFilter);
    if (path.isEmpty()) return;
    // A name without a suffix gets ".txt", so "方案" becomes "方案.txt", while "方案.dat" stays as it
    // is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
    Save(path);
}

void PlanDesk::ResultsShown(ResultsWindow& results) {
    // The menu and the shortcut are made on the first call only; later calls attach none.
    if (!menuAttached_) {
        auto* menu = new QMenu(results.PlanButton());
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillMenu(menu); });
        results.PlanButton()->setMenu(menu);
        // Ctrl+O opens a plan from the results window as from the main one.
        auto* open = new QShortcut(QKeySequence::Open, &results);
        open->setObjectName(QStringLiteral("打开方案快捷键"));
        connect(open, &QShortcut::activated, this, [this, &results] { AskToOpen(&results); });
        menuAttached_ = true;
    }
    // A plan opened while no results window existed is applied once and then cleared.
    if (pending_) {
        results.ApplyPlanParts(*pending_);
        pending_.reset();
    }
}

void PlanDesk::FillMenu(QMenu* menu) {
    // The menu is rebuilt each time it opens, so the recent list reflects plans opened or saved
    // since, and drops files that are gone.
    menu->clear();
    QWidget* over = menu->parentWidget();
    menu->addAction(QStringLiteral("保存方案…"), this, [this, over] { AskToSave(over); });
    menu->addAction(QStringLiteral("打开方案…"), this, [this, over] { AskToOpen(over); });
    const QStringList recent = RecentFiles(kKind);
    if (recent.isEmpty()) return;
    menu->addSeparator();
    for (const QString& path : recent)
        menu->addAction(QFileInfo(path).fileName(), this, [this, path] { Open(path); })->setToolTip(path);
}

}  // namespace xuanhao
