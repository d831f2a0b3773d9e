/*
 * Reads the texts of a condition's fields as numbers, sets, ranges and ratio patterns. Each parser
 * first passes the text through Normalized, then reads every integer with Number, so all of them
 * take and refuse the same forms. Blank text gives an empty, off result; a failure is one message
 * of the condition's name, the quoted original text and a reason.
 */
#include "conditions/condition_text_parts.h"

#include <algorithm>
#include <charconv>

#include "convert/number_fields.h"

namespace xuanhao {

namespace {

// Full-width forms to half-width; white space (the ideographic space and a
// byte order mark too) as plain spaces.
std::string Normalized(const std::string& text) {
    static const std::pair<std::string_view, char> kFullWidth[] = {
        {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'},          {"５", '5'},
        {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'}, {"，", ','},          {"：", ':'},
        {"－", '-'}, {"＋", '+'}, {"、", ','}, {"　", ' '}, {"\xEF\xBB\xBF", ' '}};
    std::string plain;
    // Every table entry is tried at each position, so a multi-byte form is taken whole; otherwise
    // one byte is copied, with tab, carriage return and line feed as spaces.
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [wide, narrow] : kFullWidth) {
            if (text.compare(at, wide.size(), wide) == 0) {
                plain += narrow;
                at += wide.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = text[at++];
        plain += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return plain;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A whole number with an optional sign; spaces around it, none inside.
std::optional<std::int64_t> Number(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus sign but no plus, so one plus is stripped: "+7" reads as 7.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Fails on empty text, a value beyond int64 and anything after the digits, so "1 2" and "3x"
    // are no number.
    if (text.empty() || failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Why an item is no number, for a message.
std::string WhyNoNumber(std::string_view item) {
    const std::string_view trimmed = Trimmed(item);
    if (trimmed.empty()) return "两个逗号之间是空的";
    return QuotedField(trimmed) + " 不是整数";
}

}  // namespace

Result<std::vector<std::int64_t>> ParseNumberSet(const std::string& text, const std::string& name) {
    const std::string plain = Normalized(text);
    std::vector<std::int64_t> numbers;
    // Blank text is an empty set, which readers of sets treat as off.
    if (Trimmed(plain).empty()) return numbers;
    // Items apart by commas (、 and ， too), or by spaces as sites print a draw.
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = plain.find(',', start);
        // Items are trimmed, so a space inside one is always followed by more text; an empty item,
        // as in "1,,2", reaches Number empty and fails.
        const std::string_view item = Trimmed(std::string_view(plain).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        std::size_t at = 0;
        do {
            const std::size_t space = item.find(' ', at);
            const std::string_view part = item.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
            const auto number = Number(part);
            if (!number) {
                return Failure{name + "：" + QuotedField(text) + " 不是以逗号或空格分隔的整数（" + WhyNoNumber(part) +
                               "）"};
            }
            numbers.push_back(*number);
            // A run of spaces is skipped whole: "01  05" gives 1 and 5.
            at = space == std::string_view::npos ? item.size() : item.find_first_not_of(' ', space);
        } while (at < item.size());
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Ascending and each once, as SetHolds' binary search needs: "5,3,5" gives 3,5.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

Result<CountRange> ParseCountRange(const std::string& text, const std::string& name) {
    const std::string plain = Normalized(text);
    CountRange range;
    if (Trimmed(plain).empty()) return range;
    const std::size_t colon = plain.find(':');
    if (colon == std::string::npos) {
        // One number N stands for N:N.
        const auto number = Number(plain);
        if (!number) return Failure{name + "：" + QuotedField(text) + " 不是 最小:最大 的范围，也不是一个数（" + WhyNoNumber(plain) + "）"};
        // "4" reads as least 4, most 4.
        range.least = range.most = *number;
        return range;
    }
    // An empty side leaves its bound open and succeeds: ":5" is at most 5, "3:" at least 3, ":"
    // fully open.
    const auto bound = [&](std::string_view part, std::optional<std::int64_t>& into) {
        if (Trimmed(part).empty()) return true;
        into = Number(part);
        return into.has_value();
    };
    // Fails on a second colon, as in "1:2:3", or on a side that is neither empty nor a number.
    if (plain.find(':', colon + 1) != std::string::npos ||
        !bound(std::string_view(plain).substr(0, colon), range.least) ||
        !bound(std::string_view(plain).substr(colon + 1), range.most)) {
        return Failure{name + "：" + QuotedField(text) +
                       " 不是 最小:最大 的范围（任一端可空，如 3:5、:5、3:，或一个数如 4）"};
    }
    // Only with both bounds set: "5:3" fails.
    if (range.least && range.most && *range.least > *range.most)
        return Failure{name + "：" + QuotedField(text) + " 的最小值大于最大值"};
    return range;
}

std::optional<std::int64_t> ParseWholeNumber(const std::string& text) {
    return Number(Normalized(text));
}

Result<std::vector<std::vector<std::int64_t>>> ParsePatterns(const std::string& text, const std::string& name,
                                                             std::size_t parts) {
    const std::string plain = Normalized(text);
    std::vector<std::vector<std::int64_t>> patterns;
    if (Trimmed(plain).empty()) return patterns;
    const auto example = [parts] {
        return parts == 3 ? std::string("如 2:2:1,1:2:2") : parts == 2 ? std::string("如 3:2,2:3") : std::string("如 2:2:1");
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = plain.find(',', start);
        const std::string_view item = std::string_view(plain).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start);
        std::vector<std::int64_t> counts;
        std::size_t from = 0;
        while (true) {
            const std::size_t colon = item.find(':', from);
            const auto count = Number(item.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
            // Number trims each count; an empty one, as in "2::1" or after a trailing comma, or a
            // negative one fails the whole text.
            if (!count || *count < 0) {
                return Failure{name + "：" + QuotedField(text) + " 不是以冒号连接的个数（" + example() + "）"};
            }
            counts.push_back(*count);
            if (colon == std::string_view::npos) break;
            from = colon + 1;
        }
        // `parts` when given; with 0, the first pattern's size but at least 2, then that size for
        // the rest: "3:2,2:3:1" fails on its second pattern.
        const std::size_t wanted = parts != 0 ? parts : patterns.empty() ? std::max<std::size_t>(counts.size(), 2) : patterns[0].size();
        // One number fills every part only with fixed `parts`: 3 and "2" give 2:2:2, but 0 and "4"
        // want 2 counts and fail.
        if (counts.size() == 1 && parts != 0) counts.assign(wanted, counts[0]);
        if (counts.size() != wanted) {
            return Failure{name + "：" + QuotedField(std::string(Trimmed(item))) + " 要有 " + std::to_string(wanted) +
                           " 个以冒号连接的个数（" + example() + "）"};
        }
        patterns.push_back(std::move(counts));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return patterns;
}

Result<void> CheckPatternsFit(const std::vector<std::vector<std::int64_t>>& patterns, const std::string& text,
                              const std::string& name, std::int64_t lineSize, bool everyMemberCounted) {
    for (const std::vector<std::int64_t>& counts : patterns) {
        std::int64_t members = 0;
        bool overflows = false;
        // After an overflow the short-circuit stops adding, and the pattern fits no line.
        for (const std::int64_t count : counts) overflows = overflows || __builtin_add_overflow(members, count, &members);
        // Line of 5: with every member counted only a total of 5 fits, so 3:2 passes and 3:1
        // fails; otherwise any total up to 5 fits.
        const bool fits = !overflows && (everyMemberCounted ? members == lineSize : members <= lineSize);
        if (fits) continue;
        std::string shown;
        for (const std::int64_t count : counts) shown += (shown.empty() ? "" : ":") + std::to_string(count);
        const std::string total = overflows ? "多于每注的 " + std::to_string(lineSize) + " 个号码"
                                            : "共 " + std::to_string(members) + " 个号码，每注是 " +
                                                  std::to_string(lineSize) + " 个号码";
        std::string message = name + "：" + QuotedField(text);
        message.append(" 中的 ").append(shown).append(" ").append(total).append("，没有一注能符合");
        return Failure{message};
    }
    return {};
}

std::pair<std::string, std::string> SplitAtFirstColon(const std::string& text) {
    // Full-width colons split too; the halves are not trimmed, and "A:B:C" gives "A" and "B:C".
    const std::string plain = Normalized(text);
    const std::size_t colon = plain.find(':');
    if (colon == std::string::npos) return {plain, ""};
    return {plain.substr(0, colon), plain.substr(colon + 1)};
}

// Reads the raw text, not the normalized one, so only spaces and tabs are blank.
bool HasText(const std::string& text) { return text.find_first_not_of(" \t") != std::string::npos; }

}  // namespace xuanhao
