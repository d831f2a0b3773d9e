#include "wheel/cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tests/wheel/plain_wheel_check.h"
#include "wheel/plain_greedy.h"

namespace xuanhao {
namespace {

using testing_support::MissedPlainly;
using testing_support::RowAt;

// Random rows of g values from [-2, spread]: repeats within a row, repeated
// rows and negative values all occur.
std::vector<std::int32_t> RandomRows(std::mt19937& random, int g, int count, int spread) {
    std::vector<std::int32_t> rows;
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < g; ++c)
            rows.push_back(std::uniform_int_distribution<int>(-2, spread)(random));
    return rows;
}

std::multiset<std::vector<std::int32_t>> AsSet(const std::vector<std::int32_t>& rows, int g) {
    std::multiset<std::vector<std::int32_t>> set;
    for (std::size_t at = 0; at < rows.size(); at += static_cast<std::size_t>(g)) {
        std::vector<std::int32_t> row(rows.begin() + static_cast<std::ptrdiff_t>(at),
                                      rows.begin() + static_cast<std::ptrdiff_t>(at + g));
        std::sort(row.begin(), row.end());
        set.insert(row);
    }
    return set;
}

TEST(CoverRows, EveryRowSharesTheGuaranteeWithALineAndTheLinesAreRows) {
    std::mt19937 random(3);
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int improvedOnGreedy = 0;
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        const int g = draw(1, 6);
        const int t = trial % 5 == 0 ? 1 : trial % 5 == 1 ? g : draw(1, g);
        const std::vector<std::int32_t> rows =
            RandomRows(random, g, draw(1, 160), draw(g, 3 * g + 4));
        CoverOptions options;
        options.guarantee = t;
        options.steps = 200000;
        const Outcome<Wheel> wheel = CoverRows(rows, g, options);
        ASSERT_TRUE(wheel.Done()) << wheel.Message();
        const auto size = static_cast<std::size_t>(g);
        EXPECT_TRUE(MissedPlainly(rows, wheel->lines, size, t).empty());
        // Each line is one of the rows, and none twice.
        const auto rowSet = AsSet(rows, g);
        const auto lineSet = AsSet(wheel->lines, g);
        EXPECT_TRUE(
            std::ranges::all_of(lineSet, [&](const auto& line) { return rowSet.contains(line); }));
        EXPECT_EQ(std::set(lineSet.begin(), lineSet.end()).size(), lineSet.size());

        const std::uint64_t lines = wheel->LineCount(g);
        EXPECT_LE(lines, PlainGreedyCover(rows, g, t))
            << "g " << g << " t " << t << " rows " << rows.size() / g << " greedy "
            << wheel->greedyLines << " bound " << wheel->lowerBound << " listed "
            << wheel->pairsListed;
        EXPECT_LE(wheel->lowerBound, lines);
        EXPECT_GE(wheel->lowerBound, 1U);
        if (t == g) {
            // Only a line with a row's very values covers it: one line for each distinct row.
            EXPECT_EQ(lines, std::set(rowSet.begin(), rowSet.end()).size());
        }
        improvedOnGreedy += wheel->greedyLines > lines ? 1 : 0;
    }
    EXPECT_GT(improvedOnGreedy, 50) << "the search takes lines away from the greedy's";
}

TEST(CoverRows, TheSameRowsAndBudgetGiveTheSameLinesAndGoingOnNeverAddsLines) {
    std::mt19937 random(11);
    const std::vector<std::int32_t> rows = RandomRows(random, 5, 1500, 14);
    CoverOptions options;
    options.guarantee = 3;
    options.steps = 3000000;
    const Outcome<Wheel> first = CoverRows(rows, 5, options);
    const Outcome<Wheel> second = CoverRows(rows, 5, options);
    ASSERT_TRUE(first.Done() && second.Done());
    EXPECT_EQ(first->lines, second->lines);
    // The case reaches the search's random choices: another seed, other lines.
    CoverOptions reseeded = options;
    reseeded.seed = options.seed + 1000;
    const Outcome<Wheel> other = CoverRows(rows, 5, reseeded);
    ASSERT_TRUE(other.Done());
    EXPECT_NE(other->lines, first->lines);

    options.start = first->lines;
    const Outcome<Wheel> onward = CoverRows(rows, 5, options);
    ASSERT_TRUE(onward.Done());
    EXPECT_LE(onward->LineCount(5), first->LineCount(5));
    EXPECT_TRUE(MissedPlainly(rows, onward->lines, 5, 3).empty());
}

// A stop from the progress check, in each phase, ends the work marked cancelled.
TEST(CoverRows, StopsInEveryPhase) {
    std::mt19937 random(5);
    const std::vector<std::int32_t> rows = RandomRows(random, 6, 20000, 30);
    struct Phase {
        const char* name;
        double at;  // the share at which the check says stop
    };
    const Phase phases[] = {{"member rows", 0.0}, {"index", 0.06},    {"who covers whom", 0.16},
                            {"greedy", 0.26},     {"annealing", 0.5}, {"check", 0.96}};
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        CoverOptions options;
        options.guarantee = 4;
        options.steps = 20000000;
        double last = -1;
        int asked = 0;
        options.progress = [&](double share, std::uint64_t) {
            EXPECT_GE(share, last) << "the share never goes back";
            last = share;
            ++asked;
            return share < phase.at;
        };
        const Outcome<Wheel> wheel = CoverRows(rows, 6, options);
        EXPECT_TRUE(wheel.WasCancelled()) << "asked " << asked << " times, last at " << last;
    }
}

TEST(CompleteWheel, MakesEachRowNoLineCoversALineOfItsOwn) {
    // Rows of 3; guarantee 2. The lines chosen cover the first two rows only.
    const std::vector<std::int32_t> rows = {1, 2, 3, 1,  2, 9, 4, 5, 6, 7, 7,
                                            8, 4, 5, 60, 7, 8, 7, 7, 8, 80};
    std::vector<std::size_t> lines = {0};
    ASSERT_TRUE(CompleteWheel(rows, 3, 2, lines));
    // Row 2 gets a line, which covers row 4; row 3 gets one, which covers rows 5 and 6.
    EXPECT_EQ(lines, (std::vector<std::size_t>{0, 2, 3}));
    std::vector<std::int32_t> values;
    for (const std::size_t l : lines) {
        const auto row = RowAt(rows, 3, l);
        values.insert(values.end(), row.begin(), row.end());
    }
    EXPECT_TRUE(MissedPlainly(rows, values, 3, 2).empty());
    std::vector<std::size_t> stopped = {0};
    EXPECT_FALSE(CompleteWheel(rows, 3, 2, stopped, [](double, std::uint64_t) { return false; }));
}

TEST(CheckCoverable, RefusesUpFrontWithAReasonAndAdviceThatCanBeFollowed) {
    struct Case {
        const char* name;
        std::uint64_t rows;
        std::int32_t groupSize, t;
        std::vector<std::string> says, never;
    };
    const Case cases[] = {
        {"every guarantee on 656,353 rows of 7", 656353, 7, 4, {}, {}},
        {"a guarantee of 0", 100, 7, 0, {"保号数须在 1 到 7 之间"}, {}},
        {"a guarantee above the group size", 100, 7, 8, {"保号数须在 1 到 7 之间"}, {}},
        {"the whole group of too many rows",
         25000000,
         7,
         7,
         {"共 25,000,000 组", "（最多 20,000,000 组；约需 ", "缩小到 20,000,000 组以下"},
         {"提高", "保 "}},
        {"32 million rows of 15, guarantee 7",
         32020492,
         15,
         7,
         {"共 32,020,492 组、保 7 时要索引的部分太多", "个，最多 80,000,000 个；约需 ", "缩小到约"},
         {"提高", "或改为"}},
        {"3 million rows of 7, guarantee 4",
         3000000,
         7,
         4,
         {"保 4 时", "缩小到约 2,285,714 组以下", "或改为保 1–2、保 5–7"},
         {"提高"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<void> fits = CheckCoverable(c.rows, c.groupSize, c.t);
        EXPECT_EQ(fits.Ok(), c.says.empty()) << (fits.Ok() ? "" : fits.Message());
        if (fits.Ok()) continue;
        for (const std::string& part : c.says)
            EXPECT_NE(fits.Message().find(part), std::string::npos) << fits.Message();
        for (const std::string& part : c.never)
            EXPECT_EQ(fits.Message().find(part), std::string::npos) << fits.Message();
    }
    for (std::int32_t t = 1; t <= 7; ++t) EXPECT_TRUE(CheckCoverable(656353, 7, t).Ok()) << t;
}

// A wheel whose memory would pass the machine's is refused up front, saying
// the estimate, with advice that fits the same machine.
TEST(CheckCoverable, RefusesAWheelLargerThanTheMachinesMemory) {
    const std::uint64_t twoGb = 2000000000;
    const Result<void> all = CheckAllCombinationsCoverable(48, 6, 5, twoGb);
    ASSERT_FALSE(all.Ok());
    EXPECT_EQ(all.Message().rfind("全部组合共 12,271,512 组，保 5 的旋转矩阵约需 4.7 GB，本机 2.0 GB；可以减少号码到 ",
                                  0),
              0U)
        << all.Message();
    const std::size_t at = all.Message().find("减少号码到 ") + std::string("减少号码到 ").size();
    const std::uint64_t fewer = std::stoul(all.Message().substr(at));
    EXPECT_TRUE(CheckAllCombinationsCoverable(fewer, 6, 5, twoGb).Ok()) << fewer;
    EXPECT_FALSE(CheckAllCombinationsCoverable(fewer + 1, 6, 5, twoGb).Ok()) << fewer;
    EXPECT_TRUE(CheckAllCombinationsCoverable(48, 6, 5, 4 * twoGb).Ok());
    EXPECT_TRUE(CheckAllCombinationsCoverable(48, 6, 5).Ok()) << "no limit told";
    EXPECT_TRUE(CheckAllCombinationsCoverable(48, 6, 3, twoGb / 20).Ok())
        << "built from parts, not searched";

    const std::uint64_t hundredMb = 100000000;
    const Result<void> survivors = CheckCoverable(656353, 7, 6, 35, hundredMb);
    ASSERT_FALSE(survivors.Ok());
    EXPECT_NE(survivors.Message().find("共 656,353 组，保 6 的旋转矩阵约需 "), std::string::npos)
        << survivors.Message();
    EXPECT_NE(survivors.Message().find("，本机 100 MB；可以用更多条件把结果缩小到约 "),
              std::string::npos)
        << survivors.Message();
    EXPECT_TRUE(CheckCoverable(656353, 7, 7, 35, 2 * hundredMb).Ok())
        << "every row a line takes less";
    EXPECT_TRUE(CheckCoverable(656353, 7, 6, 35, 8 * hundredMb).Ok());

    // Past a limit of the search or the check, the limit is named beside the memory.
    const Result<void> everyLine = CheckAllCombinationsCoverable(60, 6, 6, 64 * twoGb);
    ASSERT_FALSE(everyLine.Ok());
    EXPECT_NE(everyLine.Message().find("保 6 的旋转矩阵太大，算不出来（要列出的组或索引超过上限；约需 "), std::string::npos)
        << everyLine.Message();
    EXPECT_NE(everyLine.Message().find("，本机 128.0 GB）"), std::string::npos) << everyLine.Message();
    const Result<void> twentyOfEighty = CheckAllCombinationsCoverable(80, 5, 3, 0, 20);
    ASSERT_FALSE(twentyOfEighty.Ok());
    EXPECT_NE(twentyOfEighty.Message().find("中 20 保 3 的旋转矩阵太大，算不出来（逐组检查要看约 "), std::string::npos)
        << twentyOfEighty.Message();
    EXPECT_EQ(twentyOfEighty.Message().find("本机"), std::string::npos) << "no machine told";
}

}  // namespace
}  // namespace xuanhao
