#include "cli/cli_main.h"

#include <atomic>
#include <chrono>
#include <iostream>

#include "cli/arguments.h"
#include "cli/game_report.h"
#include "cli/json_report.h"
#include "cli/kept_error_stream.h"
#include "cli/plan_request.h"
#include "cli/terminal_progress.h"
#include "cli/text_source.h"
#include "conditions/condition_text_parts.h"
#include "conditions/conditions.h"
#include "convert/error_text.h"
#include "convert/message_box.h"
#include "convert/split_text.h"
#include "filter/control_names.h"
#include "filter/group_size.h"
#include "filter/run_start.h"
#include "filter/text_window.h"
#include "game/game_library.h"
#include "game/odds.h"
#include "game/prizes.h"
#include "game/ticket_prizes.h"
#include "game_plan/game_figures.h"
#include "game_plan/plan_model.h"
#include "history/back_test.h"
#include "history/draw_history_file.h"
#include "history/hits.h"
#include "history/lift.h"
#include "history/number_stats.h"
#include "input/input_limits.h"
#include "output/row_writer.h"
#include "output/survivors.h"
#include "plan/plan_file.h"
#include "run/candidates.h"
#include "run/condition_setting.h"
#include "run/gather_survivors.h"
#include "run/narrow.h"
#include "run/run.h"
#include "ticket/ticket.h"
#include "wheel/wheel_base.h"
#include "wheel_library/design_library.h"

#ifndef XUANHAO_VERSION
#define XUANHAO_VERSION "0"
#endif

namespace xuanhao {

namespace {

std::atomic<bool> stopRequested{false};

// A message of the run, kept to be printed.
class PrintedBoxes : public MessageBoxPort {
  public:
    void ShowInformation(const std::string&, const std::string& text, int) override {
        message = text;
    }
    void ShowFatalError(const std::string&) override {}
    std::string message;
};

// The label's text as terminal lines.
std::string AsLines(const std::string& text) {
    std::string lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\r\n") == 0) continue;  // the '\n' that follows stays
        lines += text[at];
    }
    return lines + "\n";
}

// One line per stage: its name and how many combinations it leaves.
std::string FunnelLines(const Funnel& funnel) {
    std::string lines;
    const auto line = [&lines](const char* name, std::optional<std::uint64_t> count) {
        lines += std::string(name) + "：" +
                 (count ? std::to_string(*count) + " 组" : std::string("未计数")) + "\n";
    };
    line("全部组合", funnel.combinations);
    line("奇偶比", funnel.oddEven);
    line("和值", funnel.sum);
    line("分解数", funnel.target);
    if (funnel.conditions) line("更多条件", funnel.conditions);
    return lines;
}

bool GoOn(double, std::uint64_t) { return !stopRequested; }

// The lines of a text, without their ends.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Rows held one after another, `size` numbers each, as arrays.
JsonReport RowsOf(std::span<const std::int32_t> rows, std::int32_t size) {
    JsonReport json = JsonReport::array();
    const auto step = static_cast<std::size_t>(std::max(size, 1));
    for (std::size_t at = 0; at + step <= rows.size(); at += step)
        json.push_back(std::vector<std::int32_t>(rows.begin() + static_cast<std::ptrdiff_t>(at),
                                                 rows.begin() + static_cast<std::ptrdiff_t>(at + step)));
    return json;
}

// One invocation: the request, the texts, the run and what follows it, each
// a step that either goes on or ends with an exit status.
class Session {
  public:
    Session(std::istream& in, std::ostream& out, std::ostream& err, bool errIsTerminal)
        : in_(in),
          outBuffer_(out.rdbuf()),
          errBuffer_(err.rdbuf()),
          out_(&outBuffer_),
          err_(&errBuffer_),
          errIsTerminal_(errIsTerminal) {
        // The lines in hand are the run's record (its survivors, or a wheel
        // once made), which the session holds; a file of lines checked
        // takes their place.
        plan_.SetLines(
            std::shared_ptr<const RunRecord>(std::shared_ptr<const RunRecord>(), &record_));
    }

    int Main(int argc, const char* const* argv) {
        const int status = Steps(argc, argv);
        if (request_.json && !request_.help && !request_.version && !fileFailed_ &&
            (status == kExitReported || status == kExitMessage))
            WriteJson(status);
        // A report that could not be written is no success.
        const bool written = Flushed(out_) && Flushed(err_);
        if (!written && !failureTold_ && status != kExitUsage && status != kExitCancelled)
            return WriteFailed(writeError_, "报告");
        return status;
    }

    int Steps(int argc, const char* const* argv) {
        if (auto end = ReadRequest(argc, argv)) return *end;
        if (auto end = SetTexts()) return *end;
        if (auto end = ReadGameOptions()) return *end;
        if (auto end = CheckWheelOptions()) return *end;
        if (auto end = ReadHistory()) return *end;
        if (auto end = ReadConditions()) return *end;
        if (auto end = Run()) {
            // A run that ended with a message still tells what the draws did.
            return *end == kExitMessage && history_ ? TellHistory(*end) : *end;
        }
        if (auto end = Narrow()) return *end;
        if (request_.cover) {
            if (auto end = request_.check ? CheckLinesFile() : ComputeWheel()) return *end;
        }
        if (history_) {
            if (const int told = TellHistory(kExitReported); told != kExitReported) return told;
        }
        if (game_) {
            if (const int told = TellGame(); told != kExitReported) return told;
        }
        return WriteRows();
    }

  private:
    using ExitOrGoOn = std::optional<int>;  // an exit status, or nothing to go on

    // Where the report's text goes: standard output, or standard error beside
    // rows; nowhere where the figures go out as JSON.
    std::ostream& Status() { return request_.json ? discard_ : RowsWanted() ? err_ : out_; }
    bool RowsWanted() const { return request_.rows || request_.csv || request_.slip; }
    RowFormat Format() const {
        return request_.csv ? RowFormat::kCsv : request_.slip ? RowFormat::kSlip : RowFormat::kComma;
    }
    // What ends each row: a slip's second zone, where the game has one and its numbers were given.
    std::string RowEnd() const {
        return request_.slip && game_ ? SlipSecondZone(plan_.SecondZone().picks) : std::string();
    }

    int UsageError(const std::string& reason) {
        err_ << "xuanhao-cli: " << reason << "（用 xuanhao-cli --help 查看用法）\n";
        return kExitUsage;
    }
    int Cancelled() {
        (request_.json ? err_ : Status()) << "已取消\n";
        return kExitCancelled;
    }

    // Flushes a stream that report lines went to; a failure is kept with the
    // system's reason, to end with it.
    bool Flushed(std::ostream& stream) {
        if (stream.flush()) return true;
        if (writeError_ == 0) {
            const int kept = &stream == &out_ ? outBuffer_.Error() : errBuffer_.Error();
            writeError_ = kept != 0 ? kept : EIO;
        }
        return false;
    }
    // What a failed write ends with: the reason on standard error, exit 1.
    int WriteFailed(int error, const char* what) {
        err_ << "xuanhao-cli: 写不出" << what << "：" << ErrorText(error) << "\n";
        failureTold_ = true;
        return kExitMessage;
    }

    ExitOrGoOn ReadRequest(int argc, const char* const* argv) {
        Result<CliRequest> request = ParseArguments(argc, argv);
        if (!request) return UsageError(request.Message());
        request_ = std::move(*request);
        if (request_.help || request_.version) {
            out_ << (request_.help ? CliHelp() : "xuanhao-cli " XUANHAO_VERSION "\n");
            if (!Flushed(out_)) return WriteFailed(writeError_, request_.help ? "帮助" : "版本");
            return kExitReported;
        }
        if (request_.plan) {
            const std::string& path = *request_.plan;
            const std::string name = path == "-" ? std::string(kStandardInputName) : path;
            ReadBounds bounds;
            bounds.mostBytes = kMostTextBytes;
            const Outcome<std::string> bytes = ReadBounded(path, in_, bounds, GoOn);
            if (bytes.WasCancelled()) return Cancelled();
            if (!bytes) return UsageError(bytes.Message());
            const Result<Plan> plan = ReadPlan(*bytes, name);
            if (!plan) return UsageError(plan.Message());
            FillFromPlan(*plan, request_);
        }
        // The texts are checked at once; what some conditions read beside
        // them (the candidates, the last draw) is known once the texts and
        // the history are read, and they are read again then.
        if (const Result<void> checked = CheckConditionTexts(request_.conditions); !checked)
            return UsageError(checked.Message());
        if (request_.tolerance) {
            const std::optional<std::int64_t> tolerance = ParseWholeNumber(*request_.tolerance);
            if (!tolerance || *tolerance < 0)
                return UsageError("--tolerance 须为不小于 0 的整数，而不是 '" + *request_.tolerance + "'");
            tolerance_ = *tolerance;
        }
        if (request_.lastDraw) {
            if (Result<std::vector<std::int64_t>> typed = ParseNumberSet(*request_.lastDraw, "--last-draw"); !typed)
                return UsageError(typed.Message());
        }
        return std::nullopt;
    }

    bool IsVerbatim(const std::optional<std::string>& text) const {
        return std::any_of(request_.verbatim.begin(), request_.verbatim.end(),
                           [&](auto member) { return &(request_.*member) == &text; });
    }

    ExitOrGoOn ReadConditions() {
        std::optional<std::span<const std::int32_t>> latest;
        if (history_ && !history_->draws.empty()) latest = std::span<const std::int32_t>(history_->draws.back().numbers);
        const Result<ConditionSetting> setting =
            SettingOf(ReadRunTexts(window_), groupSize_, request_.lastDraw.value_or(""), latest,
                      game_ ? std::optional<std::int32_t>(game_->main.most) : std::nullopt);
        if (!setting) return UsageError(setting.Message());
        Result<Conditions> conditions = ParseConditions(request_.conditions, *setting);
        if (!conditions) return UsageError(conditions.Message());
        conditions_ = std::move(*conditions);
        conditions_.tolerance = tolerance_;
        return std::nullopt;
    }

    ExitOrGoOn SetTexts() {
        const std::pair<const std::optional<std::string>&, std::string_view> texts[] = {
            {request_.candidates, controls::编辑框1}, {request_.odd, controls::奇数编辑框},
            {request_.even, controls::偶数编辑框},    {request_.lower, controls::前数文本框},
            {request_.upper, controls::后数文本框},   {request_.target, controls::分解数编辑框},
        };
        for (const auto& [given, control] : texts) {
            if (!given) continue;
            if (IsVerbatim(given)) {
                window_.SetControlText(control, *given);
                continue;
            }
            const Outcome<std::string> text = ResolveText(*given, in_, GoOn);
            if (text.WasCancelled()) return Cancelled();
            if (!text) return UsageError(text.Message());
            window_.SetControlText(control, *text);
        }
        groupSize_ = GroupSizeOf(window_.GetControlText(controls::奇数编辑框),
                                 window_.GetControlText(controls::偶数编辑框));
        record_.lineSize =
            groupSize_;  // no lines yet, but of this size where the run ends with a message
        return std::nullopt;
    }

    // --cover takes a whole number from 1 to the group size; the options that
    // shape a wheel come only with it.
    ExitOrGoOn CheckWheelOptions() {
        if (!request_.cover) {
            for (const auto& [given, name] : {std::pair{request_.coverAll, "--cover-all"},
                                              {request_.effort.has_value(), "--effort"},
                                              {request_.match.has_value(), "--match"},
                                              {request_.check.has_value(), "--check"}}) {
                if (given) return UsageError(std::string(name) + " 只能与 --cover 一起用");
            }
            return std::nullopt;
        }
        // A group size the run refuses leaves the run to say so; otherwise the
        // guarantee must fit it.
        const std::int64_t candidates = SplitText(window_.GetControlText(controls::编辑框1)).Size();
        const bool runs = GroupSizeRuns(groupSize_, candidates);
        const std::optional<std::int64_t> number = ParseWholeNumber(*request_.cover);
        if (!number || *number < 1 || (runs && *number > groupSize_)) {
            return UsageError("--cover 须为 1 到组选数 " + std::to_string(groupSize_) +
                              " 的整数，而不是 '" + *request_.cover + "'");
        }
        guarantee_ = static_cast<std::int32_t>(std::min<std::int64_t>(*number, INT32_MAX));
        if (request_.effort) {
            const std::optional<std::int64_t> effort = ParseWholeNumber(*request_.effort);
            if (!effort || *effort < kLeastEffort || *effort > kMostEffort) {
                return UsageError("--effort 须为 " + std::to_string(kLeastEffort) + " 到 " +
                                  std::to_string(kMostEffort) + " 的整数，而不是 '" +
                                  *request_.effort + "'");
            }
            effort_ = static_cast<std::int32_t>(*effort);
        }
        if (request_.match) {
            if (!request_.coverAll) return UsageError("--match 只能与 --cover-all 一起用");
            const std::optional<std::int64_t> match = ParseWholeNumber(*request_.match);
            // A game that draws more numbers than a line (快乐8) takes P up to the candidates.
            const bool largerDraw = game_ && game_->main.drawn > groupSize_;
            const std::int64_t most = MostMatchOffered(static_cast<std::uint64_t>(std::max<std::int64_t>(candidates, 0)),
                                                       groupSize_, game_ ? game_->main.drawn : 0);
            if (!match || *match < guarantee_ || (runs && *match > most)) {
                return UsageError("--match 须为保号数 " + std::to_string(guarantee_) +
                                  (largerDraw ? " 到 " + std::to_string(most) + " 的整数（" + game_->name + "每期开 " +
                                                    std::to_string(game_->main.drawn) + " 个号码，候选号码 " +
                                                    std::to_string(candidates) + " 个）"
                                              : " 到组选数 " + std::to_string(groupSize_) + " 的整数") +
                                  "，而不是 '" + *request_.match + "'");
            }
            match_ = static_cast<std::int32_t>(std::min<std::int64_t>(*match, INT32_MAX));
        }
        return std::nullopt;
    }

    // --hits and --stats come with --history, whose file is read before anything runs.
    ExitOrGoOn ReadHistory() {
        if (!request_.history) {
            if (request_.hits) return UsageError("--hits 只能与 --history 一起用");
            if (request_.stats) return UsageError("--stats 只能与 --history 一起用");
            if (request_.verbose) return UsageError("--verbose 只能与 --history 一起用");
            if (request_.lift) return UsageError("--lift 只能与 --history 一起用");
            if (request_.order) return UsageError("--order 只能与 --history 一起用");
            return std::nullopt;
        }
        const std::string& path = *request_.history;
        const std::string name = path == "-" ? std::string(kStandardInputName) : path;
        HistoryOptions options;
        options.skippedKept = request_.verbose ? kEverySkipped : kSkippedShown;
        if (request_.order) {
            const std::string& order = *request_.order;
            if (order != "auto" && order != "oldest-first" && order != "newest-first")
                return UsageError("--order 只能是 oldest-first、newest-first 或 auto，而不是 '" + order + "'");
            options.order = order == "oldest-first"   ? FileOrder::kOldestFirst
                            : order == "newest-first" ? FileOrder::kNewestFirst
                                                      : FileOrder::kAuto;
        }
        // The draws are read as the game draws them (its pools and zones),
        // or as lines of the run: a draw of another shape is skipped.
        const DrawShape shape = game_ ? DrawShapeOf(*game_) : DrawShape::Plain(groupSize_);
        Outcome<DrawHistory> history = ReadDrawHistoryFile(path, in_, shape, name, GoOn, options);
        if (history.WasCancelled()) return Cancelled();
        if (!history) return FileFailure(history.Message());
        history_ = std::make_shared<const DrawHistory>(std::move(*history));
        plan_.SetHistory(history_);
        err_ << "历史：" << history_->OrderText() << "\n";
        if (history_->merged > 0) err_ << "历史：同一期号重复列出的 " << history_->merged << " 期只算一次\n";
        if (history_->mainOnly > 0 && game_) {
            err_ << "历史：" << history_->mainOnly << " 期只有" << shape.mainName << "，不知" << shape.secondName
                 << "，不算奖金\n";
        }
        if (history_->skipped > 0) err_ << "历史：跳过 " << history_->skipped << " 行\n";
        if (history_->ManySkipped() || (request_.verbose && history_->skipped > 0))
            err_ << "历史：跳过原因：" << history_->SkippedKindsText() << "\n";
        if (request_.verbose)
            for (const SkippedLine& line : history_->firstSkipped)
                err_ << "历史：第 " << line.line << " 行跳过：" << line.reason << "\n";
        return std::nullopt;
    }

    // --game and what comes with it: the game is read before the history,
    // which is read as the game draws.
    ExitOrGoOn ReadGameOptions() {
        if (!request_.game) {
            for (const auto& [given, name] : {std::pair{request_.second.has_value(), "--second"},
                                              {request_.prizes, "--prizes"},
                                              {request_.odds, "--odds"},
                                              {request_.bigPool, "--big-pool"},
                                              {request_.addOn, "--add-on"},
                                              {request_.ticket.has_value(), "--ticket"}}) {
                if (given) return UsageError(std::string(name) + " 只能与 --game 一起用");
            }
            return std::nullopt;
        }
        if (request_.prizes && !request_.history) return UsageError("--prizes 只能与 --history 一起用");
        Result<Game> game = FindGame(*request_.game);
        if (!game) return FileFailure(game.Message());
        if (request_.bigPool && game->bigPool.empty()) return UsageError("--big-pool：" + game->name + "的奖金不看奖池");
        if (request_.addOn && game->addOnFen == 0) return UsageError("--add-on：" + game->name + "没有追加");
        plan_.SetGame(std::move(*game));
        plan_.SetChoices({request_.bigPool, request_.addOn});
        if (request_.ticket) {
            if (request_.second) return UsageError("--second 不能与 --ticket 一起用：第二区的号码写在票里 + 之后");
            Result<Ticket> ticket = ReadTicket(*request_.ticket, game_->main.picked);
            if (!ticket) return UsageError("--ticket：" + ticket.Message());
            if (Result<void> fits = TicketFitsGame(*game_, *ticket); !fits) return UsageError("--ticket：" + fits.Message());
            ticket_ = std::move(*ticket);
        }
        if (request_.second) {
            if (!game_->second) return UsageError("--second：" + game_->name + "没有第二区");
            plan_.SetSecondText(*request_.second);
            const SecondZoneRead second = plan_.SecondZone();
            if (second.state == SecondZoneRead::State::kUnreadable)
                return UsageError(second.message);
            if (!second.Ready()) return UsageError("--second：" + second.message);
        }
        return std::nullopt;
    }

    // The game's figures for the lines --hits takes: their cost, what they
    // would have won, their odds; or why they cannot be shown.
    int TellGame() {
        if (ticket_) return TellTicket();
        std::ostream& to = Status();
        JsonReport& told = report_["game"] = GameJson();
        const auto refuse = [&](const std::string& why) {
            to << "游戏：" << why << "\n" << std::flush;
            told["refused"] = why;
            return request_.prizes || request_.odds ? kExitMessage : kExitReported;
        };
        const GamePricing pricing = *plan_.Pricing();
        if (!pricing.mismatch.empty()) return refuse(pricing.mismatch + "，算不了费用和奖金");
        if (!pricing.second.Ready()) {
            return refuse("请用 --second 选第二区（" + std::to_string(game_->second->least) + "-" +
                          std::to_string(game_->second->most) + "）的号码，每注配 " +
                          std::to_string(game_->second->picked) + " 个");
        }
        if (pricing.tooManyToCount) {
            return refuse("结果共 " + std::to_string(record_.foundCount) + " 组，多于 " +
                          std::to_string(kMostHitRows) +
                          " 组，不计算；请先用更多条件缩小，或用 --cover");
        }
        const GameCost& cost = *pricing.cost;
        to << "费用：" << cost.tickets << " 注，" << YuanText(cost.fen) << " 元"
           << (ChoicesText().empty() ? "" : "（" + ChoicesText() + "）") << "\n";
        told["tickets"] = cost.tickets;
        told["cost_fen"] = cost.fen;
        if (!request_.prizes && !request_.odds) {
            to << std::flush;
            return kExitReported;
        }
        const Outcome<StampedFigures> counted =
            (*plan_.CountFigures(request_.prizes, request_.odds))(GoOn);
        if (counted.WasCancelled()) return Cancelled();
        if (!counted) return refuse(counted.Message());
        const GameFigures& figures = counted->figures;
        if (figures.prizes) {
            to << PrizeLines(*game_, *figures.prizes);
            told["prizes"] = JsonOf(*game_, *figures.prizes);
        }
        if (figures.odds) {
            to << OddsLines(*game_, *figures.odds);
            told["odds"] = JsonOf(*game_, *figures.odds);
        }
        to << std::flush;
        return kExitReported;
    }

    // The figures of the ticket given: what it is and costs, what it would
    // have won, its odds, counted without listing its lines.
    int TellTicket() {
        std::ostream& to = Status();
        const std::uint64_t tickets = TicketsOf(*game_, *ticket_);
        const std::int32_t secondPerLine = game_->second ? game_->second->picked : 0;
        const std::string kind = TicketKind(*ticket_, game_->main.picked, secondPerLine);
        to << "票：" << kind << "：" << tickets << " 注，"
           << YuanText(static_cast<Fen>(tickets) * game_->priceFen) << " 元"
           << (ChoicesText().empty() ? "" : "（" + ChoicesText() + "）") << "\n";
        JsonReport& told = report_["game"] = GameJson();
        told["ticket_kind"] = kind;
        told["tickets"] = tickets;
        told["cost_fen"] = static_cast<Fen>(tickets) * game_->priceFen;
        if (request_.prizes && history_) {
            const Outcome<PrizeTally> tally = TicketPrizesOver(*game_, *ticket_, history_->draws, GoOn);
            if (tally.WasCancelled()) return Cancelled();
            if (!tally) return FileFailure(tally.Message());
            to << PrizeLines(*game_, *tally);
            told["prizes"] = JsonOf(*game_, *tally);
        }
        if (request_.odds) {
            const Odds odds = TicketOdds(*game_, *ticket_);
            to << OddsLines(*game_, odds);
            told["odds"] = JsonOf(*game_, odds);
        }
        to << std::flush;
        return kExitReported;
    }

    // The game played, and how, as the JSON report names it.
    JsonReport GameJson() const { return {{"name", game_->name}, {"choices", ChoicesText()}}; }
    // How the game is played, where it has choices: 奖池不足 8 亿元，追加.
    std::string ChoicesText() const { return plan_.ChoicesText(); }

    // The report as one JSON document on standard output, with the exit status.
    void WriteJson(int status) {
        JsonReport document = {{"exit", status}};
        document.update(report_);
        // A text the player typed may hold bytes that are no UTF-8: replaced, never refused.
        out_ << document.dump(2, ' ', false, JsonReport::error_handler_t::replace) << "\n";
    }

    // A file that cannot be used: the reason, naming it, on standard error.
    int FileFailure(const std::string& reason) {
        fileFailed_ = true;
        err_ << "xuanhao-cli: " << reason << "\n";
        return kExitMessage;
    }

    // The history's lines after everything else the report says; `status` is
    // the exit status so far.
    int TellHistory(int status) {
        plan_.SetRun(std::make_shared<const RunRecord>(
            RunRecord{ReadRunTexts(window_), groupSize_, runFound_, {}, conditions_}));
        // The stages compare a draw with a group: only where a draw is as large as a group.
        const bool comparable = plan_.DrawsCompare();
        const std::optional<StampedStages> stamped = plan_.Stages();
        const BackTest* test = stamped ? &stamped->stages : nullptr;
        std::ostream& to = Status();
        to << "历史：" << history_->draws.size() << " 期\n";
        JsonReport& told = report_["history"] = JsonOf(*history_);
        told["comparable"] = comparable;
        if (test) told["stages"] = JsonOf(*test);
        if (!comparable) {
            to << "历史：每期开 " << game_->main.drawn << " 个号码，每组 " << groupSize_
               << " 个，不分阶段对比\n";
        }
        if (test) {
            const auto stage = [&to](const char* name, const StageDraws& draws) {
                to << "历史·" << name << "：" << draws.cumulative << " 期（单独 " << draws.alone
                   << " 期）\n";
            };
            stage("候选", test->candidates);
            stage("奇偶比", test->oddEven);
            stage("和值", test->sum);
            stage("分解数", test->target);
            if (test->conditions) stage("更多条件", *test->conditions);
            if (request_.lift && TellLift() != kExitReported) return Cancelled();
        }
        // A refused or stopped count of hits leaves the statistics to print.
        int hitsStatus = kExitReported;
        if (request_.hits) hitsStatus = TellHits();
        if (hitsStatus == kExitCancelled) return hitsStatus;
        if (request_.stats) {
            const std::optional<std::vector<std::int32_t>> candidates =
                RunCandidates(ReadRunTexts(window_), groupSize_);
            const auto tell = [&](const char* name, const std::vector<NumberStats>& stats) {
                for (const NumberStats& number : stats) {
                    to << name << number.value << "：出现 " << number.appeared << " 次，当前遗漏 " << number.currentMiss
                       << " 期，最大遗漏 " << number.longestMiss << " 期\n";
                }
            };
            const std::vector<NumberStats> stats =
                StatsOfNumbers(history_->draws, candidates.value_or(std::vector<std::int32_t>{}));
            tell("号码 ", stats);
            report_["history"]["stats"] = JsonOf(stats);
            // The second zone's numbers (the blue ball, the 后区), where the draws give them.
            if (std::any_of(history_->draws.begin(), history_->draws.end(),
                            [](const DrawView draw) { return !draw.second.empty(); })) {
                const std::vector<NumberStats> second = StatsOfNumbers(SecondZonesOf(history_->draws), {});
                tell("第二区号码 ", second);
                report_["history"]["second_stats"] = JsonOf(second);
            }
        }
        to << std::flush;
        return hitsStatus != kExitReported ? hitsStatus : status;
    }

    // --lift: what each stage keeps of the combinations beside what it would
    // have kept of the draws (each after the candidates, and the candidates
    // of the game's every line where a game draws as many); and each condition
    // alone, of the run's survivors and the draws that passed the run.
    int TellLift() {
        const Outcome<StampedLifts> counted = (*plan_.CountLifts())(GoOn);
        if (!counted) return kExitCancelled;
        const std::vector<NamedLift>& lifts = counted->lifts;
        report_["history"]["lift"] = JsonOf(lifts);
        std::ostream& to = Status();
        for (const NamedLift& named : lifts) {
            to << "提升·" << named.name << "："
               << (!named.counted ? "组合未计数" : named.lift ? LiftText(*named.lift) : "无从比较（没有组合或没有开奖可比）")
               << "\n";
        }
        return kExitReported;
    }

    // The best match of each draw with the wheel's lines, the lines checked,
    // or the survivors as narrowed.
    int TellHits() {
        if (plan_.TooManyLinesToCount()) {
            const std::string refused = "结果共 " + std::to_string(record_.foundCount) + " 组，多于 " +
                                        std::to_string(kMostHitRows) + " 组，不统计；请先用更多条件缩小，或用 --cover";
            Status() << "命中：" << refused << "\n";
            report_["history"]["hits_refused"] = refused;
            return kExitMessage;
        }
        const Outcome<StampedHits> counted = [&] {
            TerminalProgress progress(err_, errIsTerminal_);
            return (*plan_.CountHits())(Shown(progress, "正在统计命中"));
        }();
        if (!counted) return Cancelled();
        const HitDistribution& hits = counted->hits;
        report_["history"]["hits"] = JsonOf(hits);
        for (std::size_t j = hits.byMatch.size(); j-- > 0;)
            Status() << "命中 " << j << "：" << hits.byMatch[j] << " 期\n";
        return kExitReported;
    }

    ExitOrGoOn Run() {
        ProgramState state;
        state.pickIndex = NewPickIndex();
        state.groupSize = groupSize_;
        PrintedBoxes boxes;
        MessageBoxPort* previous = InstallMessageBoxPort(&boxes);
        RunOptions options;
        options.keptRowLimit = 0;  // the rows, when asked for, are streamed by a second pass
        options.progress = GoOn;
        const RunResult result = RunFilter(window_, state, options);
        InstallMessageBoxPort(previous);
        switch (result.end) {
            case RunEnd::kReported:
                break;
            case RunEnd::kCancelled:
                Status() << AsLines(window_.GetControlText(controls::标签9));
                return kExitCancelled;
            case RunEnd::kGroupSizeOutOfRange:
                Status() << boxes.message << "\n";
                report_["message"] = boxes.message;
                return kExitMessage;
            default:
                Status() << boxes.message << "\n";
                report_["message"] = boxes.message;
                // A wheel over every combination needs no survivors.
                if (!(request_.cover && request_.coverAll)) return kExitMessage;
                record_ = RunRecord{ReadRunTexts(window_), result.groupSize, 0, {}, conditions_};
                return std::nullopt;
        }
        const std::string label = AsLines(window_.GetControlText(controls::标签9));
        Status() << label << std::flush;
        report_["report"] = SplitLines(label);
        record_ =
            RunRecord{ReadRunTexts(window_), result.groupSize, result.foundCount, {}, conditions_};
        runFound_ = result.foundCount;
        return std::nullopt;
    }

    ExitOrGoOn Narrow() {
        if (!conditions_.Any() && !request_.funnel) return std::nullopt;
        NarrowOptions narrowing;
        narrowing.keptRowLimit = 0;
        narrowing.progress = GoOn;
        const Outcome<NarrowResult> narrowed =
            NarrowRun(record_.texts, record_.lineSize, record_.foundCount, conditions_, narrowing);
        if (narrowed.WasCancelled() || stopRequested) return Cancelled();
        const Funnel& funnel = narrowed->funnel;
        if (funnel.conditions) {
            report_["conditions"] = {{"kept", *funnel.conditions}, {"tolerance", conditions_.tolerance}};
            record_.foundCount = *funnel.conditions;
            Status() << "更多条件：" << *funnel.conditions << " 组";
            if (conditions_.tolerance > 0) Status() << "（容错 " << conditions_.tolerance << "）";
            Status() << "\n";
        }
        if (request_.funnel) {
            Status() << FunnelLines(funnel);
            report_["funnel"] = JsonOf(funnel);
        }
        Status() << std::flush;
        return std::nullopt;
    }

    WheelBase Base() const {
        return request_.coverAll ? WheelBase::kAllCombinations : WheelBase::kSurvivors;
    }

    // A progress check that shows the share on a terminal and hears Ctrl-C.
    ProgressCheck Shown(TerminalProgress& progress, const char* doing) {
        return [&progress, doing](double share, std::uint64_t) {
            progress.ShowShare(doing, share);
            return !stopRequested;
        };
    }

    ExitOrGoOn ComputeWheel() {
        const auto started = std::chrono::steady_clock::now();
        CoverOptions options;
        options.guarantee = guarantee_;
        options.match = match_;
        options.effort = effort_;
        options.library = ShippedWheelLookup();
        Outcome<Wheel> wheel = [&] {
            TerminalProgress progress(err_, errIsTerminal_);
            options.progress = Shown(progress, "正在计算旋转矩阵");
            return WheelOver(record_, Base(), options);
        }();
        if (wheel.WasCancelled() || stopRequested) return Cancelled();
        if (!wheel) {
            Status() << wheel.Message() << "\n";
            report_["wheel"] = {{"message", wheel.Message()}};
            return kExitMessage;
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        const std::uint64_t lines = wheel->LineCount(record_.lineSize);
        Status() << "覆盖：" << lines << " 注\n下界：" << wheel->lowerBound << " 注\n覆盖耗时："
                 << took.count() << " 毫秒\n";
        if (wheel->fromLibrary) Status() << "覆盖来源：旋转矩阵库\n";
        Status() << std::flush;
        if (request_.json) {
            report_["wheel"] = {{"lines", lines},
                                {"lower_bound", wheel->lowerBound},
                                {"milliseconds", took.count()},
                                {"from_library", wheel->fromLibrary},
                                {"rows", RowsOf(wheel->lines, record_.lineSize)}};
        }
        // With --rows the lines of the wheel are written instead of the survivors.
        record_ = RunRecord{record_.texts, record_.lineSize, lines, std::move(wheel->lines), {}};
        return std::nullopt;
    }

    ExitOrGoOn CheckLinesFile() {
        const std::string& path = *request_.check;
        ReadBounds bounds;
        bounds.mostBytes = kMostLinesBytes;
        Outcome<std::string> text = ReadBounded(path, in_, bounds, GoOn);
        if (text.WasCancelled()) return Cancelled();
        if (!text) return FileFailure(text.Message());
        Outcome<std::vector<std::int32_t>> lines = ParseLines(
            *text, record_.lineSize, path == "-" ? std::string(kStandardInputName) : path,
            [] { return !stopRequested; });
        if (lines.WasCancelled() || stopRequested) return Cancelled();
        if (!lines) return FileFailure(lines.Message());
        plan_.SetLines(std::make_shared<const RunRecord>(
            RunRecord{record_.texts,
                      record_.lineSize,
                      lines->size() / static_cast<std::size_t>(groupSize_),
                      *lines,
                      {}}));
        // With --rows the rows the lines miss go out as they are found.
        StreamSink sink(out_);
        // Over every combination with 中 p, the rows are draws of p.
        const WheelGuarantee guarantee{match_, guarantee_};
        RowWriter writer(Format(), MatchOver(record_, Base(), guarantee), sink);
        if (RowsWanted()) writer.Header();
        const MissedRows missed = [&](std::span<const std::int32_t> rows) {
            writer.Rows(rows);
            return writer.Flush();
        };
        Outcome<LinesChecked> checked = [&] {
            TerminalProgress progress(err_, errIsTerminal_);
            return CheckLines(record_, Base(), guarantee, *lines, Shown(progress, "正在检查"),
                              RowsWanted() ? missed : MissedRows{});
        }();
        if (checked.WasCancelled() || stopRequested) return Cancelled();
        // The rows it missed could not be written: the check failed in writing.
        if ((checked.Failed() && sink.Error() != 0) || !writer.Flush() || !Flushed(out_))
            return WriteFailed(sink.Error() != 0 ? sink.Error() : writeError_, "结果");
        if (!checked) {
            Status() << checked.Message() << "\n";
            report_["check"] = {{"message", checked.Message()}};
            return kExitMessage;
        }
        report_["check"] = JsonOf(*checked);
        Status() << "检查：" << checked->lines << " 注，覆盖 " << checked->covered << " / "
                 << checked->rows << " 组，漏 " << checked->rows - checked->covered << " 组\n";
        if (const std::string outside = NumbersOutsideNote(*lines, record_); !outside.empty()) {
            Status() << "检查：" << outside << "\n";
            report_["check"]["outside"] = outside;
        }
        checked_ = true;
        return std::nullopt;
    }

    int WriteRows() {
        if (!RowsWanted() || checked_) return kExitReported;  // a check wrote the rows it missed
        TerminalProgress progress(err_, errIsTerminal_);
        StreamSink sink(out_);
        const Outcome<void> written =
            WriteSurvivors(
                sink, Format(), record_,
                [&](double, std::uint64_t rows) {
                    progress.Show(rows, record_.foundCount);
                    return !stopRequested;
                },
                RowEnd());
        progress.Erase();
        const bool flushed = Flushed(out_);
        if (stopRequested) return Cancelled();
        if (!written || !flushed)
            return WriteFailed(sink.Error() != 0 ? sink.Error() : writeError_, "结果");
        return kExitReported;
    }

    std::istream& in_;
    KeptErrorBuffer outBuffer_, errBuffer_;
    std::ostream out_, err_;
    bool errIsTerminal_;
    CliRequest request_;
    Conditions conditions_;
    std::int64_t tolerance_ = 0;
    TextWindow window_;
    std::int32_t groupSize_ = 0;
    std::int32_t guarantee_ = 0;
    std::int32_t match_ = 0;  // 中 p over every combination; 0: the group size
    std::int32_t effort_ = kDefaultEffort;
    RunRecord record_;
    bool checked_ = false;
    std::shared_ptr<const DrawHistory> history_;
    PlanModel plan_{
        "--second"};  // the game, the second zone, the lines and the draws its figures come from
    const std::optional<Game>& game_ = plan_.Played();  // the game as played
    std::optional<Ticket> ticket_;  // --ticket, priced instead of the lines
    std::uint64_t runFound_ = 0;    // the run's survivors, before the further conditions
    int writeError_ = 0;
    bool failureTold_ = false;
    bool fileFailed_ = false;   // a file could not be used: no report
    JsonReport report_ = JsonReport::object();  // the figures, where they go out as JSON
    std::ostream discard_{nullptr};             // the report's text then
};

}  // namespace

void RequestCliStop() { stopRequested = true; }

int CliMain(int argc, const char* const* argv, std::istream& in, std::ostream& out,
            std::ostream& err, bool errIsTerminal) {
    stopRequested = false;
    return Session(in, out, err, errIsTerminal).Main(argc, argv);
}

}  // namespace xuanhao
