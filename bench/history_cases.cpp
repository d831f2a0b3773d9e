/*
 * Prints the history table, timing the back-test, hit counts, number statistics and the reading of
 * a draw listing against plain loops built on std::set, std::find and string splitting, with
 * whether each pair agrees. The 10,000 draws and 25,000 lines come from one seeded generator. Our
 * routines read a DrawList copy, while the plain loops read the original vector. PlainBackTest
 * writes out, as fixed values, the same candidates, texts and conditions that HistoryCases gives
 * the back-test, so a change to one must be made to the other. ReadingCase builds its own
 * 2,000,000-line text and adds its row to the same table.
 */
#include "bench/history_cases.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "bench/bench_support.h"
#include "history/back_test.h"
#include "history/draw_history.h"
#include "history/hits.h"
#include "history/number_stats.h"

namespace xuanhao {

namespace {

// Draws from 1 to 35 and rejects repeats until seven distinct values are kept; the line is left
// unsorted.
std::vector<std::int32_t> RandomLine(std::mt19937& random) {
    std::vector<std::int32_t> numbers;
    while (numbers.size() < 7) {
        const std::int32_t n = std::uniform_int_distribution<std::int32_t>(1, 35)(random);
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    return numbers;
}

// The plain back-test: every stage tested with std::set and plain loops.
std::uint64_t PlainBackTest(const std::vector<Draw>& draws, const Conditions& conditions) {
    // The same values as Range(1, 35), the candidate text the back-test gets.
    std::set<std::int32_t> candidates;
    for (std::int32_t v = 1; v <= 35; ++v) candidates.insert(v);
    std::uint64_t all = 0;
    for (const Draw& draw : draws) {
        // A draw passes only if all its numbers are candidates, three are odd (so four of seven
        // are even), the sum lies strictly between 100 and 150 and some pair adds to 36, matching
        // the texts "3", "4", "100", "150" and "36".
        bool among = true;
        int odd = 0;
        long sum = 0;
        bool pair = false;
        for (std::size_t a = 0; a < draw.numbers.size(); ++a) {
            among = among && candidates.count(draw.numbers[a]) > 0;
            odd += draw.numbers[a] % 2;
            sum += draw.numbers[a];
            for (std::size_t b = a + 1; b < draw.numbers.size(); ++b) pair = pair || draw.numbers[a] + draw.numbers[b] == 36;
        }
        std::set<std::int32_t> held(draw.numbers.begin(), draw.numbers.end());
        // The include and exclude conditions: 5 must be drawn and 17 must not.
        bool kept = held.count(5) > 0 && held.count(17) == 0;
        int inGroup = 0;
        // The group condition: between 1 and 4 of the numbers 1 to 10.
        for (std::int32_t v = 1; v <= 10; ++v) inGroup += static_cast<int>(held.count(v));
        kept = kept && inGroup >= 1 && inGroup <= 4;
        // The set is ordered, so the span is the largest number less the smallest; {3, ..., 30}
        // gives 27, inside 20:34.
        const int span = *held.rbegin() - *held.begin();
        int run = 1, longest = 1;
        for (auto at = std::next(held.begin()); at != held.end(); ++at) {
            // A run grows while each number is one above the one before; 4, 5, 6, 9 gives a
            // longest run of 3, within ":4".
            run = *at == *std::prev(at) + 1 ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        std::set<int> differences;
        for (auto a = held.begin(); a != held.end(); ++a)
            for (auto b = std::next(a); b != held.end(); ++b) differences.insert(*b - *a);
        // The AC value is the count of distinct positive differences less six; the numbers 1 to 7
        // give differences 1 to 6, so AC 0, which fails "4:".
        const int ac = static_cast<int>(differences.size()) - 6;
        kept = kept && span >= 20 && span <= 34 && longest <= 4 && ac >= 4;
        (void)conditions;
        all += among && odd == 3 && sum > 100 && sum < 150 && pair && kept ? 1 : 0;
    }
    return all;
}

// Reading 2,000,000 draws of 双色球 as a site lists them (期号, date, six
// reds, the blue), newest first, beside a plain loop that splits each line
// into its numbers and keeps the last seven.
void ReadingCase() {
    constexpr int kDraws = 2'000'000;
    std::mt19937 random(34);
    std::string text;
    // Each line is exactly 40 bytes: eight for the 期号 and space, eleven for the date, eighteen for
    // six reds, three for the blue and newline, so the text is 80 MB.
    text.reserve(std::size_t{kDraws} * 40);
    // Counting d down writes the highest 期号, 3000000 + d, first, so the listing is newest first.
    for (int d = kDraws - 1; d >= 0; --d) {
        std::vector<std::int32_t> reds;
        while (reds.size() < 6) {
            const std::int32_t n = std::uniform_int_distribution<std::int32_t>(1, 33)(random);
            if (std::find(reds.begin(), reds.end(), n) == reds.end()) reds.push_back(n);
        }
        std::sort(reds.begin(), reds.end());
        char line[64];
        // The month stays within 1 to 12 and the day within 1 to 28, so every date is valid, and
        // %02d pads each number to two digits.
        std::snprintf(line, sizeof line, "%d 20%02d-%02d-%02d %02d %02d %02d %02d %02d %02d %02d\n", 3000000 + d, d / 30000 % 100,
                      1 + d / 2500 % 12, 1 + d % 28, reds[0], reds[1], reds[2], reds[3], reds[4], reds[5],
                      std::uniform_int_distribution<std::int32_t>(1, 16)(random));
        text += line;
    }
    const DrawShape shape = DrawShape::Zones(6, 1, 33, 1, 1, 16);
    std::size_t read = 0;
    DrawList ours;
    const double oursMs = MedianMs(3, [&] {
        Outcome<DrawHistory> history = ReadDrawHistory(text, shape, "bench");
        // The count is taken before the draws are moved out; ours keeps the last run's draws for
        // the check.
        read = history->draws.size();
        ours = std::move(history->draws);
    });
    std::vector<std::vector<std::int32_t>> plain;
    const double plainMs = MedianMs(3, [&] {
        plain.clear();
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            std::vector<std::int32_t> numbers;
            std::size_t at = start;
            while (at < end) {
                const std::size_t field = text.find(' ', at);
                const std::size_t stop = std::min(field, end);
                const std::string_view piece(text.data() + at, stop - at);
                // Fields holding '-' are the date and are skipped; the 期号 is kept as well, which
                // is why only the last seven values are used.
                if (piece.find('-') == std::string_view::npos) numbers.push_back(std::stoi(std::string(piece)));
                at = stop + 1;
            }
            // The last seven fields of a line are the six reds and the blue.
            plain.emplace_back(numbers.end() - 7, numbers.end());
            start = end + 1;
        }
        // Reversing puts the plain rows oldest first, the order the check expects ours to be in.
        std::reverse(plain.begin(), plain.end());
    });
    bool same = read == plain.size();
    for (std::size_t d = 0; same && d < read; ++d) {
        std::vector<std::int32_t> numbers(ours[d].numbers.begin(), ours[d].numbers.end());
        // Ours holds the blue apart in `second`; appending it gives the same seven values as a
        // plain row.
        numbers.insert(numbers.end(), ours[d].second.begin(), ours[d].second.end());
        same = numbers == plain[d];
    }
    std::printf("| read 2,000,000 draws (%.0f MB, newest first) | %.0f | %.0f | %.2f× | %s |\n",
                static_cast<double>(text.size()) / 1e6, oursMs, plainMs, plainMs / oursMs, same ? "yes" : "NO");
    std::fflush(stdout);
}

}  // namespace

void HistoryCases() {
    std::mt19937 random(2026);
    std::vector<Draw> draws;
    draws.reserve(10000);
    // Issues rise from 2000000, so the draws are oldest first.
    for (int d = 0; d < 10000; ++d) draws.push_back({std::to_string(2000000 + d), RandomLine(random)});
    const DrawList held = draws;  // as a history holds them; the plain loops read the vector
    RunRecord record;
    // Only the texts of this Case are used: candidates 1 to 35, 3 odd, 4 even, 100, 150 and target
    // 36.
    record.texts = TextsOf(Case{"b", Range(1, 35), "3", "4", "100", "150", "36", false, false});
    record.lineSize = 7;
    record.conditions = *ParseConditions({{"include", {"5"}},
                                          {"exclude", {"17"}},
                                          {"group", {"1,2,3,4,5,6,7,8,9,10", "1:4"}},
                                          {"span", {"20:34"}},
                                          {"run", {":4"}},
                                          {"ac", {"4:"}}});
    std::vector<std::int32_t> lines;
    for (int l = 0; l < 25000; ++l) {
        const auto line = RandomLine(random);
        lines.insert(lines.end(), line.begin(), line.end());
    }

    std::uint64_t ours = 0, plain = 0;
    // The count left after the last condition is compared with PlainBackTest's total.
    const double backTest = MedianMs(5, [&] { ours = BackTestDraws(held, record)->conditions->cumulative; });
    const double plainBackTest = MedianMs(5, [&] { plain = PlainBackTest(draws, record.conditions); });
    std::printf("\n| history, 10,000 draws | ours ms | plain loop ms | ratio | same result |\n|---|---:|---:|---:|---|\n");
    std::printf("| back-test through every stage and a condition of each kind | %.2f | %.2f | %.1f× | %s |\n",
                backTest, plainBackTest, plainBackTest / backTest, ours == plain ? "yes" : "NO");
    std::fflush(stdout);

    // A line of seven can share 0 to 7 numbers with a draw, hence eight slots.
    std::vector<std::uint64_t> ourHits, plainHits(8, 0);
    const double hits = MedianMs(3, [&] { ourHits = CountHits(held, lines, 7)->byMatch; });
    const double plainHitsMs = MedianMs(1, [&] {
        std::fill(plainHits.begin(), plainHits.end(), 0);
        std::vector<std::vector<std::int32_t>> sortedLines;
        for (std::size_t at = 0; at < lines.size(); at += 7) {
            // std::set_intersection needs sorted ranges, so each line and each draw is copied and
            // sorted, and that sorting is part of the plain time.
            sortedLines.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(at + 7));
            std::sort(sortedLines.back().begin(), sortedLines.back().end());
        }
        std::vector<std::int32_t> shared;
        for (const Draw& draw : draws) {
            std::vector<std::int32_t> numbers = draw.numbers;
            std::sort(numbers.begin(), numbers.end());
            std::size_t best = 0;
            for (const auto& line : sortedLines) {
                shared.clear();
                std::set_intersection(numbers.begin(), numbers.end(), line.begin(), line.end(), std::back_inserter(shared));
                best = std::max(best, shared.size());
            }
            // Each draw counts once, under the most numbers any single line shares with it.
            ++plainHits[best];
        }
    });
    std::printf("| hits of 25,000 lines over the draws | %.1f | %.1f | %.1f× | %s |\n", hits, plainHitsMs,
                plainHitsMs / hits, ourHits == plainHits ? "yes" : "NO");
    std::fflush(stdout);

    std::vector<std::int32_t> candidates;
    for (std::int32_t v = 1; v <= 35; ++v) candidates.push_back(v);
    std::vector<NumberStats> stats;
    const double statsMs = MedianMs(5, [&] { stats = StatsOfNumbers(held, candidates); });
    std::map<std::int32_t, std::uint64_t> plainAppeared;
    const double plainStatsMs = MedianMs(5, [&] {
        plainAppeared.clear();
        // A number adds at most one per draw, whatever the count, so this is the number of draws
        // it appeared in.
        for (const std::int32_t v : candidates)
            for (const Draw& draw : draws)
                plainAppeared[v] += std::count(draw.numbers.begin(), draw.numbers.end(), v) > 0 ? 1 : 0;
    });
    bool same = stats.size() == plainAppeared.size();
    // The sizes must match, and then every number's appearance count must equal the plain one.
    for (const NumberStats& number : stats) same = same && plainAppeared[number.value] == number.appeared;
    std::printf("| each number's appearances and misses | %.2f | %.2f | %.1f× | %s |\n", statsMs, plainStatsMs,
                plainStatsMs / statsMs, same ? "yes" : "NO");
    std::fflush(stdout);
    // Adds the reading row to the table just printed.
    ReadingCase();
}

}  // namespace xuanhao
