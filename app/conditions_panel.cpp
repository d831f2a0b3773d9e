/*
 * Builds the 更多条件 panel from the condition kinds' descriptions: each row gets a label, one line
 * edit per field, optional 胆/杀 buttons, a 必须 box and a note, and every edit emits Changed. Changed
 * drives KeepForUndo, which compares the whole Setting with `shown_`, the last one recorded, and
 * pushes the old one onto `undo_`. Changes made by the code itself go through AsOneChange, so many
 * field edits become one undo step. The event filter tracks the last set field in focus for the
 * quick-set buttons, and OrderFocus rebuilds the Tab chain from the layouts whenever rows are
 * added.
 */
#include "app/conditions_panel.h"

#include <QCheckBox>
#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStringList>

#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"
#include "convert/message_box.h"

namespace xuanhao {

namespace {

// Uses the view's explicit size, so the text need not end in a null character and may hold one.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The width of the rows' names: as wide as the longest.
int RowLabelWidth(const QWidget* label) {
    return label->fontMetrics().horizontalAdvance(QStringLiteral("尾数个数")) + 6;
}

// Adds the numbers of `from` to the set in `to`, each once where both read
// as sets; `from` keeps its own.
void CopyNumbers(QLineEdit* from, QLineEdit* to) {
    // Example: `to` holds "3,8" and `from` holds "8,1"; both parse, the union is sorted and
    // deduplicated, and `to` becomes "1,3,8".
    const QString numbers = from->text().trimmed();
    if (numbers.isEmpty()) return;
    const QString already = to->text().trimmed();
    const Result<std::vector<std::int64_t>> added = ParseNumberSet(numbers.toStdString(), "");
    const Result<std::vector<std::int64_t>> held = ParseNumberSet(already.toStdString(), "");
    // If either side does not parse as a set, the raw text is appended after a comma instead, so
    // nothing typed is lost and the fault shows when the conditions are next read.
    if (!added || !held) {
        to->setText(already.isEmpty() ? numbers : already + "," + numbers);
        return;
    }
    std::vector<std::int64_t> both = *held;
    both.insert(both.end(), added->begin(), added->end());
    std::sort(both.begin(), both.end());
    both.erase(std::unique(both.begin(), both.end()), both.end());
    QStringList texts;
    for (const std::int64_t n : both) texts << QString::number(n);
    to->setText(texts.join(QLatin1Char(',')));
}

}  // namespace

QLineEdit* ConditionsPanel::AddField(const ConditionField& field, const QString& name, std::size_t number) {
    auto* edit = new QLineEdit(this);
    const QString objectName = Q(field.objectName);
    // An object name that holds %1 takes the row's number, so repeated rows get distinct names;
    // any other name is used as it is.
    edit->setObjectName(objectName.contains(QStringLiteral("%1")) ? objectName.arg(number) : objectName);
    edit->setAccessibleName(field.part.empty() ? name : name + ' ' + Q(field.part));
    const QString hint = Q(field.placeholder);
    edit->setPlaceholderText(hint);
    edit->setToolTip(Q(field.tooltip));
    edit->setClearButtonEnabled(true);
    // Wide enough for its hint; the clear button shows once there is text.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(hint) + 16);
    connect(edit, &QLineEdit::textChanged, this, &ConditionsPanel::Changed);
    // Only set fields are watched, so only they can become the field the quick sets fill.
    if (field.isSet) edit->installEventFilter(this);
    return edit;
}

void ConditionsPanel::AddRow(int at, const ConditionKind& kind, std::size_t number) {
    // The row's `must` box is created below, once its fields exist.
    Row row{&kind, QString::fromStdString(RowName(kind, number)), {}, new QWidget(this), nullptr};
    auto* line = new QHBoxLayout(row.line);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(row.name, row.line);
    label->setFixedWidth(RowLabelWidth(label));
    line->addWidget(label);
    for (std::size_t f = 0; f < kind.fields.size(); ++f) {
        row.fields.push_back(AddField(kind.fields[f], row.name, number));
        row.fields.back()->setParent(row.line);
        // The first field gets twice the stretch of the others.
        line->addWidget(row.fields.back(), f == 0 ? 2 : 1);
    }
    if (kind.setsMoveToIncludeExclude) AddMoveButtons(line, row);
    row.must = new QCheckBox(row.line);
    row.must->setObjectName(row.name + QStringLiteral("必须"));
    row.must->setAccessibleName(row.name + QStringLiteral(" 必须"));
    row.must->setToolTip(QStringLiteral("必须：容错不放过这个条件"));
    connect(row.must, &QCheckBox::toggled, this, &ConditionsPanel::Changed);
    line->addWidget(row.must);
    AddNote(line, row.name);
    rowsLayout_->insertWidget(at, row.line);
    // Among the rows (and in the focus order), after the last of its kind.
    const auto last = std::find_if(rows_.rbegin(), rows_.rend(), [&](const Row& r) { return r.kind == &kind; });
    // The first row of its kind goes to the end, and its Tab order is left to OrderFocus.
    if (last == rows_.rend()) {
        rows_.push_back(std::move(row));
        return;
    }
    // Chains the new fields after the last field of the previous row of the same kind;
    // `last.base()` is the position just after that row.
    QWidget* before = last->fields.back();
    for (QLineEdit* field : row.fields) {
        setTabOrder(before, field);
        before = field;
    }
    rows_.insert(last.base(), std::move(row));
}

void ConditionsPanel::AddRepeatedRow(const ConditionKind& kind) {
    // The new row goes in the layout just after the last row of its kind, which is before that
    // kind's ＋ button, and takes the next number.
    std::size_t count = 0;
    int at = 0;
    for (const Row& row : rows_) {
        if (row.kind != &kind) continue;
        ++count;
        at = rowsLayout_->indexOf(row.line) + 1;
    }
    AddRow(at, kind, count + 1);
    OrderFocus();  // the new row's fields come where it stands
}

void ConditionsPanel::AddMoveButtons(QBoxLayout* line, const Row& row) {
    auto* toInclude = new QPushButton(QStringLiteral("胆"), row.line);
    toInclude->setObjectName(row.name + QStringLiteral("设为胆码"));
    toInclude->setToolTip(QStringLiteral("把这组号码加到胆码（都要出现），这一行不变"));
    auto* toExclude = new QPushButton(QStringLiteral("杀"), row.line);
    toExclude->setObjectName(row.name + QStringLiteral("设为杀号"));
    toExclude->setToolTip(QStringLiteral("把这组号码加到杀号（都不出现），这一行不变"));
    // The lambda keeps its own copy of the field pointers, since `row` may be moved into `rows_`
    // after this returns.
    const std::vector<QLineEdit*> fields = row.fields;
    for (auto [button, key] : {std::pair{toInclude, "include"}, std::pair{toExclude, "exclude"}}) {
        button->setFixedWidth(28);
        // The group's numbers are copied; the row stays, unless its count
        // (which would now contradict them) is to go too: the player says.
        connect(button, &QPushButton::clicked, this, [this, fields, key = key, name = row.name] {
            // The copy and the clearing below are two AsOneChange calls, so one undo takes back
            // the clearing and the next takes back the copy.
            AsOneChange([&] { CopyNumbers(fields[0], FieldOf(key)); });
            // Any field after the first that is not blank counts as a count; only then is the
            // player asked whether to clear the row.
            bool counted = false;
            for (std::size_t f = 1; f < fields.size(); ++f) counted = counted || !fields[f]->text().trimmed().isEmpty();
            const std::string into = std::string(key) == "include" ? "胆码" : "杀号";
            if (counted && AskToGoOn(name.toStdString() + "的号码已加到" + into,
                                     name.toStdString() + "还写着个数，和" + into + "放在一起可能一组也留不下。清空" +
                                         name.toStdString() + "这一行吗？")) {
                AsOneChange([&] {
                    for (QLineEdit* field : fields) field->clear();
                });
            }
        });
        line->addWidget(button);
    }
}

ConditionsPanel::ConditionsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("更多条件"), parent),
      lastDraw_(new QLineEdit(this)),
      lastDrawNote_(new QLabel(this)),
      status_(new QLabel(this)),
      cancel_(new QPushButton(QStringLiteral("取消"), this)) {
    // The tolerance line comes first, then the scrolled rows, then the status line, and OrderFocus
    // follows this order.
    setObjectName(QStringLiteral("更多条件"));
    auto* outer = new QVBoxLayout(this);
    // 容错, above the conditions it forgives.
    auto* toleranceLine = new QHBoxLayout;
    auto* toleranceLabel = new QLabel(QStringLiteral("容错"), this);
    tolerance_ = new QSpinBox(this);
    tolerance_->setObjectName(QStringLiteral("容错框"));
    tolerance_->setAccessibleName(QStringLiteral("容错"));
    // Tolerance runs from 0 to 99.
    tolerance_->setRange(0, 99);
    tolerance_->setToolTip(QStringLiteral("容错：一组最多可以有几个条件不符合（每个号码组算一个）；"
                                          "勾了“必”的条件一个也不放过"));
    toleranceLabel->setBuddy(tolerance_);
    connect(tolerance_, &QSpinBox::valueChanged, this, &ConditionsPanel::Changed);
    toleranceLine->addWidget(toleranceLabel);
    toleranceLine->addWidget(tolerance_);
    auto* mustNote = new QLabel(QStringLiteral("右边打勾的条件为“必须”，容错不放过"), this);
    mustNote->setStyleSheet(QStringLiteral("color: #666;"));
    toleranceLine->addWidget(mustNote, 1);
    auto* clear = new QPushButton(QStringLiteral("清空条件"), this);
    clear->setObjectName(QStringLiteral("清空条件按钮"));
    clear->setToolTip(QStringLiteral("清空每个条件和容错（上期开奖不动）；撤销可以找回"));
    connect(clear, &QPushButton::clicked, this, &ConditionsPanel::ClearConditions);
    undoButton_ = new QPushButton(QStringLiteral("撤销"), this);
    undoButton_->setObjectName(QStringLiteral("撤销按钮"));
    undoButton_->setToolTip(QStringLiteral("撤销对条件的上一次改动（Ctrl+Z）"));
    undoButton_->setEnabled(false);
    connect(undoButton_, &QPushButton::clicked, this, &ConditionsPanel::UndoLastChange);
    // Ctrl+Z anywhere in the window; a field being typed in undoes its own typing first.
    auto* undo = new QShortcut(QKeySequence::Undo, this, this, [this] { UndoLastChange(); }, Qt::WindowShortcut);
    undo->setObjectName(QStringLiteral("撤销快捷键"));
    outer->addLayout(toleranceLine);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("条件滚动区"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the fields in it, never to the area itself
    auto* rowsArea = new QWidget(scroll);
    rowsLayout_ = new QVBoxLayout(rowsArea);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(4);
    for (const ConditionKind* kind : ConditionKinds()) {
        // A repeated kind starts with four rows, numbered 1 to 4, and any other kind with one.
        const std::size_t rows = kind->repeated ? 4 : 1;
        for (std::size_t number = 1; number <= rows; ++number) AddRow(rowsLayout_->count(), *kind, number);
        if (kind->repeated) {
            // The ＋ button sits after the kind's rows and is indented by the label width, so it
            // lines up under the fields.
            auto* more = new QPushButton(QStringLiteral("＋ ") + Q(kind->label), rowsArea);
            more->setObjectName(Q(kind->label) + QStringLiteral("添加按钮"));
            more->setToolTip(QStringLiteral("再加一行") + Q(kind->label));
            connect(more, &QPushButton::clicked, this, [this, kind] { AddRepeatedRow(*kind); });
            auto* moreLine = new QHBoxLayout;
            moreLine->addSpacing(RowLabelWidth(more));
            moreLine->addWidget(more);
            moreLine->addStretch(1);
            rowsLayout_->addLayout(moreLine);
        }
    }
    // The last draw that 重号 and 邻号 compare with.
    auto* lastLine = new QHBoxLayout;
    auto* lastLabel = new QLabel(QStringLiteral("上期开奖"), rowsArea);
    lastLabel->setFixedWidth(RowLabelWidth(lastLabel));
    lastDraw_->setParent(rowsArea);
    lastDraw_->setObjectName(QStringLiteral("上期开奖编辑框"));
    lastDraw_->setAccessibleName(QStringLiteral("上期开奖"));
    lastDraw_->setPlaceholderText(QStringLiteral("空着用开奖历史的最新一期"));
    lastDraw_->setToolTip(QStringLiteral("重号、邻号与这一期比较。例：3,8,15,22,31"));
    lastDraw_->setClearButtonEnabled(true);
    lastDraw_->installEventFilter(this);  // a set the quick sets may fill too
    connect(lastDraw_, &QLineEdit::textChanged, this, &ConditionsPanel::Changed);
    lastDrawNote_->setParent(rowsArea);
    lastDrawNote_->setObjectName(QStringLiteral("上期开奖说明"));
    lastDrawNote_->setStyleSheet(QStringLiteral("color: #666;"));
    lastLine->addWidget(lastLabel);
    lastLine->addWidget(lastDraw_, 1);
    rowsLayout_->addLayout(lastLine);
    rowsLayout_->addWidget(lastDrawNote_);
    // Quick sets from the draw history, into the set field last in focus.
    auto* quickLine = new QHBoxLayout;
    quickLine->addWidget(new QLabel(QStringLiteral("历史"), rowsArea));
    const QString names[3] = {QStringLiteral("上期号码"), QStringLiteral("热号"), QStringLiteral("冷号")};
    const QString tips[3] = {QStringLiteral("填入上一期开出的号码"),
                             QStringLiteral("填入开得最多的号码"),
                             QStringLiteral("填入遗漏最久的号码")};
    // The quick buttons stay disabled until SetQuickSets gives them a set that is not empty.
    for (std::size_t k = 0; k < quick_.size(); ++k) {
        quick_[k] = new QPushButton(names[k], rowsArea);
        quick_[k]->setObjectName(names[k] + QStringLiteral("按钮"));
        quick_[k]->setToolTip(tips[k] + QStringLiteral("（填到最后用鼠标或键盘进入的号码框：胆码、杀号、号码组、上期开奖等）"));
        quick_[k]->setEnabled(false);
        connect(quick_[k], &QPushButton::clicked, this, [this, k] {
            QStringList numbers;
            for (const std::int32_t v : quickSets_[k]) numbers << QString::number(v);
            // The fill replaces the target's text and is one undo step.
            AsOneChange([&] { quickTarget_->setText(numbers.join(',')); });
        });
        quickLine->addWidget(quick_[k]);
    }
    rowsLayout_->addLayout(quickLine);
    rowsLayout_->addStretch(1);
    scroll->setWidget(rowsArea);
    outer->addWidget(scroll, 1);
    // At first the quick sets fill the first repeated set (号码组1).
    for (const Row& row : rows_) {
        if (quickTarget_ == nullptr && row.kind->repeated && row.kind->fields[0].isSet)
            quickTarget_ = row.fields[0];
    }
    if (quickTarget_ == nullptr) quickTarget_ = rows_.front().fields[0];
    status_->setObjectName(QStringLiteral("条件计数"));
    status_->setWordWrap(true);
    cancel_->setObjectName(QStringLiteral("条件取消按钮"));
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &ConditionsPanel::CancelClicked);
    auto* statusLine = new QHBoxLayout;
    statusLine->addWidget(status_, 1);
    statusLine->addWidget(cancel_);
    statusLine->addWidget(clear);
    statusLine->addWidget(undoButton_);
    outer->addLayout(statusLine);
    OrderFocus();
    // The baseline is taken, and KeepForUndo connected, only after every widget exists, so
    // building the panel records nothing to undo.
    shown_ = Current();
    connect(this, &ConditionsPanel::Changed, this, &ConditionsPanel::KeepForUndo);
}

ConditionsPanel::Setting ConditionsPanel::Current() const { return {Texts(), Tolerance(), LastDrawText()}; }

void ConditionsPanel::KeepForUndo() {
    // Changes inside AsOneChange or Restore are left to those methods.
    if (oneChange_ > 0) return;
    Setting now = Current();
    if (now == shown_) return;
    // The one field that changed, numbered across the rows, 容错 and 上期开奖; -1 for several.
    int field = -1, number = 0, differing = 0;
    // Numbers every input in turn: each row's fields, then its 必须 box, then 容错, then 上期开奖. With
    // two rows of two fields, the second row's first field is 3. `field` ends as the number of the
    // last input that differs.
    const auto compare = [&](bool same) {
        if (!same) {
            ++differing;
            field = number;
        }
        ++number;
    };
    for (std::size_t t = 0; t < now.texts.size(); ++t) {
        // When the row count or a row's field count has changed, every input of that row counts as
        // differing.
        const bool known = t < shown_.texts.size() && shown_.texts[t].fields.size() == now.texts[t].fields.size();
        for (std::size_t f = 0; f < now.texts[t].fields.size(); ++f)
            compare(known && shown_.texts[t].fields[f] == now.texts[t].fields[f]);
        compare(known && shown_.texts[t].must == now.texts[t].must);
    }
    compare(now.tolerance == shown_.tolerance);
    compare(now.lastDraw == shown_.lastDraw);
    // Typing more into the same single field as the last change only updates `shown_`, so a run of
    // keystrokes is one undo step. Any other change keeps the previous setting.
    if (differing != 1) field = -1;
    if (field < 0 || field != changedField_) {
        undo_.push_back(shown_);
        // At most 100 settings are kept; the oldest is dropped first.
        if (undo_.size() > 100) undo_.erase(undo_.begin());
    }
    changedField_ = field;
    shown_ = std::move(now);
    undoButton_->setEnabled(!undo_.empty());
}

// Calls may nest: only the outermost compares with the setting before it and records one undo
// step, and only if something changed.
void ConditionsPanel::AsOneChange(const std::function<void()>& change) {
    const Setting before = shown_;
    ++oneChange_;
    change();
    if (--oneChange_ > 0) return;
    Setting now = Current();
    if (now == before) return;
    undo_.push_back(before);
    shown_ = std::move(now);
    // Resetting the last field means the next typing starts a new undo step.
    changedField_ = -1;
    undoButton_->setEnabled(true);
}

void ConditionsPanel::Restore(const Setting& setting) {
    // Raising `oneChange_` stops these setters from recording. SetTexts nests an AsOneChange,
    // which returns early because the count is still raised.
    ++oneChange_;
    SetTexts(setting.texts);
    SetTolerance(setting.tolerance);
    SetLastDrawText(setting.lastDraw);
    --oneChange_;
    // Rows are only ever added, so extra rows from later changes stay, cleared. The baseline is
    // read back from the widgets instead of copied from `setting`.
    shown_ = Current();
    changedField_ = -1;
}

void ConditionsPanel::ClearConditions() {
    AsOneChange([this] {
        // Empty texts clear every row, including the 必须 boxes; 上期开奖 is not touched.
        ConditionTexts none;
        SetTexts(none);
        SetTolerance(0);
    });
}

bool ConditionsPanel::UndoLastChange() {
    if (undo_.empty()) return false;
    // Moved out before the pop, since pop_back destroys the element.
    const Setting back = std::move(undo_.back());
    undo_.pop_back();
    Restore(back);
    undoButton_->setEnabled(!undo_.empty());
    return true;
}

QLabel* ConditionsPanel::AddNote(QBoxLayout* line, const QString& row) {
    auto* note = new QLabel(line->parentWidget());
    note->setObjectName(row + QStringLiteral("历史"));
    note->setStyleSheet(QStringLiteral("color: #666;"));
    note->setToolTip(QStringLiteral("只用这一个条件时，开奖历史里有几期会留下"));  // as ShowRowLift says it
    // Fixed to the width of "000/0000", so a changing count does not move the row's other widgets.
    note->setFixedWidth(note->fontMetrics().horizontalAdvance(QStringLiteral("000/0000")));
    line->addWidget(note);
    // Notes are found by row name for ShowRowNote and ShowRowLift.
    notes_[row] = note;
    return note;
}

namespace {

void Mark(QLineEdit* field, bool faulty) {
    // The "faulty" property records the current mark, so the style sheet is set only when the mark
    // changes.
    if (field->property("faulty").toBool() == faulty) return;
    field->setProperty("faulty", faulty);
    field->setStyleSheet(faulty ? QStringLiteral("QLineEdit { border: 1px solid #c62828; }") : QString());
}

bool Names(const QString& message, const QString& name) {
    // The name must be followed by a full-width colon or a space, so "号码组10：…" does not mark 号码组1.
    return message.startsWith(name + QStringLiteral("：")) || message.startsWith(name + QStringLiteral(" "));
}

}  // namespace

void ConditionsPanel::MarkFaulty(const QString& message) {
    // Counts the rows of each kind in order, so each row is matched under the numbered name
    // MessageName gives it.
    std::map<const ConditionKind*, std::size_t> numbers;
    for (const Row& row : rows_) {
        const QString name = QString::fromStdString(MessageName(*row.kind, ++numbers[row.kind]));
        for (QLineEdit* field : row.fields) Mark(field, !message.isEmpty() && Names(message, name));
    }
    Mark(lastDraw_, !message.isEmpty() && Names(message, QStringLiteral("上期开奖")));
}

QString ConditionsPanel::LastDrawText() const { return lastDraw_->text(); }
int ConditionsPanel::Tolerance() const { return tolerance_->value(); }
void ConditionsPanel::ShowLastDrawNote(const QString& note) { lastDrawNote_->setText(note); }

QLineEdit* ConditionsPanel::FieldOf(std::string_view key) const {
    // Returns the first field of the first row whose kind has this key, or nullptr when there is
    // none.
    for (const Row& row : rows_)
        if (row.kind->key == key) return row.fields[0];
    return nullptr;
}

ConditionText ConditionsPanel::TextOf(const Row& row) const {
    ConditionText text{std::string(row.kind->key), {}};
    for (const QLineEdit* field : row.fields) text.fields.push_back(field->text().toStdString());
    text.must = row.must->isChecked();
    return text;
}

std::vector<std::pair<QString, ConditionTexts>> ConditionsPanel::SingleConditions() const {
    std::vector<std::pair<QString, ConditionTexts>> singles;
    for (const Row& row : rows_) {
        // A repeated kind's row keeps its number: the rows of its kind before it stand empty.
        ConditionTexts texts;
        // Example: for 号码组3 the list holds two empty texts of its kind and then its own, so it is
        // read as the third group.
        for (const Row& before : rows_) {
            if (&before == &row) break;
            if (before.kind == row.kind) texts.push_back({std::string(row.kind->key), {}});
        }
        texts.push_back(TextOf(row));
        singles.emplace_back(row.name, std::move(texts));
    }
    return singles;
}

void ConditionsPanel::ShowRowNote(const QString& row, const QString& note) {
    const auto found = notes_.find(row);
    // A row name with no note is ignored.
    if (found != notes_.end()) found->second->setText(note);
}

void ConditionsPanel::ShowRowLift(const QString& row, const QString& lift) {
    const auto found = notes_.find(row);
    if (found == notes_.end()) return;
    const QString base = QStringLiteral("只用这一个条件时，开奖历史里有几期会留下");
    // With no lift, the tooltip goes back to the plain explanation.
    found->second->setToolTip(lift.isEmpty() ? base : base + QStringLiteral("\n提升（对前四步留下的组合和开奖）：") + lift);
}

void ConditionsPanel::SetQuickSets(const std::vector<std::int32_t>& last,
                                   const std::vector<std::int32_t>& hot,
                                   const std::vector<std::int32_t>& cold, const QString& basis) {
    quickSets_ = {last, hot, cold};
    // Each button is enabled only while its set is not empty. The tooltips give the basis and how
    // many numbers each set holds.
    for (std::size_t k = 0; k < quick_.size(); ++k) quick_[k]->setEnabled(!quickSets_[k].empty());
    const QString into = QStringLiteral("（填到最后用鼠标或键盘进入的号码框：胆码、杀号、号码组、上期开奖等）");
    quick_[0]->setToolTip(QStringLiteral("填入上一期开出的号码") + into);
    quick_[1]->setToolTip(QStringLiteral("填入%1开得最多的 %2 个号码；次数一样时取小号").arg(basis).arg(hot.size()) + into);
    quick_[2]->setToolTip(QStringLiteral("填入%1遗漏最久的 %2 个号码；遗漏一样时取小号").arg(basis).arg(cold.size()) + into);
}

bool ConditionsPanel::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only on set line edits and on `lastDraw_`, so `watched` is always a
    // QLineEdit. The event is still passed on, not consumed.
    if (event->type() == QEvent::FocusIn) quickTarget_ = static_cast<QLineEdit*>(watched);
    return QGroupBox::eventFilter(watched, event);
}

QWidget* ConditionsPanel::FirstField() const { return tolerance_; }
QWidget* ConditionsPanel::LastField() const { return undoButton_; }

namespace {

// The widgets Tab reaches in a layout, in the layout's order (into rows and
// the scrolled area).
void CollectFocusable(const QLayout* layout, std::vector<QWidget*>& widgets) {
    // A nested layout is walked in place. A scroll area is skipped itself and its content's layout
    // is walked. A widget that takes Tab is listed without looking inside it, and any other widget
    // with a layout is walked.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (const QLayout* inner = item->layout()) {
            CollectFocusable(inner, widgets);
        } else if (QWidget* widget = item->widget()) {
            if (auto* area = qobject_cast<QScrollArea*>(widget)) {
                if (area->widget() != nullptr && area->widget()->layout() != nullptr)
                    CollectFocusable(area->widget()->layout(), widgets);
            } else if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
                widgets.push_back(widget);
            } else if (widget->layout() != nullptr) {
                CollectFocusable(widget->layout(), widgets);
            }
        }
    }
}

}  // namespace

void ConditionsPanel::OrderFocus() {
    std::vector<QWidget*> widgets;
    CollectFocusable(layout(), widgets);
    // Chains each widget after the one before it, which fixes the whole panel's Tab order from top
    // to bottom.
    for (std::size_t i = 1; i < widgets.size(); ++i) setTabOrder(widgets[i - 1], widgets[i]);
}

void ConditionsPanel::SetTexts(const ConditionTexts& texts) {
    AsOneChange([&] { SetEveryRow(texts); });
}

void ConditionsPanel::SetEveryRow(const ConditionTexts& texts) {
    // A repeated kind gets the rows its texts need.
    for (const ConditionKind* kind : ConditionKinds()) {
        if (!kind->repeated) continue;
        // Rows are added until there are as many as the texts of the kind; surplus rows stay and
        // are cleared below.
        const auto wanted = std::count_if(texts.begin(), texts.end(),
                                          [kind](const ConditionText& t) { return t.key == kind->key; });
        while (std::count_if(rows_.begin(), rows_.end(), [kind](const Row& r) { return r.kind == kind; }) < wanted)
            AddRepeatedRow(*kind);
    }
    // Every row is set: the nth row of a kind to the nth text of the kind, or cleared.
    std::map<const ConditionKind*, std::size_t> placed;
    for (Row& row : rows_) {
        // Rows are matched to texts by their position within their kind. A kind that is not
        // repeated has only one row, so only its first text is used.
        const std::size_t nth = placed[row.kind]++;
        const ConditionText* text = nullptr;
        std::size_t seen = 0;
        for (const ConditionText& t : texts)
            if (t.key == row.kind->key && seen++ == nth) text = &t;
        for (std::size_t f = 0; f < row.fields.size(); ++f) {
            // Extra field texts are ignored, and fields with no text are cleared.
            const bool given = text != nullptr && f < text->fields.size();
            row.fields[f]->setText(given ? QString::fromStdString(text->fields[f]) : QString());
        }
        row.must->setChecked(text != nullptr && text->must);
    }
}

void ConditionsPanel::SetTolerance(int tolerance) { tolerance_->setValue(tolerance); }
void ConditionsPanel::SetLastDrawText(const QString& text) { lastDraw_->setText(text); }

ConditionTexts ConditionsPanel::Texts() const {
    ConditionTexts texts;
    // One text per row in row order, empty rows included, which is the shape SetEveryRow reads
    // back.
    for (const Row& row : rows_) texts.push_back(TextOf(row));
    return texts;
}

void ConditionsPanel::ShowStatus(const QString& text, bool fault) {
    status_->setText(text);
    // A fault is shown in red, and anything else in the default colour.
    status_->setStyleSheet(fault ? QStringLiteral("color: #c62828;") : QString());
}

void ConditionsPanel::ShowCancel(bool shown) { cancel_->setVisible(shown); }

}  // namespace xuanhao
