#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "tests/wheel/plain_wheel_check.h"
#include "wheel/bounds.h"
#include "wheel/combinations.h"
#include "wheel/cover.h"
#include "wheel/one_more_number.h"
#include "wheel/split_wheel.h"

namespace xuanhao {
namespace {

using testing_support::MissedPlainly;

// Every combination of the candidates' values taken k at a time.
std::vector<std::int32_t> Draws(const std::vector<std::int32_t>& candidates, std::uint32_t k) {
    std::vector<std::int32_t> draws;
    ForEachCombination(static_cast<std::uint32_t>(candidates.size()), k,
                       [&](const std::vector<std::uint32_t>& pick) {
                           for (const std::uint32_t p : pick) draws.push_back(candidates[p]);
                           return true;
                       });
    return draws;
}

// Candidate sets of every shape a wheel meets.
struct CandidateCase {
    const char* name;
    std::vector<std::int32_t> candidates;
    std::int32_t k;
};
const CandidateCase kCandidateCases[] = {
    {"1..9 by 4", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 4},
    {"1..11 by 5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 5},
    {"negatives and a repeated value", {-3, -1, 0, 2, 2, 5, 8, 13}, 3},
    {"the group is every candidate", {4, 5, 6}, 3},
    {"1..10 by 6", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6},
};

TEST(CoverAllCombinations, EveryDrawSharesTheGuaranteeWithALine) {
    for (const CandidateCase& c : kCandidateCases) {
        for (std::int32_t t = 1; t <= c.k; ++t) {
            SCOPED_TRACE(std::string(c.name) + ", guarantee " + std::to_string(t));
            CoverOptions options;
            options.guarantee = t;
            options.steps = 200000;
            const Outcome<Wheel> wheel = CoverAllCombinations(c.candidates, c.k, options);
            ASSERT_TRUE(wheel.Done()) << wheel.Message();
            const std::vector<std::int32_t> draws = Draws(c.candidates, static_cast<std::uint32_t>(c.k));
            EXPECT_TRUE(MissedPlainly(draws, wheel->lines, static_cast<std::size_t>(c.k), t).empty());
            EXPECT_LE(wheel->lowerBound, wheel->LineCount(c.k));
            // No line twice, also where values repeat.
            std::vector<std::vector<std::int32_t>> lines;
            for (std::size_t at = 0; at < wheel->lines.size(); at += static_cast<std::size_t>(c.k))
                lines.emplace_back(wheel->lines.begin() + static_cast<std::ptrdiff_t>(at),
                                   wheel->lines.begin() + static_cast<std::ptrdiff_t>(at) + c.k);
            std::sort(lines.begin(), lines.end());
            EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
        }
    }
}

TEST(CoverAllCombinations, EveryDrawOfFewerOrMoreNumbersThanALineSharesTheGuarantee) {
    // 中 p 保 t: any p of the candidates share t with a line of k, also where
    // p passes k (a game drawing more numbers than a line holds).
    for (const CandidateCase& c : kCandidateCases) {
        const auto k = static_cast<std::size_t>(c.k);
        for (std::int32_t p = 1; p <= static_cast<std::int32_t>(c.candidates.size()); ++p) {
            if (p == c.k) continue;
            for (std::int32_t t = 1; t <= std::min(p, c.k); ++t) {
                SCOPED_TRACE(std::string(c.name) + ", 中 " + std::to_string(p) + " 保 " +
                             std::to_string(t));
                CoverOptions options;
                options.match = p;
                options.guarantee = t;
                options.steps = 200000;
                const Outcome<Wheel> wheel = CoverAllCombinations(c.candidates, c.k, options);
                ASSERT_TRUE(wheel.Done()) << wheel.Message();
                const auto draws = Draws(c.candidates, static_cast<std::uint32_t>(p));
                EXPECT_TRUE(MissedPlainly(draws, static_cast<std::size_t>(p), wheel->lines, k, t).empty());
                EXPECT_LE(wheel->lowerBound, wheel->LineCount(c.k));
                EXPECT_GE(wheel->LineCount(c.k), 1U);
                // Every line is k of the candidates.
                for (std::size_t at = 0; at < wheel->lines.size(); at += k) {
                    const std::vector<std::int32_t> line(wheel->lines.begin() + static_cast<std::ptrdiff_t>(at),
                                                         wheel->lines.begin() + static_cast<std::ptrdiff_t>(at + k));
                    EXPECT_EQ(testing_support::SharedPlainly(line, c.candidates), c.k);
                }
            }
        }
    }
}

TEST(CoverAllCombinations, SmallDesignsReachTheirKnownSizes) {
    // Any two of 7 or 9 numbers in a line of 3: the Fano plane's 7 lines and
    // the 12 of the affine plane of order 3, which no fewer lines do; 中 1 保
    // 1 needs lines over all but p - 1 = 0 numbers.
    struct Case {
        std::int32_t v, k, p, t;
        std::uint64_t lines;
    };
    const Case cases[] = {{7, 3, 2, 2, 7}, {9, 3, 2, 2, 12}, {15, 5, 1, 1, 3}, {16, 5, 3, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " " + std::to_string(c.k) + " " + std::to_string(c.p) +
                     " " + std::to_string(c.t));
        std::vector<std::int32_t> candidates(static_cast<std::size_t>(c.v));
        std::iota(candidates.begin(), candidates.end(), 1);
        CoverOptions options;
        options.match = c.p;
        options.guarantee = c.t;
        const Outcome<Wheel> wheel = CoverAllCombinations(candidates, c.k, options);
        ASSERT_TRUE(wheel.Done()) << wheel.Message();
        EXPECT_EQ(wheel->LineCount(c.k), c.lines);
        EXPECT_EQ(wheel->lowerBound, c.lines);
    }
}

TEST(CoverAllCombinations, AMatchBeyondTheNumbersOrBelowTheGuaranteeIsRefused) {
    const std::vector<std::int32_t> candidates = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    CoverOptions options;
    options.match = 10;
    options.guarantee = 2;
    EXPECT_EQ(CoverAllCombinations(candidates, 5, options).Message(), "中号数须在 1 到 9 之间");
    options.match = 3;
    options.guarantee = 4;
    EXPECT_EQ(CoverAllCombinations(candidates, 5, options).Message(), "保号数须在 1 到 3 之间");
    options.match = 7;
    options.guarantee = 6;
    EXPECT_EQ(CoverAllCombinations(candidates, 5, options).Message(), "保号数须在 1 到 5 之间")
        << "no line holds more than its 5";
}

TEST(CoverAllCombinations, TheOrderTheNumbersComeInDoesNotChangeTheWheel) {
    // The window hands the candidates over largest first; typed in any order,
    // the same numbers make the same wheel.
    const std::vector<std::int32_t> ascending = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<std::int32_t> orders[] = {
        {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
        {5, 11, 1, 9, 3, 7, 2, 10, 4, 8, 6},
    };
    for (const std::int32_t t : {2, 3, 4}) {
        CoverOptions options;
        options.guarantee = t;
        options.steps = 200000;
        const Outcome<Wheel> expected = CoverAllCombinations(ascending, 5, options);
        ASSERT_TRUE(expected.Done());
        for (const auto& order : orders) {
            const Outcome<Wheel> wheel = CoverAllCombinations(order, 5, options);
            ASSERT_TRUE(wheel.Done());
            EXPECT_EQ(wheel->lines, expected->lines) << "guarantee " << t << ", first " << order.front();
        }
    }
}

TEST(CoverAllCombinations, ProgressOnlyRisesAndAStopIsHeardInEveryPhase) {
    // 14 选 5 中 4 保 3: split, orbits, the two wheels over 13 numbers it is
    // built from, and the search, each asked how far it has come.
    std::vector<std::int32_t> candidates(14);
    std::iota(candidates.begin(), candidates.end(), 1);
    CoverOptions options;
    options.match = 4;
    options.guarantee = 3;
    options.steps = 4000000;
    std::vector<double> shares;
    options.progress = [&](double share, std::uint64_t) {
        shares.push_back(share);
        return true;
    };
    ASSERT_TRUE(CoverAllCombinations(candidates, 5, options).Done());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    const auto inBuilding = [&](double share) { return share > 0.3 && share < 0.35; };
    EXPECT_TRUE(std::any_of(shares.begin(), shares.end(), inBuilding))
        << "the wheels over one number fewer tell how far they have come";
    for (const double stopAt : {0.25, 0.31, 0.34, 0.45, 0.7}) {
        SCOPED_TRACE(stopAt);
        int askedAfterTheStop = -1;
        options.progress = [&](double share, std::uint64_t) {
            if (askedAfterTheStop >= 0) ++askedAfterTheStop;
            if (share < stopAt) return true;
            askedAfterTheStop = std::max(askedAfterTheStop, 0);
            return false;
        };
        EXPECT_TRUE(CoverAllCombinations(candidates, 5, options).WasCancelled());
        EXPECT_EQ(askedAfterTheStop, 0) << "no work goes on once stopped";
    }
}

TEST(CoverAllCombinations, GuaranteeOneTakesTheFewestLinesThereAre) {
    // A draw of k misses a wheel's numbers only when k numbers are left out.
    for (std::uint32_t v = 5; v <= 20; ++v) {
        SCOPED_TRACE(v);
        std::vector<std::int32_t> candidates(v);
        std::iota(candidates.begin(), candidates.end(), 1);
        CoverOptions options;
        options.guarantee = 1;
        const Outcome<Wheel> wheel = CoverAllCombinations(candidates, 5, options);
        ASSERT_TRUE(wheel.Done());
        EXPECT_EQ(wheel->LineCount(5), (v - 5 + 1 + 4) / 5);
        EXPECT_EQ(wheel->lowerBound, wheel->LineCount(5));
    }
}

TEST(SplitWheel, PartsThatEveryDrawMeetsInTNumbersKeepTheGuarantee) {
    // Each part's design: every k of its numbers (a covering, if not a small one).
    const DesignSearch everyLine = [](std::uint32_t v, std::uint32_t k, std::uint32_t) {
        std::optional<std::vector<std::uint32_t>> lines(std::in_place);
        ForEachCombination(v, k, [&](const std::vector<std::uint32_t>& pick) {
            lines->insert(lines->end(), pick.begin(), pick.end());
            return true;
        });
        return lines;
    };
    WorkMeter meter({});
    // Draws as large as a line, and larger (15 numbers, lines of 5, 中 8 保 4 as 快乐8 plays).
    for (const auto [v, k, p, t] : {std::array<std::uint32_t, 4>{15, 5, 5, 3}, {12, 7, 7, 3}, {13, 6, 6, 2},
                                    {15, 5, 8, 4}, {12, 4, 9, 3}}) {
        SCOPED_TRACE(std::to_string(v) + " by " + std::to_string(k) + ", 中 " + std::to_string(p) + " 保 " +
                     std::to_string(t));
        const auto positions = SplitWheel(v, k, p, t, everyLine, meter);
        ASSERT_TRUE(positions.has_value());
        std::vector<std::int32_t> numbers(v), lines;
        std::iota(numbers.begin(), numbers.end(), 0);
        for (const std::uint32_t n : *positions) lines.push_back(static_cast<std::int32_t>(n));
        EXPECT_EQ(lines.size() % k, 0U);
        EXPECT_TRUE(MissedPlainly(Draws(numbers, p), p, lines, k, static_cast<int>(t)).empty());
    }
    // A guarantee no split into two parts can keep: nothing is built.
    EXPECT_FALSE(SplitWheel(15, 5, 5, 4, everyLine, meter).has_value());
}

TEST(WithOneNumberMore, TwoWheelsOverOneNumberFewerKeepTheGuarantee) {
    // Random small wheels, draws of fewer and more numbers than a line among
    // them; the two smaller wheels are searched ones, so that a line of either
    // counts.
    std::mt19937 random(37);
    const auto draw = [&](std::uint32_t least, std::uint32_t most) {
        return std::uniform_int_distribution<std::uint32_t>(least, most)(random);
    };
    int built = 0;
    while (built < 24) {
        const std::uint32_t v = draw(5, 11), k = draw(2, std::min(6U, v - 1)), t = draw(2, k),
                            p = draw(t, v - 1);
        if (!OneNumberMoreApplies(v, k, p, t)) continue;
        SCOPED_TRACE(std::to_string(v) + " by " + std::to_string(k) + ", 中 " + std::to_string(p) +
                     " 保 " + std::to_string(t));
        std::vector<std::int32_t> fewer(v - 1);
        std::iota(fewer.begin(), fewer.end(), 0);
        std::vector<std::uint32_t> parts[2];
        for (std::uint32_t drop = 0; drop < 2; ++drop) {
            CoverOptions options;
            options.match = static_cast<std::int32_t>(p - drop);
            options.guarantee = static_cast<std::int32_t>(t - drop);
            options.steps = 20000;
            const Outcome<Wheel> wheel =
                CoverAllCombinations(fewer, static_cast<std::int32_t>(k - drop), options);
            ASSERT_TRUE(wheel.Done()) << wheel.Message();
            for (const std::int32_t n : wheel->lines)
                parts[drop].push_back(static_cast<std::uint32_t>(n));
        }
        const std::vector<std::uint32_t> positions = WithOneNumberMore(v, k, parts[0], parts[1]);
        ASSERT_EQ(positions.size(), parts[0].size() / k * k + parts[1].size() / (k - 1) * k);
        std::vector<std::int32_t> numbers(v), lines(positions.begin(), positions.end());
        std::iota(numbers.begin(), numbers.end(), 0);
        for (std::size_t at = 0; at < lines.size(); at += k)
            EXPECT_TRUE(std::is_sorted(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                       lines.begin() + static_cast<std::ptrdiff_t>(at + k)));
        EXPECT_TRUE(MissedPlainly(Draws(numbers, p), p, lines, k, static_cast<int>(t)).empty());
        ++built;
    }
    // Where every draw holds the last number, or the guarantee is the whole line, nothing is built.
    EXPECT_FALSE(OneNumberMoreApplies(9, 5, 9, 3));
    EXPECT_FALSE(OneNumberMoreApplies(9, 5, 5, 5));
    EXPECT_TRUE(OneNumberMoreApplies(9, 5, 6, 5));
    EXPECT_FALSE(OneNumberMoreApplies(6, 6, 3, 2)) << "no line of 6 among 5 numbers";
}

TEST(Bounds, CountPairAndSchonheimBounds) {
    struct Case {
        std::uint32_t v, k, p, t;
        std::uint64_t bound;
    };
    const Case cases[] = {
        {15, 5, 5, 1, 3},   // 11 numbers to meet, 5 a line
        {15, 5, 3, 1, 3},   // a draw of 3: 13 numbers to meet
        {15, 5, 5, 3, 6},   // 3003 draws, a line covers 450 + 50 + 1
        {15, 5, 5, 4, 59},  // a line covers 1 + 5 * 10
        {12, 6, 6, 5, 25},  // 924 draws, a line covers 1 + 6 * 6
        {15, 5, 5, 2, 3},   // Turán: 4 cliques of 4, 4, 4, 3 numbers hold 21 joins, 10 a line
        {10, 3, 3, 2, 7},   // 2 cliques of 5 numbers: 20 joins, 3 a line; each number in 2 lines
        {5, 5, 5, 5, 1},
        {9, 3, 2, 2, 12},   // Schönheim: ceil(9 / 3 * ceil(8 / 2)), a Steiner triple system
        {10, 5, 4, 4, 50},  // Schönheim: 10/5 of 25, of 9/4 of 11, of 8/3 of 4, of 7/2
        {15, 5, 3, 3, 54},  // Schönheim above the count, 455 / 10
        {15, 5, 4, 3, 13},  // 1365 draws of 4, a line covers 10 * 10 + 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " " + std::to_string(c.k) + " " + std::to_string(c.p) +
                     " " + std::to_string(c.t));
        EXPECT_EQ(AllCombinationsBound(c.v, c.k, c.p, c.t), c.bound);
    }
    EXPECT_EQ(CountingBound(656353, 98), 6698U);
    EXPECT_EQ(CountingBound(0, 5), 0U);
}

}  // namespace
}  // namespace xuanhao
