/*
 * Builds a history line for a typed draw by taking the latest draw's line as a template and
 * rewriting its numbers, 期号, date and trailing columns in place. It then writes the file back in
 * its own encoding. Place checks the history and the typed 期号, decodes the bytes with Decoded and
 * finds the latest draw's line with FindLine. MadeLine then collects Edits against that line and
 * applies them from the back. LineOfDraw returns only the made line. FileWithDraw splices it
 * before or after the template line and re-encodes with Encoded, while ReadTypedDraw parses the
 * player's text with the same reader that reads history files.
 */
#include "history/add_draw.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "history/draw_fields.h"
#include "history/json_draws.h"
#include "history/line_scan.h"

namespace xuanhao {

namespace {

// Left-pads with '0' up to `width` and never cuts: Padded(7, 2) is "07", while Padded(123, 2)
// stays "123".
std::string Padded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Counts the run of digits at the start of `text` in characters, not bytes; DigitAt moves `at`
// past each digit it reads, which is what ends the loop.
std::size_t DigitCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && DigitAt(text, at) >= 0;) ++count;
    return count;
}

// The date as the template writes its own: 2026-12-13, 2026/12/13 or
// 2026年12月13日, padded as it pads, its weekday after it as it writes one
// (the day's own), anything else after it (a time) kept.
std::string DateLike(const std::string& yyyymmdd, std::string_view written) {
    // Expects at least eight characters, YYYYMMDD: "20261213" gives y 2026, m 12, d 13.
    const int y = std::stoi(yyyymmdd.substr(0, 4)), m = std::stoi(yyyymmdd.substr(4, 2)),
              d = std::stoi(yyyymmdd.substr(6, 2));
    // The template's year is taken as four bytes, so its separator starts at byte 4.
    std::size_t at = 4;
    std::string_view separator = written.substr(at, 1);
    // A wide separator is several bytes in UTF-8, so it replaces the one-byte guess when the
    // template continues with it, for example 年 in 2026年12月13日.
    for (const std::string_view wide : {std::string_view("年"), std::string_view("－"), std::string_view("／")})
        if (written.substr(at, wide.size()) == wide) separator = wide;
    at += separator.size();
    const std::size_t monthDigits = DigitCount(written.substr(at));
    // The template's month width decides the padding of both month and day: "2026/1/5" leaves
    // 20261213 as "2026/12/13", since Padded never cuts.
    const bool padded = monthDigits == 2;
    const std::string_view second = separator == "年" ? std::string_view("月") : separator;
    // Skips the month digits, the second separator and the day digits, so `at` ends just after the
    // template's date.
    at += monthDigits + second.size();
    at += DigitCount(written.substr(at));
    // 日 is three bytes in UTF-8; it is skipped so that it is not taken for a weekday below.
    if (separator == "年" && written.substr(at, 3) == "日") at += 3;
    std::string date = std::to_string(y) + std::string(separator) + Padded(m, padded ? 2 : 1) + std::string(second) +
                       Padded(d, padded ? 2 : 1) + (separator == "年" ? "日" : "");
    // The weekday: the day's own, in the template's words.
    std::string rest(written.substr(std::min(at, written.size())));
    // Indexed by c_encoding, which is 0 for Sunday through 6 for Saturday.
    static constexpr std::array<std::string_view, 7> kDays = {"日", "一", "二", "三", "四", "五", "六"};
    const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::year{y} / m / d}};
    // The first weekday word found after the date is replaced by the new date's own weekday; 天 (as
    // in 星期天) is matched too. For example, written "2026-12-10(四)" with date 20261213 gives
    // "2026-12-13(日)".
    for (const std::string_view day : {"日", "一", "二", "三", "四", "五", "六", "天"}) {
        const std::size_t found = rest.find(day);
        if (found == std::string::npos) continue;
        rest.replace(found, day.size(), kDays[weekday.c_encoding()]);
        break;
    }
    return date + rest;
}

// A replacement of `length` bytes at byte offset `at` of the template line by `text`; a length of
// 0 inserts.
struct Edit {
    std::size_t at, length;
    std::string text;
};

// The template line's draw: where its numbers begin, found as the latest draw's.
std::optional<std::size_t> DrawStart(const LineScan& scan, const DrawView latest) {
    // Finds the first place where k scanned numbers in a row equal the latest draw's main numbers
    // in order; the second zone is not compared.
    const std::size_t k = latest.numbers.size();
    for (std::size_t p = 0; p + k <= scan.numbers.size(); ++p) {
        bool same = true;
        for (std::size_t i = 0; same && i < k; ++i) same = scan.numbers[p + i] == latest.numbers[i];
        if (same) return p;
    }
    return std::nullopt;
}

// The decoded text together with what Encoded needs to write it back the way it was read.
struct FileText {
    std::string text;  // as UTF-8, its byte order mark aside
    enum class Kind { kUtf8, kChinese, kUtf16Little, kUtf16Big } kind = Kind::kUtf8;
    bool mark = false;  // a UTF-8 byte order mark
};

Result<FileText> Decoded(std::string_view bytes) {
    FileText file;
    // The two UTF-16 byte order marks; the first byte tells little-endian from big-endian.
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        file.kind = bytes[0] == '\xFF' ? FileText::Kind::kUtf16Little : FileText::Kind::kUtf16Big;
    } else if (!IsUtf8(bytes)) {
        file.kind = FileText::Kind::kChinese;
    }
    std::optional<std::string> text = AsUtf8(bytes);
    if (!text) return Failure{"开奖历史既不是 UTF-8 也不是 GBK 编码的文字"};
    file.text = std::move(*text);
    // The UTF-8 byte order mark is dropped so that line numbers and offsets match the history
    // reader's, which also drops it; Encoded restores it.
    file.mark = file.text.substr(0, 3) == "\xEF\xBB\xBF";
    if (file.mark) file.text.erase(0, 3);
    return file;
}

std::string Encoded(const FileText& file, const std::string& text) {
    switch (file.kind) {
        case FileText::Kind::kUtf16Little: return "\xFF\xFE" + Utf8ToUtf16(text, false);
        case FileText::Kind::kUtf16Big: return "\xFE\xFF" + Utf8ToUtf16(text, true);
        // If the text cannot be converted back, the UTF-8 text is written as it is.
        case FileText::Kind::kChinese: return Utf8ToChineseCodePage(text).value_or(text);
        case FileText::Kind::kUtf8: break;
    }
    return (file.mark ? "\xEF\xBB\xBF" : "") + text;
}

// The line of the file numbered `n` (from 0): where it starts and ends, and its end of line.
struct LineAt {
    std::size_t start = 0, end = 0;
    std::string ending = "\n";
};

std::optional<LineAt> FindLine(const std::string& text, std::size_t n) {
    std::size_t start = 0, line = 0;
    // Uses `<=` so that the empty line after a final end of line can also be found.
    while (start <= text.size()) {
        std::size_t at = text.find_first_of("\r\n", start);
        if (at == std::string::npos) at = text.size();
        LineAt found{start, at, "\n"};
        if (at < text.size()) found.ending = text.compare(at, 2, "\r\n") == 0 ? "\r\n" : std::string(1, text[at]);
        if (line == n) return found;
        if (at == text.size()) break;
        start = at + found.ending.size();
        ++line;
    }
    return std::nullopt;
}

// The new line, made from the latest draw's line with the typed draw in it.
Result<std::string> MadeLine(std::string_view templateLine, const DrawView latest, const TypedDraw& typed,
                             const std::string& today) {
    // Scans the template line once; every edit offset below is a byte offset into that line.
    LineScan scan;
    ScanLine(templateLine, scan);
    const std::optional<std::size_t> start = DrawStart(scan, latest);
    if (!start) return Failure{"在开奖历史里找不到最新一期的那一行"};
    std::vector<Edit> edits;
    // The numbers, each as wide as the one it takes the place of.
    const auto number = [&](std::size_t i, std::int32_t value) {
        const std::string_view old = scan.textOf[i];
        // A number counts as padded when it has a leading zero or two digits, and is then
        // rewritten at its old digit count: "07" becomes "05", "12" becomes "03", and "7" becomes
        // "5".
        const bool padded = old.size() > 1 && (old[0] == '0' || DigitCount(old) == 2);
        edits.push_back({scan.offsetOf[i], old.size(), Padded(value, padded ? DigitCount(old) : 1)});
    };
    const std::size_t k = latest.numbers.size();
    // Relies on the typed draw having at least as many main numbers as the latest draw.
    for (std::size_t i = 0; i < k; ++i) number(*start + i, typed.draw.numbers[i]);
    // `end` is the byte just after the last main number; it moves past the second zone when the
    // template has one.
    std::size_t end = scan.offsetOf[*start + k - 1] + scan.textOf[*start + k - 1].size();
    const std::size_t s = latest.second.size();
    for (std::size_t i = 0; i < s && i < typed.draw.second.size(); ++i) number(*start + k + i, typed.draw.second[i]);
    if (s > 0) end = scan.offsetOf[*start + k + s - 1] + scan.textOf[*start + k + s - 1].size();
    // A template without a second zone gets the typed one inserted after the main numbers, each
    // value padded to two digits, for example " + 05 12".
    if (s == 0 && !typed.draw.second.empty()) {  // a file of the main numbers alone: the second zone after +
        std::string second = " +";
        for (const std::int32_t n : typed.draw.second) second += " " + Padded(n, 2);
        edits.push_back({end, 0, second});
    }
    // The 期号, in the form the line writes it (five digits where it has five).
    std::string issue = typed.draw.issue;
    // A template 期号 of five digits takes a seven-digit typed issue without its first two digits
    // (2026143 becomes "26143"); any other width takes the issue whole.
    const auto issueLike = [&issue](std::size_t digits) { return digits == 5 && issue.size() == 7 ? issue.substr(2) : issue; };
    bool issued = false;
    // The marked 期号's digits are searched for only before the draw's numbers, so a number inside
    // the draw is never taken for it.
    if (!scan.markedIssue.empty()) {
        const std::size_t at = std::string_view(templateLine.substr(0, scan.offsetOf[*start])).find(scan.markedIssue);
        if (at != std::string_view::npos) {
            edits.push_back({at, scan.markedIssue.size(), issueLike(scan.markedIssue.size())});
            issued = true;
        }
    } else {
        // Without a marked 期号, the nearest number before the draw that has five digits or more is
        // the 期号, the same rule the reader's IssueOf uses.
        for (std::size_t i = *start; i-- > 0;) {
            if (DigitCount(scan.textOf[i]) < 5) continue;
            edits.push_back({scan.offsetOf[i], scan.textOf[i].size(), issueLike(DigitCount(scan.textOf[i]))});
            issued = true;
            break;
        }
    }
    if (!issued) return Failure{"最新一期那一行的期号写法认不出来"};
    // The date, in the line's own form.
    if (!scan.date.empty()) {
        const std::string date = typed.date.empty() ? today : typed.date;
        edits.push_back({scan.dateOffset, scan.dateText.size(), DateLike(date, scan.dateText)});
    }
    // After the draw: the columns kept, empty (sales and prizes are not known yet).
    std::string tail;
    // Walking past the draw, quotes toggle `quoted`, and only unquoted commas, tabs and semicolons
    // end cells. With hard cells, the rest of the draw's cell and every separator are kept while
    // cell contents are dropped: ",500,\"1,000\"" becomes ",,". Without hard cells, the loop stops
    // at once and nothing after the draw is kept.
    bool quoted = false, cellEnded = false;
    for (std::size_t at = end; at < templateLine.size(); ++at) {
        const char c = templateLine[at];
        if (c == '"') quoted = !quoted;
        const bool separator = !quoted && (c == ',' || c == '\t' || c == ';');
        cellEnded = cellEnded || separator;
        if (!scan.hardCells) break;
        if (!cellEnded || separator) tail += c;
    }
    // The tail replaces everything from `end` to the end of the line.
    edits.push_back({end, templateLine.size() - end, tail});
    // Edits are applied from the highest offset down, so each edit's offset still points into text
    // that has not yet changed.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    std::string line(templateLine);
    for (const Edit& edit : edits) line.replace(edit.at, edit.length, edit.text);
    return line;
}

// The decoded file, the made line, and where the template line lies in the decoded text.
struct Placed {
    FileText file;
    std::string line;
    LineAt at;
};

Result<Placed> Place(std::string_view bytes, const DrawHistory& history, const TypedDraw& typed, const std::string& today) {
    if (history.json) return Failure{"这份开奖历史是 JSON 导出，录入开奖只写入文本和 CSV 文件"};
    // Needs draws ordered by 期号, so that the last draw is the latest one and its line can serve as
    // the template.
    if (history.orderedBy != "期号" || history.draws.empty()) return Failure{"这份开奖历史没有期号，录入不了"};
    const DrawView latest = history.draws.back();
    for (const DrawView draw : history.draws)
        if (draw.issue == typed.draw.issue) return Failure{"第 " + typed.draw.issue + " 期已在开奖历史里"};
    // Compares 期号 digit strings as numbers: a shorter string is smaller, so "999" comes before
    // "1000". An equal 期号 has already been refused above.
    const auto below = [](std::string_view a, std::string_view b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    };
    if (below(typed.draw.issue, latest.issue))
        return Failure{"第 " + typed.draw.issue + " 期在最新一期（第 " + std::string(latest.issue) + " 期）之前"};
    Result<FileText> file = Decoded(bytes);
    if (!file) return Failure{file.Message()};
    // latestLine counts the lines of the decoded text without its byte order mark, just as
    // FindLine does.
    const std::optional<LineAt> at = FindLine(file->text, history.latestLine);
    if (!at) return Failure{"在开奖历史里找不到最新一期的那一行"};
    Result<std::string> line =
        MadeLine(std::string_view(file->text).substr(at->start, at->end - at->start), latest, typed, today);
    if (!line) return Failure{line.Message()};
    return Placed{std::move(*file), std::move(*line), *at};
}

}  // namespace

// Reads the typed text as a one-line history. With refuseEmpty off, text with no draw gives zero
// draws and the message below, rather than the reader's own failure.
Result<TypedDraw> ReadTypedDraw(std::string_view typed, const DrawShape& shape) {
    HistoryOptions options;
    options.refuseEmpty = false;
    Outcome<DrawHistory> read = ReadDrawHistory(typed, shape, "录入的开奖", {}, options);
    if (!read) return Failure{read.Message()};
    if (read->draws.size() != 1) {
        // When the text was rejected, the reason for the first rejected line says why.
        if (!read->firstSkipped.empty()) return Failure{read->firstSkipped[0].reason};
        return Failure{"请写一期：期号和 " + DrawContents(shape) + "，如 " + DrawLineExample(shape)};
    }
    TypedDraw draw{read->draws[0].Owned(), {}};
    if (draw.draw.issue.empty()) return Failure{"请在号码前写上期号，如 " + DrawLineExample(shape)};
    if (shape.secondDrawn > 0 && draw.draw.second.empty())
        return Failure{"请写上" + shape.secondName + "，用 + 隔开，如 " + DrawLineExample(shape)};
    // Scans the text a second time to get the date, since the draw it read carries none.
    LineScan scan;
    ScanLine(typed, scan);
    draw.date = scan.date;
    return draw;
}

Result<std::string> LineOfDraw(std::string_view bytes, const DrawHistory& history, const TypedDraw& typed,
                               const std::string& today) {
    // Runs the same checks as FileWithDraw, so any line shown is the one that would be written.
    Result<Placed> placed = Place(bytes, history, typed, today);
    if (!placed) return Failure{placed.Message()};
    return std::move(placed->line);
}

Result<std::string> FileWithDraw(std::string_view bytes, const DrawHistory& history, const TypedDraw& typed,
                                 const std::string& today) {
    Result<Placed> placed = Place(bytes, history, typed, today);
    if (!placed) return Failure{placed.Message()};
    std::string& text = placed->file.text;
    const LineAt& at = placed->at;
    // In a newest-first file, the new line goes just before the latest line and takes that line's
    // ending; otherwise it goes just after the latest line's ending.
    if (history.reversed) {
        text.insert(at.start, placed->line + at.ending);
    } else if (at.end == text.size()) {
        text += at.ending + placed->line;  // the last line, without an end of line: the new one has none either
    } else {
        text.insert(at.end + at.ending.size(), placed->line + at.ending);
    }
    return Encoded(placed->file, text);
}

}  // namespace xuanhao
