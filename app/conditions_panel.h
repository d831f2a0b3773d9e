#pragma once

#include <QGroupBox>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "conditions/conditions.h"

class QBoxLayout;
class QCheckBox;
class QSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace xuanhao {

// The panel 更多条件: a row for each condition (a repeated kind's rows
// numbered, with a button for one more), its fields made from the
// condition's description; the last draw the conditions on it compare with;
// quick sets from the draw history; and a line that tells the count. The
// rows scroll when they are more than the panel's height.
class ConditionsPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit ConditionsPanel(QWidget* parent);

    ConditionTexts Texts() const;
    // Sets every row to the texts (a repeated kind's rows added as needed;
    // rows they do not name are cleared), as if typed.
    void SetTexts(const ConditionTexts& texts);
    void SetTolerance(int tolerance);
    void SetLastDrawText(const QString& text);
    // The panel's first and last inputs, for the window's focus order.
    QWidget* FirstField() const;
    QWidget* LastField() const;

    // The line under the conditions: a count, progress, or what is wrong.
    void ShowStatus(const QString& text, bool fault = false);
    // 取消 shows while a count runs.
    void ShowCancel(bool shown);

    // Each condition's texts on their own, by the name of its row (胆码, 杀号,
    // 号码组1.., 跨度, 最长连号, AC 值, …), for back-testing one at a time.
    std::vector<std::pair<QString, ConditionTexts>> SingleConditions() const;
    // A note beside a row (how many past draws it keeps); empty clears it.
    void ShowRowNote(const QString& row, const QString& note);
    // What the row's condition alone is worth by the history (提升), in its note's tooltip; empty: nothing said.
    void ShowRowLift(const QString& row, const QString& lift);
    // The sets a click puts into the set field last in focus (号码组1 at
    // first): the last draw's numbers, the most frequent, the longest missing.
    // `basis` names the draws they come from (最近 30 期); ties go to the
    // smaller number, as their tooltips say.
    void SetQuickSets(const std::vector<std::int32_t>& last, const std::vector<std::int32_t>& hot,
                      const std::vector<std::int32_t>& cold, const QString& basis);

    // The last draw as typed (上期开奖); empty: the history's latest.
    QString LastDrawText() const;
    // Beside it: which draw the conditions on the last draw compare with.
    void ShowLastDrawNote(const QString& note);

    // Marks the fields of the condition a message names (its message starts
    // with the condition's name), and unmarks the others; empty unmarks all.
    void MarkFaulty(const QString& message);

    // 容错: how many of the conditions not marked 必须 a row may fail.
    int Tolerance() const;

    // Adds a row of a repeated kind (号码组5 after 号码组4).
    void AddRepeatedRow(const ConditionKind& kind);

    // 清空条件: every condition and 容错 cleared at once (上期开奖 stays).
    void ClearConditions();
    // 撤销 (Ctrl+Z): the conditions, 容错 and 上期开奖 as they were before
    // the last change (typing into one field is one change); false when
    // there is none to undo.
    bool UndoLastChange();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the player has set, to go back to.
    struct Setting {
        ConditionTexts texts;
        int tolerance = 0;
        QString lastDraw;
        bool operator==(const Setting&) const = default;
    };
    Setting Current() const;
    // Hears every change: one before a change of another field than the last is kept to undo.
    void KeepForUndo();
    // Runs a change of many fields as one change to undo.
    void AsOneChange(const std::function<void()>& change);
    void Restore(const Setting& setting);
    void SetEveryRow(const ConditionTexts& texts);
    std::vector<Setting> undo_;
    Setting shown_;
    int changedField_ = -1;  // the field the last change was to: typing into it again is the same change
    int oneChange_ = 0;      // within AsOneChange
    QPushButton* undoButton_ = nullptr;

  signals:
    void Changed();
    void CancelClicked();

  private:
    // A condition's row: its kind, its name and its fields.
    struct Row {
        const ConditionKind* kind;
        QString name;
        std::vector<QLineEdit*> fields;
        QWidget* line;
        QCheckBox* must;
    };

    void AddRow(int at, const ConditionKind& kind, std::size_t number);
    QLineEdit* AddField(const ConditionField& field, const QString& name, std::size_t number);
    void AddMoveButtons(QBoxLayout* line, const Row& row);
    QLabel* AddNote(QBoxLayout* line, const QString& row);
    // The first field of the row of a kind, by its option.
    QLineEdit* FieldOf(std::string_view key) const;
    ConditionText TextOf(const Row& row) const;
    // Tab goes through the panel as it stands on screen, top to bottom.
    void OrderFocus();

    QVBoxLayout* rowsLayout_;
    QSpinBox* tolerance_;
    std::vector<Row> rows_;
    QLineEdit* lastDraw_;
    QLabel* lastDrawNote_;
    QLabel* status_;
    QPushButton* cancel_;
    std::map<QString, QLabel*> notes_;     // by row name
    QLineEdit* quickTarget_ = nullptr;     // the set field the quick sets fill
    std::array<QPushButton*, 3> quick_{};  // 上期号码, 热号, 冷号
    std::array<std::vector<std::int32_t>, 3> quickSets_;
};

}  // namespace xuanhao
