#include "history/json_draws.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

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


// The draw an object was, as a line: its 期号, its date, its main numbers,
// then + and its second zone.
struct DrawFields {
    std::string issue, date, main, second, loose;

    void Add(const std::string& key, const std::string& text, bool numbersOnly) {
        const auto add = [&text](std::string& to) {
            if (text.empty()) return;
            if (!to.empty()) to += ' ';
            to += text;
        };
        switch (RoleOfKey(key)) {
            case Role::kIssue:
                if (issue.empty()) issue = text;
                break;
            case Role::kDate:
                if (date.empty()) date = text;
                break;
            case Role::kMain: add(main); break;
            case Role::kSecond: add(second); break;
            case Role::kOther:
                if (numbersOnly) add(loose);
                break;
        }
    }

    std::string Line() const {
        std::string line;
        // The 期号 written so that the line reader takes it for one, whatever its length.
        if (!issue.empty()) line = issue.find_first_not_of("0123456789") == std::string::npos ? "第" + issue + "期" : issue;
        for (const std::string* part : {&date, main.empty() ? &loose : &main}) {
            if (part->empty()) continue;
            if (!line.empty()) line += ' ';
            line += *part;
        }
        if (!second.empty()) line += " + " + second;
        return line;
    }
};

// Reads the JSON as it streams by (never the whole tree at once): every
// array whose elements are all draws (objects, or arrays of numbers) keeps
// them as lines, and the largest is the history.
class DrawCollector final : public nlohmann::json_sax<Json> {
public:
    explicit DrawCollector(const ProgressCheck& progress) : progress_(progress) {}

    bool null() override { return Value({}, false); }
    bool boolean(bool) override { return Value({}, false); }
    bool number_integer(number_integer_t n) override { return Value(std::to_string(n), true); }
    bool number_unsigned(number_unsigned_t n) override { return Value(std::to_string(n), true); }
    bool number_float(number_float_t, const string_t& text) override { return Value(text, false); }
    bool string(string_t& text) override { return Value(text, false); }
    bool binary(binary_t&) override { return Value({}, false); }
    bool key(string_t& key) override {
        key_ = key;
        return GoOn();
    }
    bool start_object(std::size_t) override {
        open_.push_back({false, std::move(key_)});
        return GoOn();
    }
    bool end_object() override {
        Open done = std::move(open_.back());
        open_.pop_back();
        if (!open_.empty() && open_.back().array) open_.back().Draw(done.fields.Line());
        return GoOn();
    }
    bool start_array(std::size_t) override {
        open_.push_back({true, std::move(key_)});
        return GoOn();
    }
    bool end_array() override {
        Open done = std::move(open_.back());
        open_.pop_back();
        if (done.draws > 0 && done.allDraws && done.draws > bestCount_) {
            bestCount_ = done.draws;
            best_ = std::move(done.lines);
        }
        if (open_.empty()) return GoOn();
        const bool numbers = done.numbersOnly && done.elements > 0;
        if (open_.back().array) {
            if (numbers) {
                open_.back().Draw(done.joined);
            } else {
                open_.back().NotADraw();
            }
        } else {
            open_.back().fields.Add(done.key, done.joined, numbers);
        }
        return GoOn();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool Cancelled() const { return cancelled_; }
    std::size_t Draws() const { return bestCount_; }
    std::string TakeLines() { return std::move(best_); }

private:
    struct Open {
        bool array = false;
        std::string key;  // under which its object holds it
        DrawFields fields{};
        std::string joined{};  // an array's texts, apart by spaces
        std::string lines{};   // an array's draws, a line each
        std::size_t elements = 0, draws = 0;
        bool numbersOnly = true, allDraws = true;

        // An element that is a draw; one that names nothing a draw holds
        // (a prize tier's object, say) is no draw, and no fault of the array.
        void Draw(const std::string& line) {
            ++elements;
            numbersOnly = false;
            if (line.empty()) return;
            ++draws;
            lines += line;
            lines += '\n';
        }
        void NotADraw() {
            ++elements;
            numbersOnly = false;
            allDraws = false;
        }
    };

    bool Value(const std::string& text, bool number) {
        if (!open_.empty()) {
            Open& at = open_.back();
            if (at.array) {
                ++at.elements;
                at.allDraws = false;
                at.numbersOnly = at.numbersOnly && number;
                if (!text.empty()) {
                    if (!at.joined.empty()) at.joined += ' ';
                    at.joined += text;
                }
            } else {
                at.fields.Add(key_, text, false);
            }
        }
        return GoOn();
    }

    // Now and then, whether the reading may go on.
    bool GoOn() {
        if (++events_ % 65536 != 0 || !progress_) return true;
        cancelled_ = !progress_(0, bestCount_);
        return !cancelled_;
    }

    const ProgressCheck& progress_;
    std::vector<Open> open_;
    std::string key_;
    std::string best_;
    std::size_t bestCount_ = 0;
    std::uint64_t events_ = 0;
    bool cancelled_ = false;
};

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

Outcome<std::string> JsonDrawLines(std::string_view text, const std::string& name, const ProgressCheck& progress) {
    DrawCollector collector(progress);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &collector);
    if (collector.Cancelled()) return Cancelled{};
    if (!parsed) return Failure{"读不了 " + name + "：看似 JSON，却不是完整的 JSON"};
    if (collector.Draws() == 0) return Failure{name + " 里没有开奖号码：JSON 里没有一组开奖记录（各期的对象或号码数组）"};
    return collector.TakeLines();
}

}  // namespace xuanhao
