#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "plan/plan.h"

class QMenu;
class QWidget;

namespace xuanhao {

class MainWindow;
class ResultsWindow;

// 方案: saves what the player typed for a plan (the main window's texts and
// the results window's conditions, wheel and history) and opens one again:
// the main window's boxes are set as if typed, so their own rules apply, and
// the rest goes to the results window, now or once it first opens. The plans
// opened or saved of late are listed in the 方案 menu.
class PlanDesk : public QObject {
    Q_OBJECT
  public:
    explicit PlanDesk(MainWindow& window);

    // What the player has typed, as a plan.
    Plan Current() const;
    // Opens the plan at path; false when it cannot be used (a box says why,
    // naming it and the line) and then nothing changed.
    bool Open(const QString& path);
    // Writes the plan to path, whole or not at all; false when it failed (a box says why).
    bool Save(const QString& path);
    // Ask for a file, then open or save.
    void AskToOpen(QWidget* over);
    void AskToSave(QWidget* over);

    // The results window opened: its 方案 button gets the menu, and what an
    // opened plan holds for it is set.
    void ResultsShown(ResultsWindow& results);

  private:
    // Fills the 方案 menu: save, open, and the recent plans.
    void FillMenu(QMenu* menu);

    MainWindow& window_;
    std::optional<Plan> pending_;  // an opened plan's parts for a results window not yet open
    bool menuAttached_ = false;
};

}  // namespace xuanhao
