#include "history/draw_history.h"

#include <algorithm>

#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "history/draw_fields.h"

namespace xuanhao {

namespace {

constexpr std::size_t kLinesBetweenChecks = 4096;
constexpr std::size_t kBytesBetweenChecks = 256 << 10;
constexpr std::size_t kLongestLine = 2000;  // bytes: a draw's line is far shorter
constexpr std::int32_t kLeastIssue = 10000;  // no lottery draws a number this large; a 期号 is

// Where a special number (or a second zone) begins: at "+" or "|"; the mark's length.
std::pair<std::size_t, std::size_t> SpecialMark(std::string_view line) {
    std::pair<std::size_t, std::size_t> found{line.size(), 0};
    for (const std::string_view mark : {"+", "|", "＋", "｜"}) {
        const std::size_t at = line.find(mark);
        if (at < found.first) found = {at, mark.size()};
    }
    return found;
}

bool Blank(std::string_view line) { return SplitFields(line).empty(); }

// Whether the digits a stand for a smaller number than b (no leading zeros).
bool NumberBelow(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// What a draw line looks like, for the message of a file that has none.
std::string DrawLineExample(std::int32_t drawSize) {
    std::string example = "2026001";
    for (std::int32_t n = 0; n < std::min(drawSize, 12); ++n) {
        const std::int32_t value = 1 + 4 * n;
        example += (value < 10 ? " 0" : " ") + std::to_string(value);
    }
    return example + (drawSize > 12 ? " …" : "");
}

}  // namespace

Outcome<DrawHistory> ReadDrawHistory(std::string_view bytes, std::int32_t drawSize,
                                    const std::string& name, const ProgressCheck& progress,
                                    std::size_t skippedKept, std::int32_t secondSize) {
    if (drawSize < 1) return Failure{"读不了 " + name + "：每期的号码个数（组选数）须大于 0"};
    const auto s2 = static_cast<std::size_t>(std::max(secondSize, 0));
    const std::optional<std::string> text = AsUtf8(bytes);
    if (!text) return Failure{"读不了 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
    const auto g = static_cast<std::size_t>(drawSize);
    DrawHistory history;
    const std::vector<std::string_view> lines = TextLines(*text);
    // The first few skipped lines are kept; a line skipped once the file is
    // read may come before them, so a few more are kept until they are sorted.
    const auto skip = [&](std::size_t n, std::string reason) {
        ++history.skipped;
        if (history.firstSkipped.size() < 2 * skippedKept)
            history.firstSkipped.push_back({n + 1, std::move(reason)});
    };
    // A draw as read, before the file's order and its 期号 are known.
    struct Read {
        std::size_t line = 0;
        Draw draw;
        std::optional<std::string> issue, date;
        bool maybeIssue = false;
    };
    std::vector<Read> reads;
    std::vector<std::optional<std::string>> issueOf, dateOf;  // by draw
    std::size_t bytesSinceCheck = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        bytesSinceCheck += lines[n].size();
        const bool check = n % kLinesBetweenChecks == 0 || bytesSinceCheck > kBytesBetweenChecks;
        if (check) bytesSinceCheck = 0;
        if (check && progress &&
            !progress(static_cast<double>(n) / static_cast<double>(lines.size()),
                      history.draws.size())) {
            return Cancelled{};
        }
        if (lines[n].size() > kLongestLine) {
            skip(n, "太长，不是开奖号码");
            continue;
        }
        if (Blank(lines[n])) continue;
        const auto [markAt, markLength] = SpecialMark(lines[n]);
        const std::vector<std::string_view> fields = SplitFields(lines[n].substr(0, markAt));
        // The second zone: after the mark, or else the last numbers of the line.
        std::vector<std::int32_t> second;
        bool secondAfterMark = false;
        if (s2 > 0 && markLength > 0) {
            secondAfterMark = true;
            bool numbers = true;
            for (const std::string_view field : SplitFields(lines[n].substr(markAt + markLength))) {
                const std::optional<std::int32_t> number = FieldNumber(field, false);
                if (!number) {
                    numbers = false;
                    break;
                }
                second.push_back(*number);
            }
            if (!numbers || second.size() != s2) {
                skip(n, "第二区应为 " + std::to_string(s2) + " 个号码");
                continue;
            }
        }
        const std::size_t wanted = g + (s2 > 0 && !secondAfterMark ? s2 : 0);  // numbers ending the line
        // Dates and weekdays, wherever they stand, are never numbers of the draw.
        std::vector<std::size_t> plain;  // the other fields, by index
        std::optional<std::string> date;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (auto found = DateOfField(fields[f])) {
                date = std::move(found);
            } else if (!IsWeekdayField(fields[f])) {
                plain.push_back(f);
            }
        }
        // The numbers that end the line.
        std::vector<std::int32_t> trailing;
        for (auto f = plain.rbegin(); f != plain.rend(); ++f) {
            const std::optional<std::int32_t> number = FieldNumber(fields[*f], false);
            if (!number) break;
            trailing.push_back(*number);
        }
        if (trailing.empty()) {
            skip(n, "不是开奖号码");
            continue;
        }
        if (trailing.size() < wanted || trailing.size() > wanted + 1) {
            // A 期号 before the numbers is not counted among them.
            const bool issueFirst = trailing.back() >= kLeastIssue;
            skip(n, "有 " + std::to_string(trailing.size() - (issueFirst ? 1 : 0)) + " 个号码，每期应为 " +
                        std::to_string(wanted) + " 个");
            continue;
        }
        Read read;
        read.line = n;
        // trailing holds the line's last numbers from the end backwards.
        const auto fromEnd = [&trailing](std::size_t count, std::size_t skipped) {
            return std::vector<std::int32_t>(trailing.rbegin() + static_cast<std::ptrdiff_t>(trailing.size() - skipped - count),
                                             trailing.rend() - static_cast<std::ptrdiff_t>(skipped));
        };
        const std::size_t secondInLine = wanted - g;
        read.draw.numbers = fromEnd(g, secondInLine);
        read.draw.second = secondAfterMark ? std::move(second) : fromEnd(secondInLine, 0);
        const std::size_t firstNumber = plain[plain.size() - wanted];
        std::vector<std::size_t> labelPlain;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (f >= firstNumber && std::find(plain.begin(), plain.end(), f) != plain.end()) continue;
            if (!read.draw.label.empty()) read.draw.label += ' ';
            read.draw.label.append(fields[f]);
            if (std::find(plain.begin(), plain.end(), f) != plain.end()) labelPlain.push_back(f);
        }
        if (labelPlain.size() == 1) read.issue = IssueOfField(fields[labelPlain[0]]);
        read.draw.issue = read.issue.value_or("");
        read.date = std::move(date);
        // A line of numbers alone whose first is far beyond any lottery's
        // numbers may be a 期号 with a number missing: the file decides.
        read.maybeIssue = read.draw.label.empty() && read.draw.numbers[0] >= kLeastIssue;
        reads.push_back(std::move(read));
    }
    // In a file whose draws carry 期号, a line of numbers alone that begins
    // with one is a draw a number short, not a draw holding its 期号.
    const bool issues = std::any_of(reads.begin(), reads.end(), [](const Read& r) { return r.issue.has_value(); });
    for (Read& read : reads) {
        if (issues && read.maybeIssue) {
            skip(read.line, "少一个号码（" + std::to_string(read.draw.numbers[0]) + " 像是期号）");
            continue;
        }
        history.draws.push_back(std::move(read.draw));
        issueOf.push_back(std::move(read.issue));
        dateOf.push_back(std::move(read.date));
    }
    std::sort(history.firstSkipped.begin(), history.firstSkipped.end(),
              [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
    if (history.firstSkipped.size() > skippedKept) history.firstSkipped.resize(skippedKept);
    if (history.draws.empty()) {
        return Failure{name + " 里没有开奖号码：每行一期，最后 " + std::to_string(g) +
                       " 个是号码，前面可有期号或日期，特别号用 + 或 | 隔开，如 “" +
                       DrawLineExample(drawSize) + "”"};
    }
    // The order: by the 期号 where every draw has one, else by the dates where
    // every draw has one; newest first when they fall down the file.
    const auto order = [&](const std::vector<std::optional<std::string>>& keys, const char* by) {
        if (std::any_of(keys.begin(), keys.end(), [](const auto& k) { return !k.has_value(); })) return false;
        history.orderedBy = by;
        bool falling = keys.size() > 1;
        for (std::size_t d = 1; d < keys.size() && falling; ++d) falling = NumberBelow(*keys[d], *keys[d - 1]);
        if (falling) {
            std::reverse(history.draws.begin(), history.draws.end());
            history.reversed = true;
        }
        return true;
    };
    if (!order(issueOf, "期号")) order(dateOf, "日期");
    return history;
}

}  // namespace xuanhao
