#include "history/draw_history.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "history/draw_fields.h"
#include "history/json_draws.h"
#include "history/line_scan.h"

namespace xuanhao {

namespace {

constexpr std::size_t kLinesBetweenChecks = 4096;
constexpr std::size_t kBytesBetweenChecks = 256 << 10;
constexpr std::size_t kLongestLine = 2000;  // bytes: a draw's line is far shorter
constexpr std::size_t kLatestStart = 64;    // a draw begins among a line's first numbers
constexpr std::size_t kLeastIssueDigits = 5;
constexpr std::size_t kSampledLines = 8192;  // lines that tell the layout, at most about twice this

std::int32_t Clipped(std::int64_t n) { return static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX)); }

std::size_t DigitCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && DigitAt(text, at) >= 0;) ++count;
    return count;
}

std::string AsciiDigits(std::string_view text) {
    std::string digits;
    for (std::size_t at = 0; at < text.size();) {
        const int digit = DigitAt(text, at);
        if (digit < 0) break;
        digits += static_cast<char>('0' + digit);
    }
    return digits;
}

// A 期号's digits as a number to sort by (saturating past 19 digits).
std::uint64_t IssueKey(std::string_view issue) {
    std::uint64_t key = 0;
    for (const char c : issue) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        key = key > (UINT64_MAX - digit) / 10 ? UINT64_MAX : key * 10 + digit;
    }
    return key;
}

enum class Fit { kNo, kDraw, kMainOnly };

// Reads the draw that begins at the line's number `p`: its main numbers,
// then (where the shape has one) its second zone, after a mark or next.
class DrawAt {
public:
    explicit DrawAt(const DrawShape& shape) : shape_(shape) {}

    // `choosing`: while the layout is chosen, main numbers alone fit only
    // where the number before them is none of theirs.
    Fit Read(const LineScan& scan, std::size_t p, bool choosing = false) {
        mainFits_ = false;
        main_.clear();
        second_.clear();
        const auto k = static_cast<std::size_t>(shape_.drawn);
        const std::size_t n = scan.numbers.size();
        if (p + k > n || (scan.before[p] & LineScan::kMarkBefore) != 0) return Fit::kNo;
        for (std::size_t i = p; i < p + k; ++i) {
            if (i > p && (scan.before[i] & LineScan::kMarkBefore) != 0) return Fit::kNo;
            const std::int64_t v = scan.numbers[i];
            if (v < shape_.least || v > shape_.most || (shape_.distinct && Holds(main_, v))) return Fit::kNo;
            main_.push_back(static_cast<std::int32_t>(v));
        }
        mainFits_ = true;
        if (shape_.secondDrawn == 0) return Fit::kDraw;
        const std::size_t q = p + k;
        if (q == n) {
            // The main numbers alone, where the number before them is none of
            // theirs: 6 reds after a 期号, not the last 6 of 7 numbers.
            const bool joined = choosing && p > 0 && (scan.before[p] & LineScan::kTextBefore) == 0 &&
                                scan.numbers[p - 1] >= shape_.least && scan.numbers[p - 1] <= shape_.most;
            return joined ? Fit::kNo : Fit::kMainOnly;
        }
        const auto s = static_cast<std::size_t>(shape_.secondDrawn);
        if (SecondLength(scan, q) != s) return Fit::kNo;
        for (std::size_t i = q; i < q + s; ++i) {
            const std::int64_t v = scan.numbers[i];
            const bool within = shape_.special ? v >= shape_.least && v <= shape_.most && !Holds(main_, v)
                                               : v >= shape_.secondLeast && v <= shape_.secondMost;
            if (!within || ((shape_.distinct || shape_.special) && Holds(second_, v))) return Fit::kNo;
            second_.push_back(static_cast<std::int32_t>(v));
        }
        return Fit::kDraw;
    }

    // Why the numbers from `p` on are no draw, in the game's words.
    NoDraw Why(const LineScan& scan, std::size_t p) const {
        const auto k = static_cast<std::size_t>(shape_.drawn);
        const std::size_t n = scan.numbers.size();
        std::vector<std::int32_t> main, second;
        for (std::size_t i = p; i < std::min(n, p + k); ++i) {
            if (i > p && (scan.before[i] & LineScan::kMarkBefore) != 0) break;
            main.push_back(Clipped(scan.numbers[i]));
        }
        if (main.size() < k) {
            return {"号码不够", "号码不够：从第 " + std::to_string(p + 1) + " 个数起只有 " + std::to_string(main.size()) +
                                   " 个" + shape_.mainName + "，每期 " + DrawContents(shape_)};
        }
        const std::size_t q = p + k;
        if (shape_.secondDrawn > 0 && q < n) {
            const std::size_t length = SecondLength(scan, q);
            for (std::size_t i = q; i < std::min(n, q + std::max<std::size_t>(length, 1)); ++i)
                second.push_back(Clipped(scan.numbers[i]));
        }
        if (std::optional<NoDraw> why = CheckDraw(shape_, main, second)) return *why;
        return {"号码多了", "号码多了：这个文件每行只有一期的号码，这行有 " + std::to_string(n) + " 个数"};
    }

    // Whether the last read's main numbers were a draw's, whatever followed them.
    bool MainFits() const { return mainFits_; }
    std::vector<std::int32_t>& Main() { return main_; }
    std::vector<std::int32_t>& Second() { return second_; }

private:
    static bool Holds(const std::vector<std::int32_t>& numbers, std::int64_t v) {
        return std::find(numbers.begin(), numbers.end(), v) != numbers.end();
    }

    // How many numbers from `q` on are the second zone: after a mark, those
    // of its pool up to the next word, mark or column of a spreadsheet (so
    // that a blue too many shows, and sales after it do not count); else as
    // many as the zone draws, up to the next word or mark.
    std::size_t SecondLength(const LineScan& scan, std::size_t q) const {
        const std::size_t n = scan.numbers.size();
        const bool marked = (scan.before[q] & LineScan::kMarkBefore) != 0;
        const auto s = static_cast<std::size_t>(shape_.secondDrawn);
        const std::int64_t least = shape_.special ? shape_.least : shape_.secondLeast;
        const std::int64_t most = shape_.special ? shape_.most : shape_.secondMost;
        std::size_t end = q + 1;
        while (end < n && (scan.before[end] & (LineScan::kMarkBefore | LineScan::kTextBefore)) == 0 &&
               (marked ? (!scan.hardCells || scan.cellOf[end] == scan.cellOf[q]) && scan.numbers[end] >= least &&
                             scan.numbers[end] <= most
                       : end < q + s))
            ++end;
        return end - q;
    }

    const DrawShape& shape_;
    std::vector<std::int32_t> main_, second_;
    bool mainFits_ = false;
};

// Where the draw begins on a line, as the file's layout says.
struct Layout {
    HeaderColumns header;
    bool headed = false;       // the header names the draw's column
    std::size_t start = 0;     // else the number it begins at
    bool trailing = false;     // numbers follow the draw on most lines

    std::optional<std::size_t> StartOf(const LineScan& scan) const {
        if (!headed) return start;
        for (std::size_t i = 0; i < scan.numbers.size(); ++i)
            if (static_cast<std::int64_t>(scan.cellOf[i]) >= header.main) return i;
        return std::nullopt;
    }
};

std::string LineWord(bool json) { return json ? "条" : "行"; }

// The draw's 期号: 第N期 and its kind, the header's column, else the last
// number of five digits or more before the draw.
std::string IssueOf(const LineScan& scan, const Layout& layout, std::size_t start) {
    if (!scan.markedIssue.empty()) return DrawIssueOf(scan.markedIssue);
    if (layout.header.issue >= 0) {
        for (std::size_t i = 0; i < start; ++i)
            if (static_cast<std::int64_t>(scan.cellOf[i]) == layout.header.issue) return DrawIssueOf(AsciiDigits(scan.textOf[i]));
        return {};
    }
    for (std::size_t i = start; i-- > 0;)
        if (DigitCount(scan.textOf[i]) >= kLeastIssueDigits) return DrawIssueOf(AsciiDigits(scan.textOf[i]));
    return {};
}

// The draw's label: what the line holds before its numbers (zone names
// aside), and its date where that comes after them.
std::string LabelOf(std::string_view line, const LineScan& scan, std::size_t start) {
    std::string label;
    const auto add = [&label](std::string_view field) {
        field = CellText(field);
        if (field.empty() || field == "红球" || field == "前区" || field == "红球：" || field == "前区：") return;
        if (!label.empty()) label += ' ';
        label.append(field);
    };
    for (const std::string_view field : SplitFields(line.substr(0, scan.offsetOf[start]))) add(field);
    if (!scan.date.empty() && scan.dateOffset > scan.offsetOf[start]) add(scan.dateText);
    return label;
}

}  // namespace

std::string DrawHistory::OrderText() const {
    if (!orderedBy.empty()) {
        std::string text = "按" + orderedBy;
        if (reversed) return text + "，文件从新到旧，已按从旧到新排列";
        if (sorted) return text + "，文件顺序有乱，已按" + orderedBy + "排列";
        return text + "，文件从旧到新";
    }
    return fileOrder == FileOrder::kNewestFirst ? "按文件顺序，从新到旧，已倒过来" : "按文件顺序，从旧到新";
}

std::string DrawHistory::SkippedKindsText() const {
    std::string text;
    for (const SkippedKind& kind : skippedKinds) {
        if (!text.empty()) text += "；";
        text += kind.kind + " " + std::to_string(kind.lines) + " " + LineWord(json);
    }
    return text;
}

namespace {

// Reads `bytes`, which lie in `held` or elsewhere: text in another encoding
// than UTF-8 is converted once into `held`, letting go of what it held, and
// so is a JSON export's lines.
Outcome<DrawHistory> ReadInto(std::string_view bytes, std::string& held, const DrawShape& shape,
                              const std::string& name, const ProgressCheck& progress, const HistoryOptions& options);

}  // namespace

Outcome<DrawHistory> ReadDrawHistory(std::string_view bytes, const DrawShape& shape, const std::string& name,
                                    const ProgressCheck& progress, const HistoryOptions& options) {
    std::string converted;  // UTF-8 is read where it lies
    return ReadInto(bytes, converted, shape, name, progress, options);
}

Outcome<DrawHistory> ReadOwnedDrawHistory(std::string&& bytes, const DrawShape& shape, const std::string& name,
                                    const ProgressCheck& progress, const HistoryOptions& options) {
    return ReadInto(bytes, bytes, shape, name, progress, options);
}

namespace {

Outcome<DrawHistory> ReadInto(std::string_view bytes, std::string& held, const DrawShape& shape,
                              const std::string& name, const ProgressCheck& progress, const HistoryOptions& options) {
    if (shape.drawn < 1) return Failure{"读不了 " + name + "：每期的号码个数（组选数）须大于 0"};
    std::string_view text = bytes;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF" || !IsUtf8(bytes)) {
        std::optional<std::string> utf8 = AsUtf8(bytes);
        if (!utf8) return Failure{"读不了 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
        held = std::move(*utf8);  // `bytes` may have lain here: read no more of them
        text = held;
    }
    DrawHistory history;
    history.shape = shape;
    if (LooksLikeJson(text)) {
        Outcome<std::string> lines = JsonDrawLines(text, name, progress);
        if (lines.WasCancelled()) return Cancelled{};
        if (!lines) return Failure{lines.Message()};
        held = std::move(*lines);
        text = held;
        history.json = true;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (progress && !progress(0, 0)) return Cancelled{};
    std::size_t bytesSinceCheck = 0;
    // Each line in turn, its number from 0, as TextLines splits them; false once cancelled.
    const auto eachLine = [&](double from, const auto& take) {
        std::size_t n = 0, start = 0;
        while (start < text.size()) {
            // The line ends at the first \r or \n: found with memchr, \n first.
            const void* newline = std::memchr(text.data() + start, '\n', text.size() - start);
            std::size_t at = newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - text.data())
                                                : text.size();
            if (const void* cr = std::memchr(text.data() + start, '\r', at - start))
                at = static_cast<std::size_t>(static_cast<const char*>(cr) - text.data());
            const std::string_view line = text.substr(start, at - start);
            if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
            start = at + 1;
            bytesSinceCheck += line.size();
            if (n % kLinesBetweenChecks == 0 || bytesSinceCheck > kBytesBetweenChecks) {
                bytesSinceCheck = 0;
                const double share = from + 0.5 * static_cast<double>(start) / static_cast<double>(text.size() + 1);
                if (progress && !progress(share, history.draws.size())) return false;
            }
            take(n++, line);
        }
        return true;
    };
    LineScan scan;
    DrawAt drawAt(shape);

    // The layout: the header's columns, else the number most lines' draws begin at.
    Layout layout;
    // (start, numbers) → lines: where a draw fits, its main numbers alone, or at least its main numbers.
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> draws, mainOnly, mains;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> firstInPool;  // where nothing fits: the first number of the pool
    bool numbersSeen = false;
    // The layout is told by the lines up to the first numbers and a sample
    // of the rest spread down the file (the first lines and then evenly).
    const std::size_t lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const std::size_t stride = std::max<std::size_t>(1, lineCount / kSampledLines);
    std::size_t numberLines = 0, headerFits = 0;  // of the lines read for the layout
    const auto tallyLayout = [&](bool sample) { return eachLine(0, [&](std::size_t n, std::string_view line) {
        if (line.size() > kLongestLine || (sample && numbersSeen && n >= kSampledLines && n % stride != 0)) return;
        ScanLine(line, scan);
        if (scan.numbers.empty()) {
            if (!numbersSeen && !layout.headed) {
                layout.header = HeaderOf(line);
                layout.headed = layout.header.main >= 0;
            }
            return;
        }
        numbersSeen = true;
        ++numberLines;
        if (layout.headed) {
            const std::optional<std::size_t> start = layout.StartOf(scan);
            headerFits += start && drawAt.Read(scan, *start) != Fit::kNo ? 1 : 0;
        }
        for (std::size_t p = 0; p < std::min(scan.numbers.size(), kLatestStart); ++p) {
            const Fit fit = drawAt.Read(scan, p, true);
            if (fit != Fit::kNo) ++(fit == Fit::kDraw ? draws : mainOnly)[{p, scan.numbers.size()}];
            if (drawAt.MainFits()) ++mains[{p, scan.numbers.size()}];
        }
        const auto inPool = std::find_if(scan.numbers.begin(), scan.numbers.end(),
                                         [&shape](std::int64_t v) { return v >= shape.least && v <= shape.most; });
        ++firstInPool[{static_cast<std::size_t>(inPool - scan.numbers.begin()), scan.numbers.size()}];
    }); };
    if (!tallyLayout(true)) return Cancelled{};
    // A sample without a single draw (a long preamble of other numbers) tells
    // nothing: every line does.
    if (draws.empty() && mainOnly.empty() && stride > 1) {
        mains.clear();
        firstInPool.clear();
        numberLines = headerFits = 0;
        if (!tallyLayout(false)) return Cancelled{};
    }
    // A header whose columns most lines do not keep (its names apart by
    // commas, the lines by spaces) tells nothing.
    if (layout.headed && headerFits * 2 < numberLines) layout.headed = false;
    if (!layout.headed) {
        // The start most lines fit, the earliest of equals (a draw's numbers
        // again in the order drawn may follow it); then whether most lines
        // fitting there hold more numbers after it.
        const auto& tally = !draws.empty() ? draws : !mainOnly.empty() ? mainOnly : !mains.empty() ? mains : firstInPool;
        const std::size_t need = static_cast<std::size_t>(shape.drawn) + static_cast<std::size_t>(shape.secondDrawn);
        std::map<std::size_t, std::size_t> byStart;
        for (const auto& [at, count] : tally) byStart[at.first] += count;
        const auto commonestCount = [&](std::size_t start) {
            std::map<std::size_t, std::size_t> byCount;
            for (const auto* fits : {&draws, &mainOnly})
                for (const auto& [at, count] : *fits)
                    if (at.first == start) byCount[at.second] += count;
            std::size_t most = 0, commonest = 0;
            for (const auto& [numbers, count] : byCount) {
                if (count <= most) continue;
                most = count;
                commonest = numbers;
            }
            return commonest;
        };
        std::size_t most = 0;
        for (const auto& [start, count] : byStart) {
            if (count <= most) continue;
            most = count;
            layout.start = start;
        }
        const std::size_t commonest = commonestCount(layout.start);
        layout.trailing = commonest > layout.start + need;
    }

    // The draws, each where the layout says.
    std::vector<std::uint32_t> lineOf;  // by draw, from 0
    std::vector<std::uint32_t> dateOf;  // by draw: YYYYMMDD, 0 without
    // Room for every draw at once: a vector grown by doubling would hold
    // twice the draws' room at its peak.
    history.draws.reserve(lineCount, lineCount * static_cast<std::size_t>(shape.drawn + shape.secondDrawn));
    lineOf.reserve(lineCount);
    dateOf.reserve(lineCount);
    std::map<std::string, std::size_t> kinds;
    const auto skip = [&](std::size_t n, NoDraw why) {
        ++history.skipped;
        ++kinds[why.kind];
        if (history.firstSkipped.size() < options.skippedKept) history.firstSkipped.push_back({n + 1, std::move(why.reason)});
    };
    const bool read = eachLine(0.5, [&](std::size_t n, std::string_view line) {
        if (line.size() > kLongestLine) {
            ++history.numberLines;
            return skip(n, {"太长", "太长，不是开奖号码"});
        }
        ScanLine(line, scan);
        if (scan.numbers.empty()) return;
        ++history.numberLines;
        const std::optional<std::size_t> start = layout.StartOf(scan);
        if (!start) return skip(n, {"号码不够", "表头的号码列里没有号码"});
        const Fit fit = drawAt.Read(scan, *start);
        // Numbers after the draw are a draw of another size, unless most lines
        // have such (columns after the draw) or a mark sets them apart.
        const std::size_t used = *start + drawAt.Main().size() + drawAt.Second().size();
        const bool more = used < scan.numbers.size() && (scan.before[used] & LineScan::kMarkBefore) == 0;
        if (fit == Fit::kNo || (!layout.trailing && !layout.headed && more)) return skip(n, drawAt.Why(scan, *start));
        if (fit == Fit::kMainOnly) ++history.mainOnly;
        const std::string issue = IssueOf(scan, layout, *start);
        const std::string label = LabelOf(line, scan, *start);
        history.draws.push_back(DrawView(label, drawAt.Main(), drawAt.Second(), issue));
        lineOf.push_back(static_cast<std::uint32_t>(n));
        dateOf.push_back(scan.date.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(scan.date)));
    });
    if (!read) return Cancelled{};
    for (const auto& [kind, count] : kinds) history.skippedKinds.push_back({kind, count});
    std::stable_sort(history.skippedKinds.begin(), history.skippedKinds.end(),
                     [](const SkippedKind& a, const SkippedKind& b) { return a.lines > b.lines; });
    if (history.draws.empty() && !options.refuseEmpty) return history;
    if (history.draws.empty()) {
        std::string message = name + " 里没有开奖号码：每行一期，" + DrawContents(shape) + "，前面可有期号或日期";
        if (shape.secondDrawn > 0) message += "，" + shape.secondName + "可用 + 隔开";
        message += "，如 “" + DrawLineExample(shape) + "”";
        if (!history.skippedKinds.empty()) {
            message += "；有号码的 " + std::to_string(history.numberLines) + " " + LineWord(history.json) +
                       "都不是，最多的是" + history.skippedKinds[0].kind + "（" +
                       std::to_string(history.skippedKinds[0].lines) + " " + LineWord(history.json) + "）";
        }
        return Failure{std::move(message)};
    }

    // The order: by 期号 where every draw has one, else by date where every
    // draw has one, else the file's as the player says. Draws are put in
    // order where they lie, through a list of their places.
    const std::size_t count = history.draws.size();
    std::vector<std::uint32_t> order(count);
    for (std::size_t d = 0; d < count; ++d) order[d] = static_cast<std::uint32_t>(d);
    std::vector<std::uint64_t> keys;
    if (std::all_of(history.draws.begin(), history.draws.end(), [](const DrawView d) { return !d.issue.empty(); })) {
        history.orderedBy = "期号";
        keys.reserve(count);
        for (const DrawView draw : history.draws) keys.push_back(IssueKey(draw.issue));
    } else if (std::all_of(dateOf.begin(), dateOf.end(), [](std::uint32_t d) { return d != 0; })) {
        history.orderedBy = "日期";
        keys.assign(dateOf.begin(), dateOf.end());
    }
    if (!keys.empty()) {
        // Keys past 64 bits (a 期号 of twenty digits) are told apart by their digits.
        const auto below = [&](std::uint32_t a, std::uint32_t b) {
            if (keys[a] != keys[b] || keys[a] != UINT64_MAX) return keys[a] < keys[b];
            const std::string_view x = history.draws[a].issue;
            const std::string_view y = history.draws[b].issue;
            return x.size() != y.size() ? x.size() < y.size() : x < y;
        };
        // Newest first where more neighbours fall than rise: pages appended
        // out of order are sorted without being taken for the file's order.
        std::size_t falls = 0, rises = 0;
        for (std::uint32_t d = 1; d < count; ++d) {
            falls += below(d, d - 1) ? 1 : 0;
            rises += below(d - 1, d) ? 1 : 0;
        }
        history.reversed = falls > rises;
        if (history.reversed) std::reverse(order.begin(), order.end());
        history.sorted = !std::is_sorted(order.begin(), order.end(), below);
        if (progress && !progress(1.0, count)) return Cancelled{};
        std::stable_sort(order.begin(), order.end(), below);
        if (progress && !progress(1.0, count)) return Cancelled{};
    } else {
        history.fileOrder = options.order == FileOrder::kNewestFirst ? FileOrder::kNewestFirst : FileOrder::kOldestFirst;
        if (history.fileOrder == FileOrder::kNewestFirst) std::reverse(order.begin(), order.end());
    }
    std::vector<std::uint64_t>().swap(keys);  // freed before the draws are moved: a history may be millions
    std::vector<std::uint32_t>().swap(dateOf);
    // The same 期号 twice: once with the same numbers; refused with others.
    const auto sameDraw = [](const DrawView a, const DrawView b) {
        const auto sorted = [](std::span<const std::int32_t> numbers) {
            std::vector<std::int32_t> copy(numbers.begin(), numbers.end());
            std::sort(copy.begin(), copy.end());
            return copy;
        };
        return sorted(a.numbers) == sorted(b.numbers) && sorted(a.second) == sorted(b.second);
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t d = order[i];
        if (history.orderedBy == "期号" && kept > 0) {
            const std::uint32_t last = order[kept - 1];
            const DrawView draw = history.draws[d];
            if (draw.issue == history.draws[last].issue) {
                if (!sameDraw(draw, history.draws[last])) {
                    const std::size_t a = std::min(lineOf[d], lineOf[last]) + std::size_t{1};
                    const std::size_t b = std::max(lineOf[d], lineOf[last]) + std::size_t{1};
                    const std::string word = LineWord(history.json);
                    std::string message = "读不了 " + name;
                    message.append("：第 ").append(std::to_string(a)).append(" ").append(word);
                    message.append("和第 ").append(std::to_string(b)).append(" ").append(word);
                    message.append("都是第 ").append(draw.issue).append(" 期，号码却不同");
                    return Failure{std::move(message)};
                }
                ++history.merged;
                continue;
            }
        }
        order[kept++] = d;
    }
    // The draws merged away go last, in any order, and are dropped.
    std::vector<bool> placed(count, false);
    for (std::size_t i = 0; i < kept; ++i) placed[order[i]] = true;
    for (std::size_t d = 0, i = kept; d < count; ++d)
        if (!placed[d]) order[i++] = static_cast<std::uint32_t>(d);
    history.latestLine = lineOf[order[kept - 1]];
    history.draws.Reorder(order, kept);
    return history;
}

}  // namespace

}  // namespace xuanhao
