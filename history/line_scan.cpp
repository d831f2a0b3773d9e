/*
 * Reads one pasted history line into a LineScan. ScanLine walks the bytes, splitting columns at
 * separators and fields at blanks, and hands each field to a Scanner that records numbers, the
 * first date, the first 期号 and zone marks. The Scanner carries flags from field to field (after a
 * number, after a date, whether the stored date was the last thing read), so a weekday or time
 * joins the date and a colon marks a zone only after a number. After the walk, TakeDateColumns
 * lifts a year, month and day spread over three columns out of the numbers. HeaderOf separately
 * maps a header line's cell names to columns.
 */
#include "history/line_scan.h"

#include <array>

#include "convert/number_fields.h"
#include "convert/utf8.h"
#include "history/draw_fields.h"

namespace xuanhao {

// ScanLine calls this first, so a reused LineScan carries nothing from the previous line.
void LineScan::Clear() {
    numbers.clear();
    before.clear();
    cellOf.clear();
    textOf.clear();
    offsetOf.clear();
    markedIssue.clear();
    date.clear();
    dateText = {};
    dateOffset = 0;
    dateCell = 0;
    cells = 0;
    hardCells = false;
}

namespace {

// Names players put before a zone's numbers: the main zone's are passed
// over, the second zone's mark where it begins.
constexpr std::array<std::string_view, 10> kMainLabels = {"红球", "前区", "基本号", "基本号码", "号码",
                                                          "开奖号码", "中奖号码", "红", "前", "正选号码"};
constexpr std::array<std::string_view, 8> kSecondLabels = {"蓝球", "后区", "特别号", "特别号码",
                                                           "特码", "蓝", "后", "特"};
// Marks between a draw's main numbers and what follows them.
constexpr std::array<std::string_view, 10> kMarks = {"+", "|", "\\", "/", ":", "＋", "｜", "＼", "／", "："};

// Exact matches only: "红球" is found, "红球号" is not.
bool Among(std::string_view text, const auto& names) {
    for (const std::string_view name : names)
        if (text == name) return true;
    return false;
}

// A separator between columns (commas, tabs, semicolons): its length, or 0.
std::size_t ColumnSeparatorAt(std::string_view line, std::size_t at) {
    // Bytes below 0x80 are tested alone; the wide comma and semicolon are multi-byte, so they are
    // compared as whole strings starting at `at`.
    const auto c = static_cast<unsigned char>(line[at]);
    if (c < 0x80) return c == ',' || c == '\t' || c == ';' ? 1 : 0;
    for (const std::string_view wide : {std::string_view("，"), std::string_view("；")})
        if (line.substr(at, wide.size()) == wide) return wide.size();
    return 0;
}

// A separator within a column (white space, 、): its length, or 0.
std::size_t BlankAt(std::string_view line, std::size_t at) {
    // Same scheme as ColumnSeparatorAt: single ASCII blanks, or the listed multi-byte strings
    // matched whole.
    const auto c = static_cast<unsigned char>(line[at]);
    if (c < 0x80) return c == ' ' || c == '\v' || c == '\f' || c == '\r' || c == '\n' ? 1 : 0;
    for (const std::string_view wide : {std::string_view("　"), std::string_view("、"), std::string_view("\xC2\xA0"),
                                        std::string_view("\xEF\xBB\xBF")})
        if (line.substr(at, wide.size()) == wide) return wide.size();
    return 0;
}

// Gives the matched mark's length so the caller can step past it.
std::size_t MarkAt(std::string_view text, std::size_t at) {
    for (const std::string_view mark : kMarks)
        if (text.substr(at, mark.size()) == mark) return mark.size();
    return 0;
}

// A time of day (21:15, 21:15:00), as written after a date.
bool IsTime(std::string_view field) {
    // A field must hold a colon: "2115" or an empty field is not a time, while "21:15" is.
    bool colon = false;
    for (const char c : field) {
        if (c == ':') {
            colon = true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return colon;
}

// Lives for one line. pending_ gathers kMarkBefore and kTextBefore for whichever number is read
// next.
class Scanner {
public:
    Scanner(std::string_view line, LineScan& scan) : line_(line), scan_(scan) {}

    // Tried whole first; only then split at marks. For "06+07", "06" is read, '+' sets
    // kMarkBefore, and "07" carries it.
    void Field(std::string_view field, std::size_t offset, std::uint32_t cell) {
        if (field.empty() || Whole(field, offset, cell)) return;
        // A field of pieces between marks: 06+07, 红球:01.
        std::size_t start = 0;
        bool marked = false;
        for (std::size_t at = 0; at < field.size();) {
            const std::size_t mark = MarkAt(field, at);
            if (mark == 0) {
                at += CharLength(field, at);
                continue;
            }
            marked = true;
            Piece(field.substr(start, at - start), offset + start, cell);
            // A colon or a slash after a word belongs to it (期号:, 红球：).
            const std::string_view text = field.substr(at, mark);
            // For "红球:01", "红球" clears afterNumber_, so the colon adds no mark; in "01:02" it
            // follows a number and does.
            const bool weak = text == ":" || text == "/" || text == "：" || text == "／";
            if (!weak || afterNumber_) Mark();
            at += mark;
            start = at;
        }
        // A field with no mark that is not read whole counts as text before the next number.
        if (!marked) return Text();
        Piece(field.substr(start), offset + start, cell);
    }

private:
    // An empty piece, as between two adjacent marks, adds nothing.
    void Piece(std::string_view piece, std::size_t offset, std::uint32_t cell) {
        if (!piece.empty() && !Whole(piece, offset, cell)) Text();
    }

    // A field read whole: a number, a date, a weekday, a 期号, a zone's name.
    bool Whole(std::string_view field, std::size_t offset, std::uint32_t cell) {
        if (Number(field, offset, cell)) return true;
        if (std::optional<std::string> date = DateOfField(field)) {
            // Only the line's first date is kept; datesLast_ lets a following weekday or time
            // stretch its dateText.
            if (scan_.date.empty()) {
                scan_.date = std::move(*date);
                scan_.dateText = field;
                scan_.dateOffset = offset;
                scan_.dateCell = cell;
                datesLast_ = true;
            }
            Text();
            // Text() clears afterDate_, so it is set again after.
            afterDate_ = true;
            return true;
        }
        if (IsWeekdayField(field) || (afterDate_ && IsTime(field))) {
            // For "2013-04-04 星期四", dateText grows from the date's offset to the end of this
            // field, covering both.
            if (datesLast_) scan_.dateText = line_.substr(scan_.dateOffset, offset + field.size() - scan_.dateOffset);
            const bool keep = afterDate_;
            Text();
            afterDate_ = keep;
            datesLast_ = keep && datesLast_;
            return true;
        }
        if (std::optional<std::string> issue = IssueDigitsOfField(field, true)) {
            if (scan_.markedIssue.empty()) scan_.markedIssue = std::move(*issue);
            Text();
            return true;
        }
        // A date with its 期号 glued on: 2013-04-04(2013038).
        for (const std::string_view open : {std::string_view("("), std::string_view("（")}) {
            const std::size_t at = field.find(open);
            // A parenthesis at the start leaves no date part; such a field is handled by the issue
            // test above.
            if (at == std::string_view::npos || at == 0) continue;
            if (!IssueDigitsOfField(field.substr(at), true) || !DateOfField(field.substr(0, at))) continue;
            // Each half goes through Whole again, so the date and the 期号 are stored as if written
            // apart.
            Whole(field.substr(0, at), offset, cell);
            Whole(field.substr(at), offset + at, cell);
            return true;
        }
        std::string_view name = field;
        // A trailing colon is dropped only when something precedes it, so a bare ":" never becomes
        // an empty name.
        for (const std::string_view colon : {std::string_view(":"), std::string_view("：")})
            if (name.size() > colon.size() && name.substr(name.size() - colon.size()) == colon)
                name.remove_suffix(colon.size());
        if (Among(name, kMainLabels)) {
            // A main-zone label is skipped and resets the flags, so a colon after it is not a
            // mark.
            afterNumber_ = afterDate_ = datesLast_ = false;
            return true;
        }
        if (Among(name, kSecondLabels)) {
            Mark();
            return true;
        }
        return false;
    }

    bool Number(std::string_view field, std::size_t offset, std::uint32_t cell) {
        std::int64_t value = 0;
        std::size_t digits = 0;
        for (std::size_t at = 0; at < field.size();) {
            // A field counts as a number only when every character is a digit DigitAt accepts.
            const int digit = DigitAt(field, at);
            if (digit < 0) return false;
            // At most 18 digits accumulate: 999,999,999,999,999,999 is below kHuge (10^18), so the
            // value cannot overflow and kHuge never equals a real number.
            if (++digits <= 18) value = value * 10 + digit;
        }
        if (digits == 0) return false;
        scan_.numbers.push_back(digits > 18 ? LineScan::kHuge : value);
        scan_.before.push_back(pending_);
        scan_.cellOf.push_back(cell);
        scan_.textOf.push_back(field);
        scan_.offsetOf.push_back(offset);
        // The flags gathered since the last number belong to this one and are reset.
        pending_ = 0;
        afterNumber_ = true;
        afterDate_ = datesLast_ = false;
        return true;
    }

    void Text() {
        pending_ |= LineScan::kTextBefore;
        afterNumber_ = afterDate_ = datesLast_ = false;
    }

    void Mark() {
        pending_ |= LineScan::kMarkBefore;
        afterNumber_ = afterDate_ = datesLast_ = false;
    }

    std::string_view line_;
    LineScan& scan_;
    std::uint8_t pending_ = 0;
    bool afterNumber_ = false, afterDate_ = false, datesLast_ = false;
};

// Counts leading digits, so a year written with four digits gives 4.
std::size_t DigitCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && DigitAt(text, at) >= 0;) ++count;
    return count;
}

// A date in three columns (2013,4,4) becomes the line's date.
void TakeDateColumns(std::string_view line, LineScan& scan) {
    // Runs only when no field held a date and the line had column separators.
    if (!scan.date.empty() || !scan.hardCells) return;
    for (std::size_t i = 0; i + 2 < scan.numbers.size(); ++i) {
        // Three numbers in adjacent cells with no text or mark between them, e.g. 2013,4,4.
        const bool columns = scan.cellOf[i + 1] == scan.cellOf[i] + 1 && scan.cellOf[i + 2] == scan.cellOf[i] + 2 &&
                             (scan.before[i + 1] | scan.before[i + 2]) == 0;
        const std::int64_t y = scan.numbers[i], m = scan.numbers[i + 1], d = scan.numbers[i + 2];
        if (!columns || DigitCount(scan.textOf[i]) != 4 || y < 1990 || y > 2099 || m < 1 || m > 12 || d < 1 || d > 31)
            continue;
        // Pads to YYYYMMDD: 2013, 4, 4 gives "20130404".
        scan.date = std::to_string(y) + (m < 10 ? "0" : "") + std::to_string(m) + (d < 10 ? "0" : "") + std::to_string(d);
        scan.dateOffset = scan.offsetOf[i];
        scan.dateText = line.substr(scan.dateOffset, scan.offsetOf[i + 2] + scan.textOf[i + 2].size() - scan.dateOffset);
        scan.dateCell = scan.cellOf[i];
        const auto from = static_cast<std::ptrdiff_t>(i), to = from + 3;
        // The number after the date is marked as following text, so it is not read as continuing
        // whatever came before the date.
        if (i + 3 < scan.numbers.size()) scan.before[i + 3] |= LineScan::kTextBefore;
        scan.numbers.erase(scan.numbers.begin() + from, scan.numbers.begin() + to);
        scan.before.erase(scan.before.begin() + from, scan.before.begin() + to);
        scan.cellOf.erase(scan.cellOf.begin() + from, scan.cellOf.begin() + to);
        scan.textOf.erase(scan.textOf.begin() + from, scan.textOf.begin() + to);
        scan.offsetOf.erase(scan.offsetOf.begin() + from, scan.offsetOf.begin() + to);
        return;
    }
}

}  // namespace

// Fields are flushed at each quote, separator and blank; `start` always points just past the last
// one.
void ScanLine(std::string_view line, LineScan& scan) {
    scan.Clear();
    Scanner scanner(line, scan);
    std::uint32_t cell = 0;
    bool quoted = false;
    std::size_t start = 0, at = 0;
    const auto flush = [&](std::size_t end) { scanner.Field(line.substr(start, end - start), start, cell); };
    while (at < line.size()) {
        if (line[at] == '"') {
            // A doubled quote inside quotes stays in the field text and does not end the quoting.
            if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                at += 2;  // a quote within the cell
                continue;
            }
            flush(at);
            quoted = !quoted;
            start = ++at;
            continue;
        }
        if (const std::size_t column = ColumnSeparatorAt(line, at)) {
            flush(at);
            // Inside quotes a comma splits fields but not cells, so "01,02" in one quoted cell
            // leaves both numbers in one column.
            if (!quoted) {
                ++cell;
                scan.hardCells = true;
            }
            start = at += column;
            continue;
        }
        if (const std::size_t blank = BlankAt(line, at)) {
            flush(at);
            start = at += blank;
            continue;
        }
        // Multi-byte characters are stepped over whole, so a separator is never matched in the
        // middle of one.
        at += static_cast<unsigned char>(line[at]) < 0x80 ? 1 : CharLength(line, at);
    }
    flush(at);
    // Separators counted plus one: "a,b,c" has 3 cells, a line without any has 1.
    scan.cells = cell + 1;
    TakeDateColumns(line, scan);
}

// Strips spaces and quotes from both ends, repeatedly: "\" 期号 \"" gives 期号.
std::string_view CellText(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '"')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '"')) cell.remove_suffix(1);
    return cell;
}

// Cells split outside quotes, each named by its text. "期号,开奖日期,红球,蓝球" gives issue 0, date 1, main
// 2, second 3.
HeaderColumns HeaderOf(std::string_view line) {
    HeaderColumns header;
    std::int64_t cell = 0;
    std::size_t start = 0;
    bool quoted = false, split = false;
    const auto name = [&](std::string_view text) {
        const auto has = [&text](std::string_view part) { return text.find(part) != std::string_view::npos; };
        const auto starts = [&text](std::string_view part) { return text.substr(0, part.size()) == part; };
        // The first cell of each kind wins; later matches leave the column as it was.
        const auto set = [cell](std::int64_t& column) {
            if (column < 0) column = cell;
        };
        // Tested in this order, so "开奖日期" is a date column even though 开奖号码 would be main.
        if (has("期号") || has("期数") || has("期次") || text == "期" || text == "issue") {
            set(header.issue);
        } else if (has("日期") || has("时间") || text == "date") {
            set(header.date);
        } else if (starts("蓝") || starts("后区") || starts("特别") || starts("特码") || starts("blue")) {
            set(header.second);
        } else if (starts("红") || starts("前区") || starts("号码") || starts("开奖号码") || starts("基本号") ||
                   starts("中奖号码") || starts("red")) {
            set(header.main);
        }
    };
    for (std::size_t at = 0; at <= line.size();) {
        // A quote flips the state before the separator test, so separators inside quotes split
        // nothing.
        if (at < line.size() && line[at] == '"') quoted = !quoted;
        const std::size_t column = at < line.size() && !quoted ? ColumnSeparatorAt(line, at) : 0;
        if (at == line.size() || column > 0) {
            name(CellText(line.substr(start, at - start)));
            if (at == line.size()) break;
            split = true;
            ++cell;
            start = at += column;
            continue;
        }
        at += CharLength(line, at);
    }
    // A line with no separator names nothing, even if its one cell says 期号.
    return split ? header : HeaderColumns{};
}

}  // namespace xuanhao
