#include "wheel/wheel_base.h"

#include <algorithm>

#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "convert/number_text.h"
#include "run/candidates.h"
#include "ticket/ticket.h"
#include "wheel/combinations.h"
#include "wheel/line_parts.h"
#include "wheel/part_index.h"

namespace xuanhao {

namespace {

constexpr double kMostPartsCheckingLines = 1e9;  // parts the check of lines looks up
constexpr std::uint64_t kMostTicketLines = 10'000'000;  // lines a file's tickets make, at most
constexpr std::size_t kMissedBatchRows = 65536;

// A progress check that hears only the share from `from` to `to` of the whole.
ProgressCheck Scaled(const ProgressCheck& progress, double from, double to) {
    if (!progress) return {};
    return [progress, from, to](double share, std::uint64_t count) {
        return progress(from + (to - from) * share, count);
    };
}

}  // namespace

std::int32_t MatchOver(const RunRecord& record, WheelBase base, const WheelGuarantee& guarantee) {
    return base == WheelBase::kSurvivors || guarantee.match <= 0 ? record.lineSize : guarantee.match;
}

std::optional<std::uint64_t> BaseRows(const RunRecord& record, WheelBase base, std::int32_t match) {
    if (base == WheelBase::kSurvivors) return record.foundCount;
    const auto candidates = RunCandidates(record.texts, record.lineSize);
    if (!candidates) return std::nullopt;
    const double all = Choose(static_cast<double>(candidates->size()),
                              match > 0 ? match : record.lineSize);
    if (all >= 1.8e19) return std::nullopt;
    return static_cast<std::uint64_t>(all);
}

Result<void> CheckWheel(const RunRecord& record, WheelBase base, const WheelGuarantee& guarantee,
                        std::uint64_t machineBytes) {
    const auto candidates = RunCandidates(record.texts, record.lineSize);
    if (base == WheelBase::kSurvivors) {
        const double numbers = candidates ? static_cast<double>(candidates->size()) : 1e18;
        return CheckCoverable(record.foundCount, record.lineSize, guarantee.t, numbers, machineBytes);
    }
    if (!candidates) return Failure{"这组文字开始不了一次筛选"};
    return CheckAllCombinationsCoverable(candidates->size(), record.lineSize, guarantee.t,
                                         machineBytes, guarantee.match);
}

Outcome<Wheel> WheelOver(const RunRecord& record, WheelBase base, const CoverOptions& options) {
    if (Result<void> fits = CheckWheel(record, base, {options.match, options.guarantee}); !fits)
        return Failure{fits.Message()};
    if (base == WheelBase::kAllCombinations) {
        const auto candidates = RunCandidates(record.texts, record.lineSize);
        return CoverAllCombinations(*candidates, record.lineSize, options);
    }
    const Outcome<std::vector<std::int32_t>> rows =
        GatherSurvivors(record, Scaled(options.progress, 0, 0.1));
    if (!rows) return Cancelled{};
    CoverOptions rest = options;
    rest.match = 0;  // a survivor is a whole draw
    rest.progress = Scaled(options.progress, 0.1, 1);
    return CoverRows(*rows, record.lineSize, rest);
}

Outcome<std::vector<std::int32_t>> ParseLines(std::string_view bytes, std::int32_t lineSize,
                                             const std::string& name,
                                             const std::function<bool()>& goOn) {
    const std::optional<std::string> text = AsUtf8(bytes);
    if (!text) return Failure{"读不了 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
    std::vector<std::int32_t> lines;
    const std::vector<std::string_view> rows = TextLines(*text);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        if ((n & 0xFFFF) == 0xFFFF && goOn && !goOn()) return Cancelled{};
        if (SplitFields(rows[n]).empty()) continue;
        const std::string where = name + " 第 " + std::to_string(n + 1) + " 行：";
        // A row is a ticket: a line, or a 复式 or 胆拖 standing for every line it makes.
        const Result<Ticket> ticket = ReadTicket(rows[n], lineSize);
        if (!ticket) return Failure{where + ticket.Message()};
        const std::uint64_t made = LinesOfTicket(*ticket, lineSize);
        if (made > kMostTicketLines - lines.size() / static_cast<std::size_t>(lineSize)) {
            return Failure{where + TicketKind(*ticket, lineSize, 0) + " 共 " + GroupedNumberText(made) +
                           " 注，连同前面的多于 " + GroupedNumberText(kMostTicketLines) + " 注"};
        }
        AppendTicketLines(*ticket, lineSize, lines);
    }
    if (lines.empty()) return Failure{name + " 里没有一注号码（每行一注，号码以逗号或空格分隔）"};
    return lines;
}

std::string NumbersOutsideNote(std::span<const std::int32_t> lines, const RunRecord& record) {
    const std::optional<std::vector<std::int32_t>> candidates = RunCandidates(record.texts, record.lineSize);
    if (!candidates) return {};
    std::vector<std::int32_t> outside;
    for (const std::int32_t number : lines)
        if (std::find(candidates->begin(), candidates->end(), number) == candidates->end())
            outside.push_back(number);
    if (outside.empty()) return {};
    std::sort(outside.begin(), outside.end());
    outside.erase(std::unique(outside.begin(), outside.end()), outside.end());
    constexpr std::size_t kNamed = 10;
    std::string note = "号码 ";
    for (std::size_t i = 0; i < std::min(outside.size(), kNamed); ++i)
        note += (i > 0 ? "、" : "") + std::to_string(outside[i]);
    return note + (outside.size() > kNamed ? " 等 " + std::to_string(outside.size()) + " 个" : " ") +
           "不在候选号码里";
}

Result<void> CheckCheckable(const RunRecord& record, WheelBase base,
                            const WheelGuarantee& guarantee) {
    const std::int32_t g = record.lineSize, t = guarantee.t;
    const std::int32_t p = MatchOver(record, base, guarantee);
    // Over every combination a draw may hold more numbers than a line: up to the candidates.
    std::int32_t mostMatch = g;
    if (base == WheelBase::kAllCombinations) {
        if (const auto candidates = RunCandidates(record.texts, record.lineSize))
            mostMatch = MostMatch(candidates->size(), g);
    }
    if (p < 1 || p > mostMatch) return Failure{"中号数须在 1 到 " + std::to_string(mostMatch) + " 之间"};
    if (t < 1 || t > std::min(p, g)) return Failure{"保号数须在 1 到 " + std::to_string(std::min(p, g)) + " 之间"};
    const std::optional<std::uint64_t> rows = BaseRows(record, base, p);
    if (!rows) return Failure{"要检查的组合太多"};
    const double parts = static_cast<double>(*rows) * Choose(p, t);
    if (parts <= kMostPartsCheckingLines) return {};
    return Failure{"要检查的组合太多（共 " + std::to_string(*rows) + " 组，每组 " +
                   std::to_string(static_cast<std::uint64_t>(Choose(p, t))) +
                   " 种取法）；请用更多条件进一步缩小结果，或改用别的保号数"};
}

Outcome<LinesChecked> CheckLines(const RunRecord& record, WheelBase base,
                                const WheelGuarantee& guarantee,
                                std::span<const std::int32_t> lines, const ProgressCheck& progress,
                                const MissedRows& missed) {
    if (Result<void> fits = CheckCheckable(record, base, guarantee); !fits)
        return Failure{fits.Message()};
    const std::int32_t g = record.lineSize, t = guarantee.t;
    const auto size = static_cast<std::size_t>(g);
    const auto drawn = static_cast<std::size_t>(MatchOver(record, base, guarantee));
    LinesChecked checked;
    checked.lines = lines.size() / size;
    const std::uint64_t total = *BaseRows(record, base, static_cast<std::int32_t>(drawn));
    // The lines' parts, a line at a time, so that a stop is heard among millions of them.
    LineParts parts({}, static_cast<std::uint32_t>(g), static_cast<std::uint32_t>(t));
    for (std::size_t at = 0; at + size <= lines.size(); at += size) {
        parts.Add(lines.subspan(at, size));
        if (((at / size) & 0xFFFF) == 0xFFFF && progress && !progress(0, 0)) return Cancelled{};
    }
    std::vector<std::int32_t> pending;  // missed rows not yet handed over
    bool stopped = false, refused = false;  // by the progress check, by the receiver of missed rows
    const auto handOver = [&] {
        if (missed && !pending.empty() && !missed(pending)) stopped = refused = true;
        pending.clear();
        return !stopped;
    };
    // One row of the base; false to stop.
    const auto look = [&](std::span<const std::int32_t> row) {
        ++checked.rows;
        if (parts.Covers(row)) {
            ++checked.covered;
        } else if (missed) {
            pending.insert(pending.end(), row.begin(), row.end());
            if (pending.size() >= kMissedBatchRows * row.size() && !handOver()) return false;
        }
        if ((checked.rows & 0xFFFF) == 0 && progress &&
            !progress(static_cast<double>(checked.rows) /
                          static_cast<double>(std::max<std::uint64_t>(total, 1)),
                      checked.rows)) {
            stopped = true;
            return false;
        }
        return true;
    };

    bool complete = true;
    if (base == WheelBase::kAllCombinations) {
        // Ascending, as every table lists its rows.
        std::vector<std::int32_t> candidates = *RunCandidates(record.texts, record.lineSize);
        std::sort(candidates.begin(), candidates.end());
        std::vector<std::int32_t> row(drawn);
        complete = ForEachCombination(static_cast<std::uint32_t>(candidates.size()),
                                      static_cast<std::uint32_t>(drawn),
                                      [&](const std::vector<std::uint32_t>& pick) {
                                          for (std::size_t i = 0; i < drawn; ++i)
                                              row[i] = candidates[pick[i]];
                                          return look(row);
                                      });
    } else if (record.KeptCount() == record.foundCount) {
        for (std::size_t at = 0; complete && at + size <= record.keptRows.size(); at += size)
            complete = look(std::span(record.keptRows).subspan(at, size));
    } else {
        std::vector<std::int32_t> batchRows;
        std::uint64_t streamed = 0;
        complete = StreamSurvivors(
            record,
            [&](RowBatch& batch) {
                batchRows.clear();
                AppendRows(batch, batchRows);
                for (std::size_t at = 0; at + size <= batchRows.size(); at += size)
                    if (!look(std::span(batchRows).subspan(at, size))) return false;
                return true;
            },
            [&] { return !stopped; }, streamed);
    }
    if (complete && !stopped) handOver();
    if (refused) return Failure{"漏掉的组没能写出"};
    if (stopped || !complete) return Cancelled{};
    return checked;
}

}  // namespace xuanhao
