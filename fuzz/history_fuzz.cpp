// The draw history reader on any bytes: it never crashes, every draw it
// reads has the group size, and for text of ASCII bytes alone the draws are
// those of a small model of the rule written here.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "history/back_test.h"
#include "history/draw_history.h"
#include "history/hits.h"
#include "history/number_stats.h"

namespace {

struct ModelDraw {
    std::string label;
    std::vector<std::int32_t> numbers;
};

bool Separator(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == ',' || c == ';'; }

// An ASCII date, 2024-1-2, 2024/01/02 or 2024.1.2, as YYYYMMDD; empty otherwise.
std::string ModelDate(const std::string& field) {
    for (const char sep : {'-', '/', '.'}) {
        const std::size_t a = field.find(sep);
        const std::size_t b = a == std::string::npos ? a : field.find(sep, a + 1);
        if (a != 4 || b == std::string::npos || field.find(sep, b + 1) != std::string::npos) continue;
        const std::string y = field.substr(0, 4), m = field.substr(5, b - 5), d = field.substr(b + 1);
        const auto digits = [](const std::string& t, std::size_t most) {
            return !t.empty() && t.size() <= most && t.find_first_not_of("0123456789") == std::string::npos;
        };
        if (!digits(y, 4) || !digits(m, 2) || !digits(d, 2)) continue;
        if (std::stoi(m) < 1 || std::stoi(m) > 12 || std::stoi(d) < 1 || std::stoi(d) > 31) continue;
        return y + (std::stoi(m) < 10 ? "0" : "") + std::to_string(std::stoi(m)) + (std::stoi(d) < 10 ? "0" : "") +
               std::to_string(std::stoi(d));
    }
    return {};
}

std::string WithoutLeadingZeros(const std::string& s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : s.substr(first);
}

bool Below(const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

std::vector<ModelDraw> Model(std::string_view text, std::size_t g) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' || text[at] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        } else {
            line += text[at];
        }
    }
    if (!line.empty()) lines.push_back(line);
    struct Read {
        ModelDraw draw;
        std::string issue, date;
        bool maybeIssue;
    };
    std::vector<Read> reads;
    for (std::string& whole : lines) {
        if (whole.size() > 2000) continue;
        const std::size_t special = whole.find_first_of("+|");
        const std::string part = whole.substr(0, special);
        std::vector<std::string> fields;
        std::string field;
        for (const char c : part + " ") {
            if (Separator(c)) {
                if (!field.empty()) fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        // Dates are no numbers of the draw, wherever they stand.
        std::string date;
        std::vector<std::size_t> plain;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (const std::string d = ModelDate(fields[f]); !d.empty()) {
                date = d;
            } else {
                plain.push_back(f);
            }
        }
        std::vector<std::int32_t> trailing;
        for (auto f = plain.rbegin(); f != plain.rend(); ++f) {
            const std::string& text = fields[*f];
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) break;
            const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
            if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) break;
            trailing.push_back(digits.empty() ? 0 : std::stoi(digits));
        }
        if (trailing.empty() || (trailing.size() != g && trailing.size() != g + 1)) continue;
        Read read;
        read.draw.numbers.assign(trailing.rbegin() + static_cast<std::ptrdiff_t>(trailing.size() - g), trailing.rend());
        const std::size_t first = plain[plain.size() - g];
        std::vector<std::string> labelPlain;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const bool isPlain = std::find(plain.begin(), plain.end(), f) != plain.end();
            if (f >= first && isPlain) continue;
            read.draw.label += (read.draw.label.empty() ? "" : " ") + fields[f];
            if (isPlain) labelPlain.push_back(fields[f]);
        }
        if (labelPlain.size() == 1 && labelPlain[0].find_first_not_of("0123456789") == std::string::npos)
            read.issue = WithoutLeadingZeros(labelPlain[0]);
        read.date = date;
        read.maybeIssue = read.draw.label.empty() && read.draw.numbers[0] >= 10000;
        reads.push_back(read);
    }
    const bool issues = std::any_of(reads.begin(), reads.end(), [](const Read& r) { return !r.issue.empty(); });
    std::vector<ModelDraw> draws;
    std::vector<std::string> issueOf, dateOf;
    for (const Read& read : reads) {
        if (issues && read.maybeIssue) continue;
        draws.push_back(read.draw);
        issueOf.push_back(read.issue);
        dateOf.push_back(read.date);
    }
    // Newest first when every draw has a 期号 (else a date) and they fall.
    for (const std::vector<std::string>* keys : {&issueOf, &dateOf}) {
        if (std::any_of(keys->begin(), keys->end(), [](const std::string& k) { return k.empty(); })) continue;
        bool falling = keys->size() > 1;
        for (std::size_t d = 1; falling && d < keys->size(); ++d) falling = Below((*keys)[d], (*keys)[d - 1]);
        if (falling) std::reverse(draws.begin(), draws.end());
        break;
    }
    return draws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto g = static_cast<std::int32_t>(data[0] % 8);  // 0 as well: refused
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const xuanhao::Outcome<xuanhao::DrawHistory> history = xuanhao::ReadDrawHistory(text, g, "fuzz");
    bool ascii = true;
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (history.WasCancelled()) std::abort();  // nothing asked it to stop
    if (!history.Done()) {
        if (history.Message().find('\n') != std::string::npos) std::abort();
        if (ascii && g > 0 && !Model(text, static_cast<std::size_t>(g)).empty()) std::abort();
        return 0;
    }
    for (const xuanhao::Draw& draw : history->draws) {
        if (draw.numbers.size() != static_cast<std::size_t>(g)) std::abort();
        for (const std::int32_t n : draw.numbers)
            if (n < 0) std::abort();
    }
    if (ascii) {
        const std::vector<ModelDraw> model = Model(text, static_cast<std::size_t>(g));
        if (model.size() != history->draws.size()) std::abort();
        for (std::size_t d = 0; d < model.size(); ++d) {
            if (model[d].numbers != history->draws[d].numbers || model[d].label != history->draws[d].label)
                std::abort();
        }
    }
    // What comes after reading takes any draws without trouble.
    const std::vector<xuanhao::NumberStats> stats = xuanhao::StatsOfNumbers(history->draws, {1, 2, 3});
    for (const xuanhao::NumberStats& number : stats)
        if (number.appeared > history->draws.size() || number.longestMiss > history->draws.size()) std::abort();
    std::vector<std::int32_t> lines;
    for (const xuanhao::Draw& draw : history->draws) lines.insert(lines.end(), draw.numbers.begin(), draw.numbers.end());
    const auto hits = xuanhao::CountHits(history->draws, lines, g);
    if (!hits || hits->byMatch.size() != static_cast<std::size_t>(g) + 1 ||
        (!history->draws.empty() && hits->byMatch[static_cast<std::size_t>(g)] != history->draws.size()))
        std::abort();
    return 0;
}
