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
    std::vector<ModelDraw> draws;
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
        std::vector<std::int32_t> trailing;
        for (auto f = fields.rbegin(); f != fields.rend(); ++f) {
            if (f->empty() || f->find_first_not_of("0123456789") != std::string::npos) break;
            const std::string digits = f->substr(std::min(f->find_first_not_of('0'), f->size()));
            if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) break;
            trailing.push_back(digits.empty() ? 0 : std::stoi(digits));
        }
        if (trailing.size() != g && trailing.size() != g + 1) continue;
        ModelDraw draw;
        draw.numbers.assign(trailing.rbegin() + static_cast<std::ptrdiff_t>(trailing.size() - g), trailing.rend());
        for (std::size_t f = 0; f + g < fields.size(); ++f) draw.label += (f > 0 ? " " : "") + fields[f];
        draws.push_back(draw);
    }
    // Newest first when every label is one plain number and they fall.
    bool falling = draws.size() > 1;
    for (std::size_t d = 0; falling && d < draws.size(); ++d) {
        const std::string& label = draws[d].label;
        if (label.empty() || label.find_first_not_of("0123456789") != std::string::npos) falling = false;
        if (!falling || d == 0) continue;
        const auto plain = [](const std::string& s) {
            const std::size_t first = s.find_first_not_of('0');
            return first == std::string::npos ? std::string("0") : s.substr(first);
        };
        const std::string a = plain(label), b = plain(draws[d - 1].label);
        falling = a.size() != b.size() ? a.size() < b.size() : a < b;
    }
    if (falling) std::reverse(draws.begin(), draws.end());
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
