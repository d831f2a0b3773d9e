#pragma once

#include <QGroupBox>
#include <array>

#include "engine/condition_texts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace xuanhao {

// The panel 更多条件: 胆码 and 杀号, four number groups (a set and how many
// members hold one of it, with one click to turn the set into 胆码 or 杀号),
// the span, the longest run and the AC value; and a line that tells the count.
class ConditionsPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit ConditionsPanel(QWidget* parent);

    ConditionTexts Texts() const;

    // The line under the conditions: a count, progress, or what is wrong.
    void ShowStatus(const QString& text, bool fault = false);
    // 取消 shows while a count runs.
    void ShowCancel(bool shown);

  signals:
    void Changed();
    void CancelClicked();

  private:
    QLineEdit* AddEdit(const QString& name, const QString& hint);

    QLineEdit* include_;
    QLineEdit* exclude_;
    std::array<QLineEdit*, kMostNumberGroups> groupNumbers_{};
    std::array<QLineEdit*, kMostNumberGroups> groupMembers_{};
    QLineEdit* span_;
    QLineEdit* longestRun_;
    QLineEdit* ac_;
    QLabel* status_;
    QPushButton* cancel_;
};

}  // namespace xuanhao
