/*
 * Drives the 旋转矩阵 panel. The base choice and the 中, 保 and 努力 boxes become a guarantee and
 * CoverOptions, and the work runs through the JobStrip, whose BusyChanged signal switches the
 * inputs off and back on. SetSurvivors and SetGameDraw store the record and the draw size, then
 * FitMatch and FitGuarantee bound 中 and 保 from the survivors' line size. Compute validates the
 * choice and starts from nothing, while ContinueOptimizing starts from the rows of the last wheel.
 * A check of a player's lines reads the text on the work's thread and keeps the rows it misses up
 * to a cap. Results reach the window through WheelReady and MissedRowsReady.
 */
#include "app/wheel_panel.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <sstream>

#include "app/grouped_text.h"
#include "app/job_strip.h"
#include "app/remembered.h"
#include "convert/message_box.h"
#include "input/input_limits.h"
#include "run/candidates.h"
#include "wheel_library/design_library.h"

namespace xuanhao {

namespace {

// Cap on the missed rows a check keeps for the table. CheckLinesFrom's callback stops appending
// once keptRows holds this many rows of p numbers each.
constexpr std::uint64_t kMostMissedShown = 1000000;

}  // namespace

WheelPanel::WheelPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("旋转矩阵"), parent),
      base_(new QComboBox(this)),
      match_(new QSpinBox(this)),
      guarantee_(new QSpinBox(this)),
      effort_(new QSpinBox(this)),
      compute_(new QPushButton(QStringLiteral("计算"), this)),
      continue_(new QPushButton(QStringLiteral("继续优化"), this)),
      check_(new QPushButton(QStringLiteral("检查…"), this)),
      showAll_(new QPushButton(QStringLiteral("显示全部"), this)),
      strip_(new JobStrip(QStringLiteral("旋转矩阵"), this)) {
    setObjectName(QStringLiteral("旋转矩阵"));
    base_->setObjectName(QStringLiteral("覆盖范围"));
    // Item 0 is the survivors and item 1 every combination. ChosenBase reads the index, so this
    // order must match it.
    base_->addItem(QStringLiteral("结果"));
    base_->addItem(QStringLiteral("全部组合"));
    base_->setToolTip(QStringLiteral(
        "结果：覆盖经更多条件缩小后的结果；每组结果就是一整期开奖，所以中几固定为每注的号码数\n"
        "全部组合：覆盖所选号码的全部组合（普通的旋转矩阵），可以选中几保几"));
    base_->setAccessibleName(QStringLiteral("覆盖"));
    match_->setObjectName(QStringLiteral("中号数"));
    match_->setPrefix(QStringLiteral("中 "));
    // 1..1 is only a starting range. FitMatch sets the real upper bound once survivors or the
    // game's draw size are known.
    match_->setRange(1, 1);
    match_->setToolTip(QStringLiteral(
        "中 p 保 t：开出的号码里只要有 p 个在所选号码里，就至少有一注与它有 t 个相同。\n"
        "例：中 5 保 4。p 越小，要的注越多。只用于全部组合。\n"
        "游戏每期开的号码多于每注（如快乐8开 20 个）时，p 可以大于每注的号码数，最多到所选号码的个数。"));
    match_->setAccessibleName(QStringLiteral("中"));
    // The event filter turns Enter in this box into Compute.
    match_->installEventFilter(this);
    // Hidden while the base is 结果. The base's index change shows it for 全部组合.
    match_->setVisible(false);
    // A new 中 moves the top of 保, which over every combination may not exceed it.
    connect(match_, &QSpinBox::valueChanged, this, &WheelPanel::FitGuarantee);
    // Switching base shows or hides 中 and refits 保, whose bound depends on the base.
    connect(base_, &QComboBox::currentIndexChanged, this, [this] {
        match_->setVisible(ChosenBase() == WheelBase::kAllCombinations);
        FitGuarantee();
    });
    guarantee_->setObjectName(QStringLiteral("保号数"));
    guarantee_->setPrefix(QStringLiteral("保 "));
    guarantee_->setRange(1, 1);
    guarantee_->setToolTip(QStringLiteral(
        "中 k 保 t：开奖号码若在所覆盖的组里，至少有一注与它有 t 个号码相同。\n"
        "例：中 7 保 6，开出的 7 个号码在结果里，就至少有一注中 6 个。按回车即计算。"));
    guarantee_->setAccessibleName(QStringLiteral("保"));
    guarantee_->installEventFilter(this);
    effort_->setObjectName(QStringLiteral("努力程度"));
    effort_->setPrefix(QStringLiteral("努力 "));
    effort_->setRange(kLeastEffort, kMostEffort);
    effort_->setValue(kDefaultEffort);
    effort_->setToolTip(QStringLiteral(
        "越大找到的注数越少，每加 1 用时约加倍；同样的号码和努力总得到同样的注"));
    effort_->setAccessibleName(QStringLiteral("努力"));
    compute_->setObjectName(QStringLiteral("旋转矩阵按钮"));
    continue_->setObjectName(QStringLiteral("继续优化按钮"));
    continue_->setToolTip(QStringLiteral("从表格里的这些注接着找，努力加 1"));
    check_->setObjectName(QStringLiteral("检查按钮"));
    check_->setToolTip(QStringLiteral("检查自己的注（每行一注，号码以逗号或空格分隔）能覆盖多少组"));
    showAll_->setObjectName(QStringLiteral("显示全部按钮"));

    // Row 0 holds the base, 中 beside 保, and 努力 over two columns. Row 1 holds the four buttons, and
    // row 2 the job strip across all four columns.
    auto* grid = new QGridLayout(this);
    auto* guaranteeRow = new QHBoxLayout;  // 中 (over every combination) beside 保
    guaranteeRow->setContentsMargins(0, 0, 0, 0);
    guaranteeRow->addWidget(match_);
    guaranteeRow->addWidget(guarantee_);
    grid->addWidget(base_, 0, 0);
    grid->addLayout(guaranteeRow, 0, 1);
    grid->addWidget(effort_, 0, 2, 1, 2);
    grid->addWidget(compute_, 1, 0);
    grid->addWidget(continue_, 1, 1);
    grid->addWidget(check_, 1, 2);
    grid->addWidget(showAll_, 1, 3);
    grid->addWidget(strip_, 2, 0, 1, 4);
    // Both stay off until a wheel or a check is shown. SetWheelShown turns them on.
    continue_->setEnabled(false);
    showAll_->setEnabled(false);

    connect(compute_, &QPushButton::clicked, this, &WheelPanel::Compute);
    connect(continue_, &QPushButton::clicked, this, &WheelPanel::ContinueOptimizing);
    connect(check_, &QPushButton::clicked, this, &WheelPanel::AskForLinesFile);
    connect(showAll_, &QPushButton::clicked, this, &WheelPanel::ShowAllClicked);
    // The strip's busy state becomes the enabled state of the inputs through SetBusy.
    connect(strip_, &JobStrip::BusyChanged, this, &WheelPanel::SetBusy);
}

bool WheelPanel::Busy() const { return strip_->Busy(); }
QWidget* WheelPanel::FirstField() const { return base_; }
QLabel* WheelPanel::Status() const { return strip_->Text(); }
void WheelPanel::SetProgressInterval(int milliseconds) { strip_->SetProgressInterval(milliseconds); }

void WheelPanel::SetSurvivors(std::shared_ptr<const RunRecord> survivors) {
    // Work over every combination of the same numbers does not depend on the
    // survivors: it goes on, and its wheel still holds. Anything else is of
    // the survivors before, and stops or is cleared.
    const bool sameNumbers = survivors_ && survivors && survivors_->texts == survivors->texts &&
                             survivors_->lineSize == survivors->lineSize;
    // sameNumbers needs both the old and the new record present, with equal texts and line size.
    // Any null record counts as different numbers.
    const bool goesOn = sameNumbers && workBase_ == WheelBase::kAllCombinations;
    // Work over the survivors, or over different numbers, is cancelled with a note in the status
    // line.
    if (Busy() && !goesOn) {
        strip_->CancelWorkSaying(QStringLiteral("结果已改变，已停止计算"));
    } else if (!Busy() && !(sameNumbers && wheelBase_ == WheelBase::kAllCombinations)) {
        strip_->Say(QString());
        shownWheel_.reset();
    }
    // Without survivors the group size falls back to 1.
    const std::int32_t groupSize = survivors ? survivors->lineSize : 1;
    // newSize is also true for the first record ever set, so 中 and 保 get their starting values
    // then.
    const bool newSize = !survivors_ || survivors_->lineSize != groupSize;
    survivors_ = std::move(survivors);
    // Must follow the assignment, since FitMatch reads the new record's line size and candidates.
    FitMatch();
    if (newSize) {
        // For a line of 7, 中 starts at 7 and 保 at 6. max keeps both at 1 or more for lines of 0 or
        // 1, and the ranges FitMatch just set clamp the values.
        match_->setValue(std::max(1, groupSize));  // 中 k at first, as over the survivors
        guarantee_->setValue(std::max(1, groupSize - 1));  // 中 k 保 k-1 at first
    }
    // A new record means the table holds survivors, not a wheel, so 显示全部 and 继续优化 go off.
    SetWheelShown(false);
}

void WheelPanel::FitMatch() {
    // 中 p reaches past a line where the game draws more (快乐8), up to the numbers chosen.
    const std::int32_t line = std::max(1, survivors_ ? survivors_->lineSize : 1);
    // numbers stays 0 unless there are survivors and the game draws more than a line. Only then
    // does MostMatchOffered get the candidate count.
    std::size_t numbers = 0;
    if (survivors_ && gameDraw_ > line) {
        // The candidates are parsed again from the record's texts. A failed parse leaves the count
        // at 0.
        const auto candidates = RunCandidates(survivors_->texts, survivors_->lineSize);
        numbers = candidates ? candidates->size() : 0;
    }
    match_->setRange(1, MostMatchOffered(numbers, line, gameDraw_));
    // 保 is refit afterwards, since its bound reads 中's value, which setRange may just have
    // clamped.
    FitGuarantee();
}

void WheelPanel::FitGuarantee() {
    // No line holds more than its own numbers, nor a draw of p more than p.
    const std::int32_t line = std::max(1, survivors_ ? survivors_->lineSize : 1);
    // Over the survivors the bound is the line size. Over every combination it is the lesser of 中
    // and the line: 中 5 with lines of 7 lets 保 reach 5, and 中 9 with lines of 7 lets it reach 7.
    guarantee_->setRange(1, ChosenBase() == WheelBase::kAllCombinations ? std::min(match_->value(), line) : line);
}

void WheelPanel::StopForClosing() {
    if (Busy()) strip_->CancelWorkSaying(QStringLiteral("窗口已关闭，已停止"));
}

void WheelPanel::SetWheelShown(bool shown) {
    wheelShown_ = shown;
    showAll_->setEnabled(shown && !Busy());
    // 继续优化 also needs the rows of a computed wheel. After a check shownWheel_ is empty, so only
    // 显示全部 comes on.
    continue_->setEnabled(shown && shownWheel_ != nullptr && !Busy());
}

WheelBase WheelPanel::ChosenBase() const {
    return base_->currentIndex() == 1 ? WheelBase::kAllCombinations : WheelBase::kSurvivors;
}

WheelGuarantee WheelPanel::Chosen() const {
    // Over the survivors the match is passed as 0 and the 中 box is ignored, even if its value was
    // set earlier.
    return {ChosenBase() == WheelBase::kAllCombinations ? match_->value() : 0, guarantee_->value()};
}

void WheelPanel::SetGameDraw(std::int32_t drawSize) {
    gameDraw_ = drawSize;
    FitMatch();
}

void WheelPanel::Compute() {
    // Quietly does nothing while work runs or without survivors. The Enter path through
    // eventFilter can call it in either state.
    if (Busy() || !survivors_) return;
    // An unfit guarantee is reported in the status line and in a message box, and no work starts.
    if (Result<void> fits = CheckWheel(*survivors_, ChosenBase(), Chosen()); !fits) {
        strip_->Say(QString::fromStdString(fits.Message()), true);
        ShowMessage(fits.Message(), 0, std::string("旋转矩阵"));
        return;
    }
    // An empty start makes the search begin from scratch.
    StartWheel({});
}

void WheelPanel::ContinueOptimizing() {
    if (Busy() || !survivors_ || !shownWheel_) return;
    // Effort goes up by one, but not past kMostEffort. The search then starts from the rows of the
    // wheel shown.
    effort_->setValue(std::min(effort_->value() + 1, kMostEffort));
    StartWheel(shownWheel_->keptRows);
}

void WheelPanel::StartWheel(std::vector<std::int32_t> start) {
    // The record pointer is copied into both lambdas, so a later SetSurvivors does not change what
    // this work covers.
    const auto record = survivors_;
    const WheelBase base = ChosenBase();
    // Set before the work starts, so that SetSurvivors can tell whether to let it go on.
    workBase_ = base;
    CoverOptions options;
    options.guarantee = guarantee_->value();
    options.match = Chosen().match;
    options.effort = effort_->value();
    options.library = ShippedWheelLookup();
    options.start = std::move(start);
    // The wheel and the timer are shared by the two lambdas. The work writes the wheel, and the
    // second lambda reads it and the elapsed time.
    auto wheel = std::make_shared<Wheel>();
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    strip_->Run(
        QStringLiteral("正在计算旋转矩阵"), QStringLiteral("目前 %1 注"),
        [record, base, options, wheel](const ProgressCheck& progress) -> Outcome<void> {
            CoverOptions withProgress = options;
            withProgress.progress = progress;
            Outcome<Wheel> computed = WheelOver(*record, base, withProgress);
            // A cancelled computation returns Cancelled, and any other error returns Failure with
            // the computation's message.
            if (computed.WasCancelled()) return Cancelled{};
            if (!computed) return Failure{computed.Message()};
            *wheel = std::move(*computed);
            return {};
        },
        [this, record, base, options, wheel, timer] {
            const std::uint64_t lines = wheel->LineCount(record->lineSize);
            auto shown = std::make_shared<RunRecord>();
            shown->texts = record->texts;
            shown->lineSize = record->lineSize;
            shown->foundCount = lines;
            shown->keptRows = wheel->lines;
            // Kept so that 继续优化 can restart from these rows.
            shownWheel_ = shown;
            wheelBase_ = base;
            // p is the match the wheel actually covers, taken from MatchOver rather than read from
            // the 中 box.
            const std::int32_t p = MatchOver(*record, base, {options.match, options.guarantee});
            const std::optional<std::uint64_t> rows = BaseRows(*record, base, p);
            // %8 sits early in the text but is filled last. Each .arg fills the lowest-numbered
            // placeholder left, and the three-argument call fills %4 to %6, so %7 gets the seconds
            // and %8 the library remark. A run of 2345 ms shows as 2.3 seconds.
            const QString note =
                QStringLiteral("覆盖：%1 注（中 %2 保 %3%8），下界 %4，共 %5 组%6，用时 %7 秒")
                    .arg(Grouped(lines))
                    .arg(p)
                    .arg(options.guarantee)
                    .arg(Grouped(wheel->lowerBound), Grouped(rows.value_or(0)),
                         base == WheelBase::kAllCombinations ? QStringLiteral("（全部组合）")
                                                             : QString())
                    .arg(static_cast<double>(timer->elapsed()) / 1000, 0, 'f', 1)
                    .arg(wheel->fromLibrary ? QStringLiteral("，取自旋转矩阵库") : QString());
            strip_->Say(note);
            emit WheelReady(shown, note, QStringLiteral("结果 — 旋转矩阵 %1 注").arg(Grouped(lines)));
            SetWheelShown(true);
        },
        QStringLiteral("旋转矩阵"), QStringLiteral("已取消，表格未变"));
}

void WheelPanel::AskForLinesFile() {
    if (Busy() || !survivors_) return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("检查自己的注"), LastFolder(QStringLiteral("检查")),
        QStringLiteral("文本文件 (*.txt *.csv);;所有文件 (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    // Remembers the folder under the 检查 key for the next dialog.
    RememberFolder(QStringLiteral("检查"), path);
    // Read on the work's thread, within the limit of a file of lines.
    CheckLinesFrom(
        [file = QFile::encodeName(path).toStdString()](const ProgressCheck& progress) {
            // ReadBounded takes a stream besides the file, and an empty one is given here. The
            // file is read within kMostLinesBytes and can be stopped through progress.
            std::istringstream noInput;
            ReadBounds bounds;
            bounds.mostBytes = kMostLinesBytes;
            return ReadBounded(file, noInput, bounds, progress);
        },
        QFileInfo(path).fileName());
}

void WheelPanel::CheckLines(const QString& text, const QString& name) {
    // Text already in hand is converted to UTF-8 once and returned whatever the progress check
    // says.
    CheckLinesFrom([bytes = text.toStdString()](const ProgressCheck&) { return Outcome<std::string>(bytes); }, name);
}

void WheelPanel::CheckLinesFrom(const std::function<Outcome<std::string>(const ProgressCheck&)>& read,
                                const QString& name) {
    if (Busy() || !survivors_) return;
    const auto record = survivors_;
    const WheelBase base = ChosenBase();
    // As in StartWheel, this lets SetSurvivors tell whether this check may go on.
    workBase_ = base;
    const WheelGuarantee guarantee = Chosen();
    const std::int32_t t = guarantee.t;
    // p is worked out on the window's thread before the work begins, and it sizes the rows of
    // missed.
    const std::int32_t p = MatchOver(*record, base, guarantee);
    const std::string source = name.toStdString();
    auto checked = std::make_shared<LinesChecked>();
    auto outside = std::make_shared<std::string>();
    auto missed = std::make_shared<RunRecord>();
    missed->texts = record->texts;
    missed->lineSize = p;  // over every combination with 中 p, the draws missed hold p numbers
    strip_->Run(
        QStringLiteral("正在检查"), QStringLiteral("已查 %1 组"),
        [record, base, guarantee, read, source, checked, outside, missed](const ProgressCheck& progress) -> Outcome<void> {
            const Outcome<std::string> text = read(progress);
            if (text.WasCancelled()) return Cancelled{};
            if (!text) return Failure{text.Message()};
            Outcome<std::vector<std::int32_t>> lines =
                ParseLines(*text, record->lineSize, source, [&progress] { return progress(0, 0); });
            if (lines.WasCancelled()) return Cancelled{};
            if (!lines) return Failure{lines.Message()};
            const auto size = static_cast<std::size_t>(missed->lineSize);
            Outcome<LinesChecked> result = xuanhao::CheckLines(
                *record, base, guarantee, *lines, progress, [&](std::span<const std::int32_t> rows) {
                    // room is how many numbers keptRows can still take before it holds
                    // kMostMissedShown rows. With p 5 the cap is 5,000,000 numbers, and each batch
                    // is cut to what fits.
                    const std::size_t room = kMostMissedShown * size - missed->keptRows.size();
                    missed->keptRows.insert(missed->keptRows.end(), rows.begin(),
                                            rows.begin() + static_cast<std::ptrdiff_t>(
                                                               std::min(room, rows.size())));
                    return true;
                });
            if (result.WasCancelled()) return Cancelled{};
            if (!result) return Failure{result.Message()};
            *checked = *result;
            *outside = NumbersOutsideNote(*lines, *record);
            return {};
        },
        [this, checked, outside, missed, t, p, base, lineSize = record->lineSize] {
            // left counts every row the lines miss, which can be more than the rows kept in
            // missed.
            const std::uint64_t left = checked->rows - checked->covered;
            missed->foundCount = missed->KeptCount();  // what is saved is what is shown
            QString note = QStringLiteral("检查：%1 注，覆盖 %2 / %3 组，漏 %4 组（%5保 %6%7）")
                               .arg(Grouped(checked->lines), Grouped(checked->covered),
                                    Grouped(checked->rows), Grouped(left))
                               .arg(p < lineSize ? QStringLiteral("中 %1 ").arg(p) : QString())
                               .arg(t)
                               .arg(base == WheelBase::kAllCombinations
                                        ? QStringLiteral("，全部组合")
                                        : QString());
            if (!outside->empty()) note += QStringLiteral("；") + QString::fromStdString(*outside);
            // When the cap cut the list, the note says how many rows the table holds.
            if (missed->KeptCount() < left)
                note += QStringLiteral("；表格只列出前 %1 组").arg(Grouped(missed->KeptCount()));
            strip_->Say(note);
            emit MissedRowsReady(missed, note, QStringLiteral("结果 — 漏 %1 组").arg(Grouped(left)));
            shownWheel_.reset();  // the table holds rows missed, not a wheel to go on from
            wheelBase_ = base;
            SetWheelShown(true);  // 显示全部 goes back to the survivors
        },
        QStringLiteral("检查"), QStringLiteral("已取消，表格未变"));
}

void WheelPanel::Cancel() { strip_->CancelWork(); }

void WheelPanel::SetBusy(bool busy) {
    // Every input except 继续优化 and 显示全部 goes off while busy. SetWheelShown then sets those two from
    // wheelShown_ and the new busy state.
    for (QWidget* input : {static_cast<QWidget*>(base_), static_cast<QWidget*>(match_),
                           static_cast<QWidget*>(guarantee_),
                           static_cast<QWidget*>(effort_), static_cast<QWidget*>(compute_),
                           static_cast<QWidget*>(check_)})
        input->setEnabled(!busy);
    SetWheelShown(wheelShown_);
    emit BusyChanged(busy);
}

bool WheelPanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter in 中 or 保 computes.
    if ((watched == guarantee_ || watched == match_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // interpretText commits typed digits to value() before Compute reads them. Without it,
            // an edit not yet committed would be ignored.
            match_->interpretText();
            guarantee_->interpretText();
            Compute();
            // Returning true consumes the key, so the spin box does not also handle it.
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace xuanhao
