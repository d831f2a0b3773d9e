#include "history/draw_history.h"

#include <algorithm>

#include "convert/encoding.h"
#include "convert/number_fields.h"

namespace xuanhao {

namespace {

constexpr std::size_t kLinesBetweenChecks = 4096;
constexpr std::size_t kBytesBetweenChecks = 256 << 10;
constexpr std::size_t kLongestLine = 2000;  // bytes: a draw's line is far shorter

// The part of a line before a special number, which follows "+" or "|".
std::string_view BeforeSpecial(std::string_view line) {
    std::size_t end = line.size();
    for (const std::string_view mark : {"+", "|", "＋", "｜"}) end = std::min(end, line.find(mark));
    return line.substr(0, end);
}

bool Blank(std::string_view line) { return SplitFields(line).empty(); }

// A label that is one plain number (a 期号), as digits without leading zeros; empty otherwise.
std::string PlainNumber(std::string_view label) {
    if (label.empty()) return {};
    std::string digits;
    for (std::size_t at = 0; at < label.size();) {
        const int digit = DigitAt(label, at);
        if (digit < 0) return {};
        digits += static_cast<char>('0' + digit);
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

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
                                    const std::string& name, const ProgressCheck& progress) {
    if (drawSize < 1) return Failure{"读不了 " + name + "：每期的号码个数（组选数）须大于 0"};
    const std::optional<std::string> text = AsUtf8(bytes);
    if (!text) return Failure{"读不了 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
    const auto g = static_cast<std::size_t>(drawSize);
    DrawHistory history;
    const std::vector<std::string_view> lines = TextLines(*text);
    const auto skip = [&](std::size_t n, std::string reason) {
        ++history.skipped;
        if (history.firstSkipped.size() < kSkippedShown)
            history.firstSkipped.push_back({n + 1, std::move(reason)});
    };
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
        const std::vector<std::string_view> fields = SplitFields(BeforeSpecial(lines[n]));
        // The numbers that end the line.
        std::vector<std::int32_t> trailing;
        for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
            const std::optional<std::int32_t> number = FieldNumber(*field, false);
            if (!number) break;
            trailing.push_back(*number);
        }
        if (trailing.empty()) {
            skip(n, "不是开奖号码");
            continue;
        }
        if (trailing.size() < g || trailing.size() > g + 1) {
            skip(n, "有 " + std::to_string(trailing.size()) + " 个号码，每期应为 " +
                        std::to_string(g) + " 个");
            continue;
        }
        Draw draw;
        draw.numbers.assign(trailing.rbegin() + static_cast<std::ptrdiff_t>(trailing.size() - g),
                            trailing.rend());
        for (std::size_t f = 0; f + g < fields.size(); ++f) {
            if (f > 0) draw.label += ' ';
            draw.label.append(fields[f]);
        }
        history.draws.push_back(std::move(draw));
    }
    if (history.draws.empty()) {
        return Failure{name + " 里没有开奖号码：每行一期，最后 " + std::to_string(g) +
                       " 个是号码，前面可有期号或日期，特别号用 + 或 | 隔开，如 “" +
                       DrawLineExample(drawSize) + "”"};
    }
    // Newest first: every label a plain number, falling down the file.
    bool falling = true;
    std::string before;
    for (const Draw& draw : history.draws) {
        const std::string number = PlainNumber(draw.label);
        if (number.empty() || (!before.empty() && !NumberBelow(number, before))) {
            falling = false;
            break;
        }
        before = number;
    }
    if (falling && history.draws.size() > 1) {
        std::reverse(history.draws.begin(), history.draws.end());
        history.reversed = true;
    }
    return history;
}

}  // namespace xuanhao
