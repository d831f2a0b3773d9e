#include "plan/plan_file.h"

#include <array>
#include <utility>

#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"
#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "convert/utf8.h"

namespace xuanhao {

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kMust = " 必须";
constexpr std::int32_t kMostTolerance = 99;
constexpr std::int32_t kMostGuarantee = 64;
constexpr std::int32_t kMostEffort = 9;

// The main window's texts by their names in the file.
using TextMember = std::optional<std::string> Plan::*;
constexpr std::array<std::pair<std::string_view, TextMember>, 6> kTexts = {{
    {"号码", &Plan::candidates},
    {"奇数", &Plan::odd},
    {"偶数", &Plan::even},
    {"和值大于", &Plan::lower},
    {"和值小于", &Plan::upper},
    {"分解数", &Plan::target},
}};

// Numbers by their names, and the range each may take.
struct NumberItem {
    std::string_view name;
    std::optional<std::int32_t> Plan::*member;
    std::int32_t least, most;
};
constexpr std::array<NumberItem, 4> kNumbers = {{
    {"容错", &Plan::tolerance, 0, kMostTolerance},
    {"中", &Plan::match, 1, kMostGuarantee},
    {"保", &Plan::guarantee, 1, kMostGuarantee},
    {"努力", &Plan::effort, 1, kMostEffort},
}};

constexpr std::string_view kConditionItem = "条件 ";
constexpr const char* kYes = "是";
constexpr const char* kNo = "否";

char HexDigit(unsigned value) { return "0123456789ABCDEF"[value & 0xF]; }

// A text as a line holds it: escapes for what a line cannot hold, what an
// editor would drop (a space at its end), what is not UTF-8, and `also` (a
// character the item uses to part fields).
std::string Escaped(std::string_view text, char also = '\0') {
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = CharLength(text, at);
        if (byte >= 0x80 && length == 1) {  // no UTF-8
            line += "\\x";
            line += HexDigit(byte >> 4U);
            line += HexDigit(byte);
            ++at;
            continue;
        }
        if (byte == '\\') line += "\\\\";
        else if (byte == '\n') line += "\\n";
        else if (byte == '\r') line += "\\r";
        else if (byte == '\t') line += "\\t";
        else if (also != '\0' && byte == static_cast<unsigned char>(also)) line += std::string("\\") + also;
        else if (byte == ' ' && at + 1 == text.size()) line += "\\x20";
        else line.append(text.substr(at, length));
        at += length;
    }
    return line;
}

std::optional<unsigned> HexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// The texts a line's value holds: one, or for `parts` the fields parted by
// that character. A failure says which escape is not one.
Result<std::vector<std::string>> Unescaped(std::string_view value, char parts = '\0') {
    std::vector<std::string> texts(1);
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char c = value[at];
        if (parts != '\0' && c == parts) {
            texts.emplace_back();
            continue;
        }
        if (c != '\\') {
            texts.back() += c;
            continue;
        }
        if (at + 1 == value.size()) return Failure{"行末的 \\ 后面缺少字符（\\ 本身写作 \\\\）"};
        const char next = value[++at];
        if (next == '\\') texts.back() += '\\';
        else if (next == 'n') texts.back() += '\n';
        else if (next == 'r') texts.back() += '\r';
        else if (next == 't') texts.back() += '\t';
        else if (parts != '\0' && next == parts) texts.back() += parts;
        else if (next == 'x' && at + 2 < value.size() && HexValue(value[at + 1]) && HexValue(value[at + 2])) {
            texts.back() += static_cast<char>(*HexValue(value[at + 1]) * 16 + *HexValue(value[at + 2]));
            at += 2;
        } else {
            return Failure{"“\\" + std::string(1, next) + "” 不是能用的转义（\\ 本身写作 \\\\）"};
        }
    }
    return texts;
}

}  // namespace

std::string WritePlan(const Plan& plan) {
    std::string file = "# 选号方案：每行一项，名称 = 内容\n";
    const auto item = [&file](std::string_view name, const std::string& value) {
        // An empty text leaves no space at the line's end, for an editor to drop.
        file.append(name).append(value.empty() ? " =" : kSeparator).append(value).append("\n");
    };
    for (const auto& [name, member] : kTexts)
        if (plan.*member) item(name, Escaped(*(plan.*member)));
    if (plan.conditions) {
        for (const ConditionText& condition : *plan.conditions) {
            std::string fields;
            for (std::size_t f = 0; f < condition.fields.size(); ++f)
                fields += (f > 0 ? "|" : "") + Escaped(condition.fields[f], '|');
            item(std::string(kConditionItem) + condition.key + (condition.must ? std::string(kMust) : ""), fields);
        }
    }
    if (plan.lastDraw) item("上期开奖", Escaped(*plan.lastDraw));
    if (plan.wheelBase) item("旋转矩阵", kWheelBaseWords[*plan.wheelBase == 1 ? 1 : 0]);
    for (const NumberItem& number : kNumbers)
        if (plan.*number.member) item(number.name, std::to_string(*(plan.*number.member)));
    if (plan.history) item("开奖历史", Escaped(*plan.history));
    if (plan.game) item("游戏", Escaped(*plan.game));
    if (plan.second) item("第二区", Escaped(*plan.second));
    if (plan.bigPool) item("大奖池", *plan.bigPool ? kYes : kNo);
    if (plan.addOn) item("追加", *plan.addOn ? kYes : kNo);
    return file;
}

Result<Plan> ReadPlan(std::string_view bytes, const std::string& name) {
    const std::optional<std::string> text = AsUtf8(bytes);
    if (!text) return Failure{"读不了方案 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
    Plan plan;
    bool anything = false;
    const std::vector<std::string_view> lines = TextLines(*text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        if (n == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.remove_prefix(3);
        const auto fail = [&](const std::string& why) {
            std::string message = "方案 " + name;
            message.append(" 第 ").append(std::to_string(n + 1)).append(" 行：").append(why);
            return Failure{message};
        };
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::size_t separator = line.find(kSeparator);
        std::string_view value;
        if (separator != std::string_view::npos) {
            value = line.substr(separator + kSeparator.size());
        } else if (line.size() > 2 && line.substr(line.size() - 2) == " =") {
            separator = line.size() - 2;  // an empty text
        } else {
            return fail("不是 “名称 = 内容” 的形式");
        }
        const std::string_view key = line.substr(0, separator);
        anything = true;
        if (key.rfind(kConditionItem, 0) == 0) {
            std::string_view option = key.substr(kConditionItem.size());
            const bool must = option.size() > kMust.size() && option.substr(option.size() - kMust.size()) == kMust;
            if (must) option.remove_suffix(kMust.size());
            const ConditionKind* kind = FindConditionKind(option);
            if (kind == nullptr) return fail("没有条件 “" + std::string(option) + "”");
            Result<std::vector<std::string>> fields = Unescaped(value, '|');
            if (!fields) return fail(fields.Message());
            if (fields->size() > kind->fields.size()) {
                return fail(std::string(kind->label) + "只有 " + std::to_string(kind->fields.size()) +
                            " 格，这里有 " + std::to_string(fields->size()) + " 格（格间以 | 分隔，| 本身写作 \\|）");
            }
            fields->resize(kind->fields.size());
            if (!plan.conditions) plan.conditions.emplace();
            plan.conditions->push_back({std::string(kind->key), std::move(*fields), must});
            continue;
        }
        Result<std::vector<std::string>> texts = Unescaped(value);
        if (!texts) return fail(texts.Message());
        const std::string& single = texts->front();
        bool known = false;
        for (const auto& [textName, member] : kTexts) {
            if (key != textName) continue;
            plan.*member = single;
            known = true;
        }
        for (const NumberItem& number : kNumbers) {
            if (key != number.name) continue;
            const std::optional<std::int64_t> read = ParseWholeNumber(single);
            if (!read || *read < number.least || *read > number.most) {
                return fail(std::string(number.name) + "须为 " + std::to_string(number.least) + " 到 " +
                            std::to_string(number.most) + " 的整数，而不是 “" + single + "”");
            }
            plan.*number.member = static_cast<std::int32_t>(*read);
            known = true;
        }
        if (key == "上期开奖") {
            plan.lastDraw = single;
            known = true;
        } else if (key == "开奖历史") {
            plan.history = single;
            known = true;
        } else if (key == "游戏") {
            plan.game = single;
            known = true;
        } else if (key == "第二区") {
            plan.second = single;
            known = true;
        } else if (key == "大奖池" || key == "追加") {
            if (single != kYes && single != kNo) return fail(std::string(key) + "须为 “是” 或 “否”，而不是 “" + single + "”");
            (key == "大奖池" ? plan.bigPool : plan.addOn) = single == kYes;
            known = true;
        } else if (key == "旋转矩阵") {
            if (single != kWheelBaseWords[0] && single != kWheelBaseWords[1])
                return fail("旋转矩阵须为 “结果” 或 “全部组合”，而不是 “" + single + "”");
            plan.wheelBase = single == kWheelBaseWords[1] ? 1 : 0;
            known = true;
        }
        if (!known) return fail("没有 “" + std::string(key) + "” 这一项");
    }
    if (!anything) return Failure{"方案 " + name + " 里什么也没有"};
    return plan;
}

}  // namespace xuanhao
