/*
 * Reads the draw history for the plan on a background JobStrip, from a file, from the clipboard,
 * or from the bytes produced when a typed draw is added. It then shows what that history says of
 * the run: a funnel of how many draws each stage would have kept, each condition's share of draws,
 * each step's lift, and the hits of the lines. Each read notes its source in readingPath_ or
 * readingBytes_. On success that source moves to path_ or bytes_, which ReadAgain and AddDraw use
 * later. A finished read goes to the plan, then the view, the Loaded signal, ShowFigures and
 * CountHits, in that order. Counted jobs show only while the plan still matches the inputs they
 * were stamped with.
 */
#include "app/history_panel.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QLabel>

#include "app/phrase_wrap_label.h"
#include <QStringList>
#include <sstream>

#include "app/conditions_panel.h"
#include "app/grouped_text.h"
#include "app/history_view.h"
#include "app/trend_model.h"
#include "app/job_strip.h"
#include "app/pasted_table.h"
#include "conditions/condition_text_parts.h"
#include "convert/message_box.h"
#include "history/add_draw.h"
#include "history/back_test.h"
#include "output/atomic_file.h"
#include "history/lift.h"
#include "history/draw_history_file.h"
#include "history/hits.h"
#include "app/remembered.h"
#include "history/number_stats.h"
#include "run/candidates.h"

namespace xuanhao {

// The panel is a QObject owned by the window, and its view, labels and strips are all parented to
// that window.
HistoryPanel::HistoryPanel(QWidget* window, PlanModel& plan, ConditionsPanel* conditions,
                           std::function<Result<ConditionSetting>()> setting)
    : QObject(window),
      window_(window),
      plan_(plan),
      conditions_(conditions),
      setting_(std::move(setting)),
      view_(new HistoryView(window)),
      funnel_(new PhraseWrapLabel(window)),
      hits_(new JobStrip(QStringLiteral("历史命中"), window)),
      reading_(new JobStrip(QStringLiteral("历史"), window)),
      lift_(new JobStrip(QStringLiteral("提升"), window)) {
    // A new range in the history view recomputes the quick sets, since hot and cold depend on that
    // range.
    connect(view_, &HistoryView::RangeChanged, this, &HistoryPanel::ShowQuickSets);
    funnel_->setObjectName(QStringLiteral("历史漏斗"));
    funnel_->hide();
    hits_->Say(QString());
    reading_->Say(QString());
    lift_->Say(QString());
    lift_->Text()->setToolTip(QStringLiteral("提升 = 开奖历史里留下的比例 ÷ 组合里留下的比例；"
                                             "95% 区间含 1 时为“无优势”：历史看不出这一步比随便选强"));
    // The lift strip stays hidden until CountLifts shows it.
    lift_->hide();
}

bool HistoryPanel::Reading() const { return reading_->Busy(); }

void HistoryPanel::AskForFile() {
    const QString path =
        QFileDialog::getOpenFileName(window_, QStringLiteral("打开开奖历史"), LastFolder(QStringLiteral("历史")),
                                     QStringLiteral("开奖历史 (*.txt *.csv);;所有文件 (*)"));
    if (path.isEmpty()) return;
    // Only a chosen file is added to the recent files and read.
    AddRecentFile(QStringLiteral("历史"), path);
    Load(path);
}

void HistoryPanel::Load(const QString& path) {
    // Read on the work's thread, within the limit of a history.
    readingPath_ = path;
    readingBytes_.clear();
    LoadWith(
        [file = QFile::encodeName(path).toStdString()](const DrawShape& shape, const HistoryOptions& options,
                                                       const std::string& name, const ProgressCheck& progress) {
            std::istringstream noInput;
            return ReadDrawHistoryFile(file, noInput, shape, name, progress, options);
        },
        QFileInfo(path).fileName());
}

void HistoryPanel::PasteFromClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard with no data is read as empty bytes.
    LoadBytes(data != nullptr ? PastedTableText(*data) : QByteArray(), QStringLiteral("剪贴板"));
}

void HistoryPanel::AskForDraw() {
    // The example follows the game's draw shape, or else a plain draw of the run's line size (0
    // without a run).
    const DrawShape shape = shape_ ? *shape_ : DrawShape::Plain(run_ ? run_->lineSize : 0);
    bool given = false;
    const QString typed = QInputDialog::getText(
        window_, QStringLiteral("录入开奖"),
        QStringLiteral("最新一期的期号和号码，如 %1：").arg(QString::fromStdString(DrawLineExample(shape))),
        QLineEdit::Normal, QString(), &given);
    // Only a dialog closed with OK adds the draw.
    if (given) AddDraw(typed);
}

bool HistoryPanel::AddDraw(const QString& typed) {
    const std::string caption = "录入开奖";
    // A draw can only be added to a history already read, for a run whose line size can shape it.
    if (!plan_.History() || !run_) {
        ShowMessage("请先读入开奖历史（历史…），再录入最新一期", 0, caption);
        return false;
    }
    const DrawShape shape = shape_ ? *shape_ : DrawShape::Plain(run_->lineSize);
    const Result<TypedDraw> draw = ReadTypedDraw(typed.toStdString(), shape);
    if (!draw) {
        ShowMessage("录入开奖：" + draw.Message(), 0, caption);
        return false;
    }
    // For a file, the text is the file as it is on disk now, not the bytes of the last read; a
    // pasted history uses the bytes last read.
    QByteArray bytes = bytes_;
    const QString name = path_.isEmpty() ? bytesName_ : QFileInfo(path_).fileName();
    if (!path_.isEmpty()) {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowMessage("录入开奖：读不了 " + name.toStdString() + "：" + file.errorString().toStdString(), 0, caption);
            return false;
        }
        bytes = file.readAll();
    }
    const std::string text = bytes.toStdString();
    // Today's date as yyyyMMdd goes to both LineOfDraw and FileWithDraw.
    const std::string today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
    // The new line is formed first so the player can see it before anything is written.
    const Result<std::string> line = LineOfDraw(text, *plan_.History(), *draw, today);
    if (!line) {
        ShowMessage("录入开奖：" + line.Message(), 0, caption);
        return false;
    }
    const std::string where = path_.isEmpty() ? "在" + name.toStdString() + "的开奖历史里" : "在 " + name.toStdString() + " 里";
    if (!AskToGoOn(caption, where + "加上这一行：\n" + *line + "\n要加上吗？")) return false;
    const Result<std::string> added = FileWithDraw(text, *plan_.History(), *draw, today);
    if (!added) {
        ShowMessage("录入开奖：" + added.Message(), 0, caption);
        return false;
    }
    // A pasted history has no file, so the new text is read again as bytes under the same name.
    if (path_.isEmpty()) {
        LoadBytes(QByteArray::fromStdString(*added), bytesName_);
        return true;
    }
    // The file is written through WriteFileAtomically and only then read again from its path.
    const Outcome<void> written = WriteFileAtomically(
        QFile::encodeName(path_).toStdString(), [&added](BlockSink& sink) { return sink.Write(*added); });
    if (!written) {
        ShowMessage("录入开奖：" + written.Message(), 0, caption);
        return false;
    }
    Load(path_);
    return true;
}

void HistoryPanel::LoadBytes(const QByteArray& bytes, const QString& name) {
    // Clearing the path marks these bytes as the source being read.
    readingPath_.clear();
    readingBytes_ = bytes;
    readingBytesName_ = name;
    LoadWith(
        [text = bytes.toStdString()](const DrawShape& shape, const HistoryOptions& options, const std::string& name,
                                     const ProgressCheck& progress) {
            return ReadDrawHistory(text, shape, name, progress, options);
        },
        name);
}

void HistoryPanel::LoadWith(const Reader& readHistory, const QString& name) {
    // Nothing is read without a run, since the view and the figures below need its candidates and
    // line size.
    if (!run_) return;  // a read under way gives way to this one
    auto read = std::make_shared<DrawHistory>();
    const std::string source = name.toStdString();
    // The draws are read as the game draws them, or else as lines of the run:
    // a draw of another size is no draw here.
    const DrawShape shape = shape_ ? *shape_ : DrawShape::Plain(run_->lineSize);
    HistoryOptions options;
    options.order = order_;
    // The flag is set only when the reader fails, not on cancel. readingRefused_ points at this
    // read's flag, so SetDrawShape can tell whether the latest read was refused.
    auto refused = std::make_shared<std::atomic<bool>>(false);
    readingRefused_ = refused;
    reading_->Run(
        QStringLiteral("正在读取 %1").arg(name), QStringLiteral("已读 %1 期"),
        [read, readHistory, source, shape, options,
         refused](const ProgressCheck& progress) -> Outcome<void> {
            Outcome<DrawHistory> history = readHistory(shape, options, source, progress);
            if (history.WasCancelled()) return Cancelled{};
            if (!history) {
                *refused = true;
                return Failure{history.Message()};
            }
            *read = std::move(*history);
            return {};
        },
        [this, read, name, path = readingPath_, bytes = readingBytes_,
         bytesName = readingBytesName_] {
            // Only a successful read replaces the plan's history and the stored source; a failed
            // or cancelled read leaves both as they were.
            plan_.SetHistory(read);
            path_ = path;
            bytes_ = bytes;
            bytesName_ = bytesName;
            reading_->Say(QString());
            const Result<ConditionSetting> setting = setting_();
            // Candidates the run cannot give fall back to none, and a setting that fails falls
            // back to the default.
            view_->SetHistory(
                read,
                RunCandidates(run_->texts, run_->lineSize).value_or(std::vector<std::int32_t>{}),
                name, setting ? *setting : ConditionSetting{});
            emit Loaded();  // before the figures: the latest draw is the conditions' last draw
            ShowFigures();
            CountHits();
        },
        QStringLiteral("开奖历史"), QStringLiteral("已取消读取，开奖历史未变"));
}

void HistoryPanel::ShowFigures() {
    // Nothing is shown without both a history and a run.
    if (!plan_.History() || !run_) return;
    // The chart follows the run's candidates and the game's numbers.
    if (const Result<ConditionSetting> setting = setting_())
        view_->SetInputs(RunCandidates(run_->texts, run_->lineSize).value_or(std::vector<std::int32_t>{}), *setting);
    ShowQuickSets();  // of the history shown, whether or not its draws compare with the lines
    const std::uint64_t total = plan_.History()->draws.size();
    const Result<ConditionSetting> setting = setting_();
    const ConditionSetting given = setting ? *setting : ConditionSetting{};
    Result<xuanhao::Conditions> conditions =
        setting ? ParseConditions(conditions_->Texts(), given)
                : Result<xuanhao::Conditions>(Failure{setting.Message()});
    // Tolerance is applied only to conditions that parsed.
    if (conditions) conditions->tolerance = conditions_->Tolerance();
    // A copy of the run, carrying the parsed conditions (or none when they fail to parse), goes to
    // the plan before its stages are asked for.
    auto tested = std::make_shared<RunRecord>(*run_);
    tested->conditions = conditions ? *conditions : xuanhao::Conditions{};
    plan_.SetRun(std::move(tested));
    // Read for a run of other groups: its draws and these rows do not compare.
    const std::size_t drawn =
        plan_.History()->draws.empty() ? 0 : plan_.History()->draws.front().numbers.size();
    if (!plan_.DrawsCompare()) {
        funnel_->setText(
            shape_ && static_cast<std::size_t>(shape_->drawn) == drawn
                ? QStringLiteral("开奖历史 %1 期，每期开 %2 个号码，每组 %3 个：不分阶段对比（命中和奖金照算）")
                : QStringLiteral("开奖历史 %1 期，每期 %2 个号码，与每组的 %3 个不同，无从对比（请重新读取开奖历史）"));
        // The placeholders take, in order, the number of draws, the numbers per draw, and the
        // run's line size.
        funnel_->setText(funnel_->text().arg(Grouped(total)).arg(drawn).arg(run_->lineSize));
        funnel_->show();
        // Draws and lines that do not compare have no 提升: none of an earlier history stays.
        lift_->CancelSilently();
        lift_->Say(QString());
        lift_->hide();
        // Every row's lift and note are cleared, so none of an earlier history stays.
        for (const auto& single : conditions_->SingleConditions()) conditions_->ShowRowLift(single.first, QString());
        for (const auto& single : conditions_->SingleConditions()) conditions_->ShowRowNote(single.first, QString());
        return;
    }
    // A count out of all draws, for example 12/1,500.
    const auto share = [total](std::uint64_t n) {
        return QStringLiteral("%1/%2").arg(Grouped(n), Grouped(total));
    };
    // The funnel lists the cumulative draws kept after each stage, with the conditions stage only
    // when conditions are set.
    if (const std::optional<StampedStages> stamped = plan_.Stages()) {
        const BackTest* test = &stamped->stages;
        QStringList stages = {QStringLiteral("候选 ") + Grouped(test->candidates.cumulative),
                              QStringLiteral("奇偶比 ") + Grouped(test->oddEven.cumulative),
                              QStringLiteral("和值 ") + Grouped(test->sum.cumulative),
                              QStringLiteral("分解数 ") + Grouped(test->target.cumulative)};
        if (test->conditions)
            stages << QStringLiteral("更多条件 ") + Grouped(test->conditions->cumulative);
        funnel_->setText(QStringLiteral("开奖历史 %1 期，当初会留下：").arg(Grouped(total)) +
                         stages.join(QStringLiteral(" → ")) +
                         (conditions ? QString() : QStringLiteral("（更多条件有误，未算入）")));
        funnel_->show();
        // Lifts are counted only when stages are shown.
        CountLifts();
    }
    // Each condition on its own.
    for (const auto& [row, single] : conditions_->SingleConditions()) {
        // Each row is parsed on its own. A parse error shows a dash, a condition that asks nothing
        // shows blank, and any other shows the share of draws it passes.
        const Result<xuanhao::Conditions> alone = ParseConditions(single, given);
        conditions_->ShowRowNote(
            row, !alone ? QStringLiteral("—")
                 : !alone->Any()
                     ? QString()
                     : share(DrawsPassing(plan_.History()->draws, run_->lineSize, *alone)));
    }
}

void HistoryPanel::GameChanged() {
    if (plan_.History() && !reading_->Busy())
        ShowFigures();  // the candidates' 提升 may be of other lines now
}

void HistoryPanel::CountLifts() {
    // Each row's lift is cleared before the count, so no figure of older inputs stays while it
    // runs.
    lift_->CancelSilently();  // its figures are of other texts or draws
    for (const auto& single : conditions_->SingleConditions()) conditions_->ShowRowLift(single.first, QString());
    lift_->show();
    auto stamped = std::make_shared<StampedLifts>();
    lift_->Run(
        QStringLiteral("正在计算各步的提升"), QString(),
        [count = *plan_.CountLifts(), stamped](const ProgressCheck& progress) -> Outcome<void> {
            Outcome<StampedLifts> counted = count(progress);
            if (counted.WasCancelled()) return Cancelled{};
            if (!counted) return Failure{counted.Message()};
            *stamped = std::move(*counted);
            return {};
        },
        [this, stamped] {
            // 提升 of texts, draws or a game since changed wait for the count that follows.
            if (!plan_.IsCurrent(stamped->from)) return;
            const std::vector<NamedLift>& lifts = stamped->lifts;
            // 奇偶比 0.82 无优势 · … in the line, each figure whole in its tooltip and the condition's note.
            QStringList shown, whole;
            for (const NamedLift& named : lifts) {
                const QString name = QString::fromStdString(named.name);
                // Each step is named in the tooltip: a step whose combinations were not counted,
                // or that has no lift to compare, is marked so there and left out of the strip's
                // line.
                const QString figure = !named.counted ? QStringLiteral("组合未计数")
                                       : named.lift   ? QString::fromStdString(LiftText(*named.lift))
                                                      : QStringLiteral("无从比较");
                whole << name + QStringLiteral("：") + figure;
                // Only steps that are conditions have a row to show their lift in.
                if (named.condition) conditions_->ShowRowLift(name, figure);
                if (!named.lift) continue;
                // The ratio is shown to two decimals, with 无优势 when its interval leaves no edge.
                shown << QStringLiteral("%1 %2%3").arg(name).arg(named.lift->ratio, 0, 'f', 2).arg(
                             named.lift->NoEdge() ? QStringLiteral(" 无优势") : QString());
            }
            lift_->Say(shown.isEmpty() ? QString() : QStringLiteral("提升：") + shown.join(QStringLiteral(" · ")));
            lift_->Text()->setToolTip(QStringLiteral("提升 = 开奖历史里留下的比例 ÷ 组合里留下的比例；"
                                                     "95% 区间含 1 时为“无优势”：历史看不出这一步比随便选强\n") +
                                      whole.join(QStringLiteral("\n")));
        },
        QStringLiteral("提升"), QStringLiteral("已取消计算提升"));
}

void HistoryPanel::ShowQuickSets() {
    // Over the draws the 走势图 shows: its range decides what is hot and cold.
    if (!plan_.History() || !run_) return;
    const TrendModel& shown = *view_->Model();
    const QuickSets quick =
        QuickSetsOf(shown.Draws(), shown.MainStats(), static_cast<std::size_t>(std::max(1, run_->lineSize)));
    conditions_->SetQuickSets(quick.last, quick.hot, quick.cold, view_->RangeName());
}

void HistoryPanel::SetDrawShape(std::optional<DrawShape> shape) {
    // The same shape needs no new read.
    if (shape == shape_) return;
    shape_ = std::move(shape);
    // If the latest read was refused, perhaps as draws of a size the old shape did not take, that
    // source is read again under the new shape, even though it never loaded. Otherwise the history
    // already loaded is read again.
    if (readingRefused_ && *readingRefused_ && !reading_->Busy()) {
        // The player's latest file, refused as the draws were read before.
        if (readingPath_.isEmpty()) {
            // Copies are passed because LoadBytes and Load overwrite these very members.
            LoadBytes(QByteArray(readingBytes_), QString(readingBytesName_));
        } else {
            Load(QString(readingPath_));
        }
        return;
    }
    ReadAgain();  // as the game draws
}

void HistoryPanel::SetFileOrder(FileOrder order) {
    if (order == order_) return;
    order_ = order;
    // Only a file that told no order of its own reads otherwise now.
    if (plan_.History() && plan_.History()->orderedBy.empty()) ReadAgain();
}

void HistoryPanel::ReadAgain() {
    // A history from a file is read from its path; a pasted one is read from its stored bytes, and
    // only when a history exists.
    if (!path_.isEmpty()) {
        Load(path_);
    } else if (plan_.History()) {
        LoadBytes(bytes_, bytesName_);
    }
}

void HistoryPanel::SetLinesAreWheel(bool wheel) { wheel_ = wheel; }

void HistoryPanel::CountHits() {
    if (!plan_.History() || !plan_.Lines()) return;
    hits_->CancelSilently();  // the lines or the draws changed: its count is of no use
    // Past the limit only the reason is said, and nothing is counted.
    if (plan_.TooManyLinesToCount()) {
        hits_->Say(
            QStringLiteral(
                "开奖历史命中：结果有 %1 组，多于 %2 组，不统计；请先用更多条件缩小，或算旋转矩阵")
                .arg(Grouped(plan_.Lines()->foundCount), Grouped(kMostHitRows)));
        hits_->show();
        return;
    }
    // The wheel flag is captured at the start, so the text describes the same lines that were
    // counted.
    const bool wheel = wheel_;
    auto hits = std::make_shared<StampedHits>();
    hits_->show();
    hits_->Run(
        QStringLiteral("正在统计开奖历史命中"), QString(),
        [count = *plan_.CountHits(), hits](const ProgressCheck& progress) -> Outcome<void> {
            Outcome<StampedHits> counted = count(progress);
            if (counted.WasCancelled()) return Cancelled{};
            if (!counted) return Failure{counted.Message()};
            *hits = std::move(*counted);
            return {};
        },
        [this, hits, wheel] {
            // Hits of lines or draws since changed wait for the count that follows.
            if (!plan_.IsCurrent(hits->from) || hits->hits.byMatch.empty()) return;
            const HitDistribution& counted = hits->hits;
            QStringList parts;
            // Counts are listed from the most matches down: every count above zero, and the top
            // match always, even at zero. With byMatch {900, 80, 3, 0} the text reads 中 3：0 期，中
            // 2：3 期，中 1：80 期，中 0：900 期.
            for (std::size_t j = counted.byMatch.size(); j-- > 0;)
                if (counted.byMatch[j] > 0 || j + 1 == counted.byMatch.size())
                    parts << QStringLiteral("中 %1：%2 期").arg(j).arg(Grouped(counted.byMatch[j]));
            // For a wheel the text counts the table's 注; otherwise it counts all 组 of the result.
            hits_->Say(QStringLiteral("开奖历史命中（%1 期，对表中%2 %3 %4）：")
                           .arg(Grouped(counted.draws),
                                wheel ? QStringLiteral("的") : QStringLiteral("全部"),
                                Grouped(counted.lines),
                                wheel ? QStringLiteral("注") : QStringLiteral("组")) +
                       parts.join(QStringLiteral("，")));
        },
        QStringLiteral("开奖历史"), QStringLiteral("已取消统计命中"));
}

}  // namespace xuanhao
