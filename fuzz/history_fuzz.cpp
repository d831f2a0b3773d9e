// The draw history reader on any bytes, and on histories written from the
// bytes in every layout it reads.
//
// Any bytes: it never crashes nor stops of itself; a refusal is one line;
// every draw it reads is a draw of the shape asked (its pools, its sizes, no
// number twice where the game draws none twice); draws ordered by 期号 rise
// and no 期号 comes twice; every line holding numbers is a draw, a merged
// draw or a skipped line.
//
// Written histories: draws made from the bytes, written in a layout the
// bytes choose (spaces, CSV with a header and quoted zones, tabs, labelled
// zones, 第N期 with dates, columns after the draw, JSON), newest first or
// oldest first, are read back as the very draws, oldest first.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "history/hits.h"
#include "history/number_stats.h"

namespace {

using xuanhao::DrawShape;

DrawShape ShapeOf(std::uint8_t byte) {
    switch (byte % 8) {
        case 0: return DrawShape::Zones(6, 1, 33, 1, 1, 16);  // 双色球
        case 1: return DrawShape::Zones(5, 1, 35, 2, 1, 12);  // 大乐透
        case 2: return DrawShape::WithSpecial(7, 1, 30);      // 七乐彩
        case 3: return DrawShape::Zones(20, 1, 80);           // 快乐8
        default: return DrawShape::Plain(byte % 8 - 3);  // 1 to 4 numbers of any size, repeats allowed
    }
}

bool Holds(std::span<const std::int32_t> numbers, std::int32_t n) {
    for (const std::int32_t m : numbers)
        if (m == n) return true;
    return false;
}

void CheckDrawsAreOfTheShape(const xuanhao::DrawHistory& history, const DrawShape& shape) {
    for (const xuanhao::DrawView draw : history.draws) {
        if (draw.numbers.size() != static_cast<std::size_t>(shape.drawn)) std::abort();
        for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
            const std::int32_t n = draw.numbers[i];
            if (n < shape.least || n > shape.most) std::abort();
            if (shape.distinct && Holds({draw.numbers.begin(), draw.numbers.begin() + static_cast<std::ptrdiff_t>(i)}, n))
                std::abort();
        }
        if (draw.second.empty()) continue;
        if (draw.second.size() != static_cast<std::size_t>(shape.secondDrawn)) std::abort();
        for (const std::int32_t n : draw.second) {
            const bool within = shape.special ? n >= shape.least && n <= shape.most && !Holds(draw.numbers, n)
                                              : n >= shape.secondLeast && n <= shape.secondMost;
            if (!within) std::abort();
        }
    }
    if (history.orderedBy == "期号") {
        for (std::size_t d = 1; d < history.draws.size(); ++d) {
            const std::string_view a = history.draws[d - 1].issue;
            const std::string_view b = history.draws[d].issue;
            if (!(a.size() < b.size() || (a.size() == b.size() && a < b))) std::abort();
        }
    }
    std::size_t kinds = 0;
    for (const xuanhao::SkippedKind& kind : history.skippedKinds) kinds += kind.lines;
    if (kinds != history.skipped) std::abort();
    if (history.numberLines != history.draws.size() + history.merged + history.skipped) std::abort();
    for (std::size_t s = 1; s < history.firstSkipped.size(); ++s)
        if (history.firstSkipped[s].line <= history.firstSkipped[s - 1].line) std::abort();
}

// Draws made from the bytes, written in one of the layouts players meet.
struct Written {
    std::string text;
    std::vector<xuanhao::Draw> draws;  // oldest first
};

std::string Two(std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Written WriteHistory(const std::uint8_t* data, std::size_t size, const DrawShape& shape) {
    Written written;
    std::size_t at = 0;
    std::uint32_t filler = 0;  // once the bytes run out: every number in turn
    const auto next = [&]() -> std::uint32_t { return at < size ? data[at++] : filler++; };
    const std::uint32_t layout = next() % 7;
    const bool newestFirst = (next() & 1U) != 0;
    const std::size_t count = 1 + next() % 12;
    std::uint32_t issue = 2024001;
    for (std::size_t d = 0; d < count; ++d) {
        xuanhao::Draw draw;
        issue += d > 0 ? 1 + next() % 3 : 0;
        draw.issue = std::to_string(issue);
        while (draw.numbers.size() < static_cast<std::size_t>(shape.drawn)) {
            const auto n = static_cast<std::int32_t>(shape.least + next() % static_cast<std::uint32_t>(shape.most - shape.least + 1));
            if (!Holds(draw.numbers, n)) draw.numbers.push_back(n);
        }
        while (draw.second.size() < static_cast<std::size_t>(shape.secondDrawn)) {
            const std::int32_t least = shape.special ? shape.least : shape.secondLeast;
            const std::int32_t most = shape.special ? shape.most : shape.secondMost;
            const auto n = static_cast<std::int32_t>(least + next() % static_cast<std::uint32_t>(most - least + 1));
            if (!Holds(draw.second, n) && !(shape.special && Holds(draw.numbers, n))) draw.second.push_back(n);
        }
        written.draws.push_back(std::move(draw));
    }
    const auto joined = [](const std::vector<std::int32_t>& numbers, const char* between) {
        std::string text;
        for (std::size_t i = 0; i < numbers.size(); ++i) text += (i > 0 ? between : "") + Two(numbers[i]);
        return text;
    };
    if (layout == 0) written.text = "期号,开奖日期,红球,蓝球\r\n";
    if (layout == 6) written.text = "[\n";
    for (std::size_t i = 0; i < count; ++i) {
        const xuanhao::Draw& draw = written.draws[newestFirst ? count - 1 - i : i];
        const bool second = !draw.second.empty();
        const std::string date = "2024-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10);
        switch (layout) {
            case 0:
                written.text += draw.issue + "," + date + ",\"" + joined(draw.numbers, ",") + "\"," +
                                (second ? "\"" + joined(draw.second, ",") + "\"" : "") + "\r\n";
                break;
            case 1: written.text += draw.issue + " " + joined(draw.numbers, " ") + (second ? " + " + joined(draw.second, " ") : "") + "\n"; break;
            case 2: written.text += draw.issue + "\t" + joined(draw.numbers, "\t") + (second ? "\t" + joined(draw.second, "\t") : "") + "\n"; break;
            case 3:
                written.text += "第" + draw.issue + "期 " + date + " 星期三 红球：" + joined(draw.numbers, "、") +
                                (second ? " 蓝球：" + joined(draw.second, "、") : "") + "\n";
                break;
            case 4:
                written.text += std::to_string(i + 1) + " " + draw.issue + " " + joined(draw.numbers, " ") +
                                (second ? "|" + joined(draw.second, " ") : "") + " 123456789 0 0 \"北京1注\"\n";
                break;
            case 5:
                written.text += "(" + draw.issue + ")," + joined(draw.numbers, ",") + (second ? "," + joined(draw.second, ",") : "") +
                                "," + joined(draw.numbers, ",") + ",,\n";
                break;
            default:
                written.text += std::string(i > 0 ? "," : "") + "{\"issue\":\"" + draw.issue + "\",\"date\":\"" + date +
                                "\",\"red\":[" + joined(draw.numbers, ",") + "]" +
                                (second ? ",\"blue\":\"" + joined(draw.second, " ") + "\"" : "") + "}\n";
        }
    }
    if (layout == 6) written.text += "]\n";
    // 01 and 1 are one number; the JSON wrote them as numbers, which may not lead with 0.
    if (layout == 6) {
        std::string plain;
        for (std::size_t i = 0; i < written.text.size(); ++i) {
            const bool leadingZero = written.text[i] == '0' && i + 1 < written.text.size() &&
                                     written.text[i + 1] >= '0' && written.text[i + 1] <= '9' &&
                                     (i == 0 || written.text[i - 1] == '[' || written.text[i - 1] == ',');
            if (!leadingZero) plain += written.text[i];
        }
        written.text = std::move(plain);
    }
    return written;
}

void CheckWrittenHistoryReadsBack(const std::uint8_t* data, std::size_t size) {
    const DrawShape shape = ShapeOf(data[0] % 4);  // a game's shape: its draws are all distinct
    const Written written = WriteHistory(data + 1, size - 1, shape);
    const xuanhao::Outcome<xuanhao::DrawHistory> read = xuanhao::ReadDrawHistory(written.text, shape, "fuzz");
    if (!read.Done() || read->draws.size() != written.draws.size() || read->skipped != 0) std::abort();
    for (std::size_t d = 0; d < written.draws.size(); ++d) {
        const xuanhao::DrawView got = read->draws[d];
        const xuanhao::Draw& want = written.draws[d];
        if (!std::ranges::equal(got.numbers, want.numbers) || !std::ranges::equal(got.second, want.second) ||
            got.issue != want.issue)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    if ((data[0] & 0x80U) != 0) {
        CheckWrittenHistoryReadsBack(data + 1, size - 1);
        return 0;
    }
    const std::uint8_t pick = data[0] & 0x7FU;
    const DrawShape shape = pick % 16 == 15 ? DrawShape::Plain(0) : ShapeOf(pick);  // 0 as well: refused
    xuanhao::HistoryOptions options;
    options.order = (pick & 0x40U) != 0 ? xuanhao::FileOrder::kNewestFirst : xuanhao::FileOrder::kAuto;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const xuanhao::Outcome<xuanhao::DrawHistory> history = xuanhao::ReadDrawHistory(text, shape, "fuzz", {}, options);
    if (history.WasCancelled()) std::abort();  // nothing asked it to stop
    if (!history.Done()) {
        if (history.Message().find('\n') != std::string::npos) std::abort();
        return 0;
    }
    CheckDrawsAreOfTheShape(*history, shape);
    // What comes after reading takes any draws without trouble.
    const std::vector<xuanhao::NumberStats> stats = xuanhao::StatsOfNumbers(history->draws, {1, 2, 3});
    for (const xuanhao::NumberStats& number : stats)
        if (number.appeared > history->draws.size() || number.longestMiss > history->draws.size()) std::abort();
    std::vector<std::int32_t> lines;
    for (const xuanhao::DrawView draw : history->draws) lines.insert(lines.end(), draw.numbers.begin(), draw.numbers.end());
    const auto hits = xuanhao::CountHits(history->draws, lines, shape.drawn);
    const auto g = static_cast<std::size_t>(shape.drawn);
    if (!hits || hits->byMatch.size() != g + 1 || (!history->draws.empty() && hits->byMatch[g] != history->draws.size()))
        std::abort();
    return 0;
}
