// The back-test, the hits and the number statistics beside plain models.
#include "history/back_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "history/hits.h"
#include "history/number_stats.h"
#include "tests/support/plain_conditions.h"

namespace xuanhao {
namespace {

// A record of the texts a run reads: candidates 1..last, the counts, bounds and target.
RunRecord RecordOf(int last, int odd, int even, int lower, int upper, int target,
                   Conditions conditions = {}) {
    // The candidate list ends in a comma, last 3 giving "1,2,3,"; lineSize is odd plus even.
    std::string list;
    for (int v = 1; v <= last; ++v) list += std::to_string(v) + ",";
    RunRecord record;
    record.texts = {list,
                    std::to_string(odd),
                    std::to_string(even),
                    std::to_string(lower),
                    std::to_string(upper),
                    std::to_string(target)};
    record.lineSize = odd + even;
    record.conditions = std::move(conditions);
    return record;
}

// The caller's engine makes the draws, so a fixed seed repeats them run to run; labels count up
// from 2026000.
std::vector<Draw> RandomDraws(std::mt19937& random, int count, int size, int largest) {
    std::vector<Draw> draws;
    for (int d = 0; d < count; ++d) {
        Draw draw;
        draw.label = std::to_string(2026000 + d);
        // Mostly distinct numbers, as lotteries draw them; now and then a repeat or a size off by one.
        const int length = d % 97 == 0 ? size + 1 : size;
        for (int i = 0; i < length; ++i)
            draw.numbers.push_back(std::uniform_int_distribution<int>(1, largest)(random));
        draws.push_back(draw);
    }
    return draws;
}

TEST(BackTestDraws, CountsEachStageAloneAndInTheFunnelsOrderAsAPlainModelDoes) {
    // A fixed seed keeps the 3000 draws, and so the stages reached, the same on every run.
    std::mt19937 random(31);
    // The conditions require 5 and a span of 10 to 30, which the plain model checks as five and
    // greatest minus least within those bounds.
    const Conditions conditions =
        testing_support::ConditionsOf({{"include", {"5"}}, {"span", {"10:30"}}});
    // Candidates 1 to 30, 3 odd and 4 even, sum bounds 90 and 140, target 31.
    const RunRecord record = RecordOf(30, 3, 4, 90, 140, 31, conditions);
    const std::vector<Draw> draws = RandomDraws(random, 3000, 7, 35);
    const std::optional<BackTest> test = BackTestDraws(draws, record);
    ASSERT_TRUE(test.has_value());
    EXPECT_EQ(test->draws, draws.size());

    std::uint64_t among = 0, oddEven = 0, sum = 0, pair = 0, passing = 0;
    std::uint64_t cumulative[5] = {};
    for (const Draw& draw : draws) {
        // Draws not of 7 numbers pass no stage here, though test->draws counts them.
        if (draw.numbers.size() != 7) continue;
        std::map<int, int> held;
        for (const int v : draw.numbers) ++held[v];
        bool c = true;
        // Candidates stage: every number within 1..30 and none repeated.
        for (const auto& [v, times] : held) c = c && v >= 1 && v <= 30 && times == 1;
        int odd = 0, total = 0, least = 99, greatest = 0;
        bool p = false, five = false;
        for (std::size_t a = 0; a < 7; ++a) {
            const int v = draw.numbers[a];
            odd += v % 2;
            total += v;
            least = std::min(least, v);
            greatest = std::max(greatest, v);
            five = five || v == 5;
            // Target stage: some pair of numbers summing to 31.
            for (std::size_t b = a + 1; b < 7; ++b) p = p || v + draw.numbers[b] == 31;
        }
        // Exactly 3 odd numbers; the sum bounds are exclusive, so totals of 90 and 140 fail.
        const bool o = odd == 3, s = total > 90 && total < 140;
        const bool k = five && greatest - least >= 10 && greatest - least <= 30;
        among += c, oddEven += o, sum += s, pair += p, passing += k;
        // cumulative follows the funnel order candidates, odd-even, sum, target, conditions; each
        // entry counts draws passing that stage and every stage before it.
        cumulative[0] += c;
        cumulative[1] += c && o;
        cumulative[2] += c && o && s;
        cumulative[3] += c && o && s && p;
        cumulative[4] += c && o && s && p && k;
    }
    EXPECT_EQ(test->candidates.alone, among);
    EXPECT_EQ(test->oddEven.alone, oddEven);
    EXPECT_EQ(test->sum.alone, sum);
    EXPECT_EQ(test->target.alone, pair);
    ASSERT_TRUE(test->conditions.has_value());
    EXPECT_EQ(test->conditions->alone, passing);
    EXPECT_EQ(test->candidates.cumulative, cumulative[0]);
    EXPECT_EQ(test->oddEven.cumulative, cumulative[1]);
    EXPECT_EQ(test->sum.cumulative, cumulative[2]);
    EXPECT_EQ(test->target.cumulative, cumulative[3]);
    EXPECT_EQ(test->conditions->cumulative, cumulative[4]);
    EXPECT_GT(cumulative[3], 0U) << "a case that reaches the last stage";
    // DrawsPassing with the same size and conditions must count the same draws as the conditions
    // stage alone.
    EXPECT_EQ(DrawsPassing(draws, 7, conditions), passing);
}

TEST(CountHits, TheBestMatchOfEachDrawAsAPlainCountFindsIt) {
    std::mt19937 random(41);
    // Few values (bit sets of one or two words) and many (through the members).
    for (const int largest : {30, 100, 400}) {
        SCOPED_TRACE(largest);
        const std::vector<Draw> draws = RandomDraws(random, 400, 5, largest);
        std::vector<std::int32_t> lines;
        // 200 random lines of 5, flat, with repeats possible inside a line.
        for (int i = 0; i < 200 * 5; ++i) lines.push_back(std::uniform_int_distribution<int>(1, largest)(random));
        const Outcome<HitDistribution> hits = CountHits(draws, lines, 5);
        ASSERT_TRUE(hits.Done());
        // Every draw, also one larger or smaller than a line: a line's numbers
        // are counted among all of it.
        std::vector<std::uint64_t> plain(6, 0);
        for (const Draw& draw : draws) {
            int best = 0;
            for (std::size_t l = 0; l < lines.size(); l += 5) {
                // Numbers match as a multiset: each drawn copy pairs with at most one copy in the
                // line, so a value repeated in a line counts only as often as it is drawn.
                std::map<int, int> held;
                for (const int v : draw.numbers) ++held[v];
                int shared = 0;
                for (std::size_t i = l; i < l + 5; ++i)
                    if (held[lines[i]] > 0) --held[lines[i]], ++shared;
                best = std::max(best, shared);
            }
            // byMatch is indexed by the best match, 0 to 5, one entry added per draw.
            ++plain[static_cast<std::size_t>(best)];
        }
        EXPECT_EQ(hits->byMatch, plain);
        // lines counts groups of five, not numbers.
        EXPECT_EQ(hits->lines, 200U);
    }
    const std::vector<std::int32_t> one = {1, 2, 3, 4, 5};
    // A single line and a callback that returns false must still end as cancelled.
    EXPECT_TRUE(CountHits(RandomDraws(random, 400, 5, 30), one, 5,
                           [](double, std::uint64_t) { return false; })
                     .WasCancelled());
}

TEST(StatsOfNumbers, CountsAppearancesAndMisses) {
    std::vector<Draw> draws;
    for (const std::vector<std::int32_t>& numbers :
         {std::vector<std::int32_t>{1, 2}, {2, 3}, {1, 4}, {2, 4}, {2, 5}})
        draws.push_back({"", numbers});
    const std::vector<NumberStats> stats = StatsOfNumbers(draws, {6, 1, 2});
    struct Row {
        std::int32_t value;
        std::uint64_t appeared, current, longest, run;
        double average;
    };
    // 1: draws 1 and 3, missing 2 since; longest 2; stretches 0, 1, 2. 2: draws
    // 1, 2, 4, 5: two in a row, stretches 0, 0, 1, 0, 0. 6: never, all 5.
    const Row rows[] = {{1, 2, 2, 2, 1, 1.0}, {2, 4, 0, 1, 2, 0.2}, {3, 1, 3, 3, 1, 2.0},
                        {4, 2, 1, 2, 2, 1.0}, {5, 1, 0, 4, 1, 2.0}, {6, 0, 5, 5, 0, 5.0}};
    // averageMiss is draws missed over appearances plus one: value 2 missed 1 of 5 draws in 4
    // appearances, 1/5 = 0.2; value 6, never drawn, 5/1 = 5.0.
    ASSERT_EQ(stats.size(), std::size(rows));
    for (std::size_t i = 0; i < stats.size(); ++i) {
        SCOPED_TRACE(rows[i].value);
        EXPECT_EQ(stats[i].value, rows[i].value);
        EXPECT_EQ(stats[i].appeared, rows[i].appeared);
        EXPECT_EQ(stats[i].currentMiss, rows[i].current);
        EXPECT_EQ(stats[i].longestMiss, rows[i].longest);
        EXPECT_EQ(stats[i].longestRun, rows[i].run);
        EXPECT_DOUBLE_EQ(stats[i].averageMiss, rows[i].average);
    }
    // Values 1 and 6: in the first draw 1 is drawn, giving 0, and 6 has missed once, giving 1.
    const MissTable misses(draws, {1, 6});
    const auto missesAt = [&misses](std::size_t draw) {
        return std::vector<std::uint32_t>{misses.At(draw, 0), misses.At(draw, 1)};
    };
    EXPECT_EQ(missesAt(0), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(missesAt(4), (std::vector<std::uint32_t>{2, 5}));
    // last is the latest draw; hot takes 2 with 4 appearances, then 1 over 4 at equal counts; cold
    // takes 6 and 3, the longest current misses; each list comes back sorted.
    const QuickSets quick = QuickSetsOf(draws, stats, 2);
    EXPECT_EQ(quick.last, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(quick.hot, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(quick.cold, (std::vector<std::int32_t>{3, 6}));
}

// The misses and statistics the 走势图 shows of its latest draws, beside the
// plain table of every draw and value: columns that repeat a value, values
// never drawn, draws holding a number twice, and draws before those shown
// that every miss counts from.
TEST(MissTable, AgreesWithThePlainTableOfEveryDrawAndValue) {
    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        // Up to 39 draws of up to 5 numbers from -2 to 6, and values from -3 to 8, so values may
        // be negative, never drawn, or drawn twice in one draw.
        std::vector<Draw> draws(random() % 40);
        for (Draw& draw : draws)
            for (std::size_t i = random() % 6; i > 0; --i)
                draw.numbers.push_back(static_cast<std::int32_t>(random() % 9) - 2);
        std::vector<std::int32_t> values(1 + random() % 8);
        for (std::int32_t& value : values) value = static_cast<std::int32_t>(random() % 12) - 3;
        // Even rounds show every draw; odd rounds may start anywhere, even past the last draw,
        // leaving nothing shown.
        const std::size_t firstShown = round % 2 == 0 ? 0 : random() % (draws.size() + 1);
        SCOPED_TRACE("round " + std::to_string(round) + ", the first of " + std::to_string(draws.size()) +
                     " draws shown " + std::to_string(firstShown));

        // The plain table: a cell for each draw and value, 0 where drawn, else draws since.
        const auto holds = [&draws](std::size_t d, std::int32_t value) {
            return std::find(draws[d].numbers.begin(), draws[d].numbers.end(), value) != draws[d].numbers.end();
        };
        const auto plainCells = [&](std::int32_t value) {
            std::vector<std::uint32_t> cells;
            std::uint32_t since = 0;
            // A cell counts draws since the value was last drawn, from the very first draw, so
            // misses before firstShown carry into the shown rows.
            for (std::size_t d = 0; d < draws.size(); ++d) cells.push_back(since = holds(d, value) ? 0 : since + 1);
            return cells;
        };
        const MissTable misses(draws, values, firstShown);
        for (std::size_t c = 0; c < values.size(); ++c) {
            const std::vector<std::uint32_t> cells = plainCells(values[c]);
            for (std::size_t d = firstShown; d < draws.size(); ++d)
                ASSERT_EQ(misses.At(d - firstShown, c), cells[d]) << "draw " << d << ", value " << values[c];
        }

        // The statistics under the chart are of its cells.
        std::vector<std::int32_t> candidates(values.begin(), values.begin() + 1);
        for (const NumberStats& stats : StatsOfNumbers(draws, candidates, firstShown)) {
            SCOPED_TRACE(stats.value);
            const std::vector<std::uint32_t> cells = plainCells(stats.value);
            std::uint64_t appeared = 0, longestMiss = 0, run = 0, longestRun = 0;
            for (std::size_t d = firstShown; d < draws.size(); ++d) {
                appeared += cells[d] == 0 ? 1 : 0;
                longestMiss = std::max<std::uint64_t>(longestMiss, cells[d]);
                run = cells[d] == 0 ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            const std::uint64_t shown = draws.size() - firstShown;
            EXPECT_EQ(stats.appeared, appeared);
            EXPECT_EQ(stats.longestMiss, longestMiss);
            EXPECT_EQ(stats.longestRun, longestRun);
            EXPECT_EQ(stats.currentMiss, draws.empty() ? 0 : cells.back());
            // The same average rule as above, over the shown draws only; currentMiss is the full
            // table's last cell, and 0 when there are no draws.
            EXPECT_DOUBLE_EQ(stats.averageMiss, static_cast<double>(shown - appeared) / static_cast<double>(appeared + 1));
        }
    }
}

}  // namespace
}  // namespace xuanhao
