#include "engine/condition_texts.h"

#include <algorithm>
#include <charconv>

namespace xuanhao {

namespace {

// Full-width forms to half-width, and spaces dropped.
std::string Normalized(const std::string& text) {
    static const std::pair<std::string_view, char> kFullWidth[] = {
        {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'},          {"５", '5'},
        {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'}, {"，", ','},          {"：", ':'},
        {"－", '-'}, {"＋", '+'}, {"、", ','}, {"　", ' '}, {"\xEF\xBB\xBF", ' '}};
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [wide, narrow] : kFullWidth) {
            if (text.compare(at, wide.size(), wide) == 0) {
                if (narrow != ' ') plain += narrow;
                at += wide.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        if (text[at] != ' ' && text[at] != '\t' && text[at] != '\r' && text[at] != '\n')
            plain += text[at];
        ++at;
    }
    return plain;
}

// A text as a message quotes it: on one line, control bytes written out.
std::string Quoted(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string quoted = "“";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "”";
}

std::optional<std::int64_t> Number(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<std::int64_t>> ParseNumberSet(const std::string& text,
                                                        const std::string& name,
                                                        std::string& error) {
    const std::string plain = Normalized(text);
    std::vector<std::int64_t> numbers;
    if (plain.empty()) return numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = plain.find(',', start);
        const std::string_view item = std::string_view(plain).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto number = Number(item);
        if (!number) {
            error = name + "：" + Quoted(text) + " 不是以逗号分隔的整数（" + Quoted(item) +
                    " 不是整数）";
            return std::nullopt;
        }
        numbers.push_back(*number);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::optional<CountRange> ParseCountRange(const std::string& text, const std::string& name,
                                          std::string& error) {
    const std::string plain = Normalized(text);
    CountRange range;
    if (plain.empty()) return range;
    const std::size_t colon = plain.find(':');
    const auto bound = [&](std::string_view part, std::optional<std::int64_t>& into) {
        if (part.empty()) return true;
        into = Number(part);
        return into.has_value();
    };
    if (colon == std::string::npos || plain.find(':', colon + 1) != std::string::npos ||
        !bound(std::string_view(plain).substr(0, colon), range.least) ||
        !bound(std::string_view(plain).substr(colon + 1), range.most)) {
        error = name + "：" + Quoted(text) + " 不是 最小:最大 的范围（任一端可空，如 3:5、:5、3:）";
        return std::nullopt;
    }
    if (range.least && range.most && *range.least > *range.most) {
        error = name + "：" + Quoted(text) + " 的最小值大于最大值";
        return std::nullopt;
    }
    return range;
}

std::optional<std::int64_t> ParseWholeNumber(const std::string& text) {
    return Number(Normalized(text));
}

ConditionTexts::Group SplitGroupText(const std::string& text) {
    const std::string plain = Normalized(text);
    const std::size_t colon = plain.find(':');
    if (colon == std::string::npos) return {plain, ""};
    return {plain.substr(0, colon), plain.substr(colon + 1)};
}

std::optional<Conditions> ParseConditions(const ConditionTexts& texts, std::string& error) {
    Conditions conditions;
    const auto include = ParseNumberSet(texts.include, "胆码", error);
    if (!include) return std::nullopt;
    conditions.include = *include;
    const auto exclude = ParseNumberSet(texts.exclude, "杀号", error);
    if (!exclude) return std::nullopt;
    conditions.exclude = *exclude;
    std::size_t numbered = 0;
    for (const ConditionTexts::Group& text : texts.groups) {
        ++numbered;
        const std::string name = "号码组" + std::to_string(numbered);
        const auto numbers = ParseNumberSet(text.numbers, name, error);
        if (!numbers) return std::nullopt;
        const auto members = ParseCountRange(text.members, name + " 的个数", error);
        if (!members) return std::nullopt;
        if (numbers->empty() && members->Open()) continue;  // an empty group is off
        if (numbers->empty()) {
            error = name + "：有个数范围却没有号码";
            return std::nullopt;
        }
        if (conditions.groups.size() == kMostNumberGroups) {
            error = name + "：号码组最多 " + std::to_string(kMostNumberGroups) + " 个";
            return std::nullopt;
        }
        conditions.groups.push_back({*numbers, *members});
    }
    const auto span = ParseCountRange(texts.span, "跨度", error);
    if (!span) return std::nullopt;
    const auto longestRun = ParseCountRange(texts.longestRun, "连号", error);
    if (!longestRun) return std::nullopt;
    const auto ac = ParseCountRange(texts.ac, "AC 值", error);
    if (!ac) return std::nullopt;
    conditions.span = *span;
    conditions.longestRun = *longestRun;
    conditions.ac = *ac;
    return conditions;
}

}  // namespace xuanhao
