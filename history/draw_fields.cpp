/*
 * Parses single fields of a draw line: dates into YYYYMMDD, weekday markers, and the written forms
 * of a 期号. DigitAt reads digits and Consume matches literal UTF-8 text, each moving a byte offset
 * forward. A parse succeeds only when the whole field has been consumed. DrawIssueOf turns 期号
 * digits into the form the history sorts and compares by.
 */
#include "history/draw_fields.h"

#include <array>

#include "convert/number_fields.h"

namespace xuanhao {

namespace {

// Digits from `at` on, as ASCII; moves `at` past them.
std::string DigitsAt(std::string_view text, std::size_t& at) {
    std::string digits;
    for (int digit = DigitAt(text, at); digit >= 0; digit = DigitAt(text, at))
        digits += static_cast<char>('0' + digit);
    return digits;
}

// Moves `at` only on a match; `at` must not be past the end of `text`.
bool Consume(std::string_view text, std::size_t& at, std::string_view what) {
    if (text.compare(at, what.size(), what) != 0) return false;
    at += what.size();
    return true;
}

constexpr std::array<std::string_view, 8> kWeekdays = {"一", "二", "三", "四", "五", "六", "日", "天"};

// A weekday from `at` to the end: (X), （X）, 星期X, 周X.
bool WeekdayAt(std::string_view text, std::size_t at) {
    // A ( or （ must be closed after the day name. The 星期 and 周 prefixes are optional, so a bare 二
    // also counts as a weekday.
    const bool round = Consume(text, at, "(");
    const bool wide = !round && Consume(text, at, "（");
    if (!round && !wide && !Consume(text, at, "星期")) Consume(text, at, "周");
    bool day = false;
    // Stops at the first day name that matches.
    for (const std::string_view name : kWeekdays) day = day || Consume(text, at, name);
    if (!day) return false;
    if (round && !Consume(text, at, ")")) return false;
    if (wide && !Consume(text, at, "）")) return false;
    return at == text.size();
}

}  // namespace

std::optional<std::string> DateOfField(std::string_view field) {
    std::size_t at = 0;
    const std::string year = DigitsAt(field, at);
    if (year.size() != 4) return std::nullopt;
    std::string_view second = "", third = "";
    // 年 is followed by 月; every other separator is used twice.
    for (const auto& [a, b] : {std::pair{"-", "-"}, {"/", "/"}, {".", "."}, {"年", "月"}, {"－", "－"}, {"／", "／"}}) {
        if (Consume(field, at, a)) {
            second = a;
            third = b;
            break;
        }
    }
    if (second.empty()) return std::nullopt;
    const std::string month = DigitsAt(field, at);
    if (month.empty() || month.size() > 2 || !Consume(field, at, third)) return std::nullopt;
    const std::string day = DigitsAt(field, at);
    if (day.empty() || day.size() > 2) return std::nullopt;
    // The 日 after a 年…月 date is optional.
    if (second == "年") Consume(field, at, "日");
    if (at != field.size() && !WeekdayAt(field, at)) return std::nullopt;
    const int m = std::stoi(month), d = std::stoi(day);
    // Checks only that the month is 1–12 and the day 1–31; for example, "2024/1/2" gives
    // "20240102".
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    return year + (m < 10 ? "0" : "") + std::to_string(m) + (d < 10 ? "0" : "") + std::to_string(d);
}

bool IsWeekdayField(std::string_view field) { return !field.empty() && WeekdayAt(field, 0); }

std::optional<std::string> IssueDigitsOfField(std::string_view field, bool markedOnly) {
    std::size_t at = 0;
    // 第 requires 期 after the digits, while parentheses exclude 第 and 期. "第2026143期", "2026143期"
    // and "(07001)" are accepted; "第12" is not.
    const bool di = Consume(field, at, "第");
    const bool round = !di && Consume(field, at, "(");
    const bool wide = !di && !round && Consume(field, at, "（");
    std::string digits = DigitsAt(field, at);
    if (digits.empty()) return std::nullopt;
    const bool qi = !round && !wide && Consume(field, at, "期");
    if (di && !qi) return std::nullopt;
    if ((round && !Consume(field, at, ")")) || (wide && !Consume(field, at, "）"))) return std::nullopt;
    // With markedOnly, a plain number such as "2026143" is refused.
    if (at != field.size() || (markedOnly && !di && !qi && !round && !wide)) return std::nullopt;
    return digits;
}

std::optional<std::string> IssueOfField(std::string_view field) {
    std::optional<std::string> digits = IssueDigitsOfField(field, false);
    if (!digits) return std::nullopt;
    // Leading zeros are dropped, and all zeros give "0".
    const std::size_t first = digits->find_first_not_of('0');
    return first == std::string::npos ? "0" : digits->substr(first);
}

std::string DrawIssueOf(const std::string& digits) {
    // 大乐透 and others write the year in two digits: 07001 is the first draw of 2007.
    if (digits.size() == 5) return "20" + digits;
    // Any length other than five just loses its leading zeros: "0012" becomes "12".
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

}  // namespace xuanhao
