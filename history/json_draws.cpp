#include "history/json_draws.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>

namespace xuanhao {

namespace {

using Json = nlohmann::json;

enum class Role { kOther, kIssue, kDate, kMain, kSecond };

Role RoleOfKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const auto has = [&key](std::string_view part) { return key.find(part) != std::string::npos; };
    for (const std::string_view exact : {"code", "期", "no", "term", "expect", "period", "qihao", "drawnum", "drawno",
                                         "lotterydrawnum", "issueno", "issue_no"})
        if (key == exact) return Role::kIssue;
    if (has("期号") || has("期数") || has("期次") || has("issue")) return Role::kIssue;
    if (has("日期") || has("时间") || has("date") || has("time")) return Role::kDate;
    if (has("蓝") || has("后区") || has("特别") || has("blue") || has("back") || has("special")) return Role::kSecond;
    if (has("红") || has("前区") || has("号码") || has("number") || has("red") || has("front") || has("result") ||
        has("opencode") || has("ball"))
        return Role::kMain;
    return Role::kOther;
}

// A value as text for the line: a text as it is, a number, an array's
// elements apart; nothing for anything else.
std::string ValueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (!value.is_array()) return {};
    std::string text;
    for (const Json& element : value) {
        std::string part = ValueText(element);
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

bool NumbersOnly(const Json& value) {
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_number_integer(); });
}

// One draw as a line: its 期号, its date, its main numbers, then + and its second zone.
std::string DrawLine(const Json& draw) {
    if (draw.is_array()) return ValueText(draw);
    if (!draw.is_object()) return {};
    std::string issue, date, main, second, loose;
    const auto add = [](std::string& to, const std::string& text) {
        if (text.empty()) return;
        if (!to.empty()) to += ' ';
        to += text;
    };
    for (const auto& [key, value] : draw.items()) {
        switch (RoleOfKey(key)) {
            case Role::kIssue:
                if (issue.empty()) issue = ValueText(value);
                break;
            case Role::kDate:
                if (date.empty()) date = ValueText(value);
                break;
            case Role::kMain: add(main, ValueText(value)); break;
            case Role::kSecond: add(second, ValueText(value)); break;
            case Role::kOther:
                if (NumbersOnly(value)) add(loose, ValueText(value));
                break;
        }
    }
    if (main.empty()) main = std::move(loose);
    std::string line;
    // The 期号 written so that the line reader takes it for one, whatever its length.
    if (!issue.empty()) line = (issue.find_first_not_of("0123456789") == std::string::npos ? "第" + issue + "期" : issue);
    add(line, date);
    add(line, main);
    if (!second.empty()) add(line, "+ " + second);
    return line;
}

// The array of draws: the root, or the largest array of objects or arrays within it.
const Json* DrawsOf(const Json& root) {
    const Json* best = nullptr;
    std::deque<const Json*> open{&root};
    while (!open.empty()) {
        const Json* at = open.front();
        open.pop_front();
        if (at->is_array()) {
            const bool draws = !at->empty() && std::all_of(at->begin(), at->end(), [](const Json& e) {
                return e.is_object() || NumbersOnly(e);
            });
            if (draws && (best == nullptr || at->size() > best->size())) best = at;
            if (draws) continue;
        }
        if (at->is_structured())
            for (const Json& inner : *at) open.push_back(&inner);
    }
    return best;
}

}  // namespace

bool LooksLikeJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    if (text[first] == '{') return true;
    // A line of a history may begin [2024001]: an array of draws holds objects, arrays or texts.
    if (text[first] != '[') return false;
    const std::size_t next = text.find_first_not_of(" \t\r\n", first + 1);
    return next == std::string_view::npos || text[next] == '{' || text[next] == '[' || text[next] == ']' ||
           text[next] == '"';
}

Result<std::string> JsonDrawLines(std::string_view text, const std::string& name) {
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Failure{"读不了 " + name + "：看似 JSON，却不是完整的 JSON"};
    const Json* draws = DrawsOf(root);
    if (draws == nullptr) return Failure{name + " 里没有开奖号码：JSON 里没有一组开奖记录（各期的对象或号码数组）"};
    std::string lines;
    for (const Json& draw : *draws) {
        lines += DrawLine(draw);
        lines += '\n';
    }
    return lines;
}

}  // namespace xuanhao
