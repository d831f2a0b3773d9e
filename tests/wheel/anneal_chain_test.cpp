// The state an annealing chain keeps up to date move by move, against a
// recount from its lines. The final check of a wheel repairs whatever the
// search leaves uncovered, so a count gone wrong would only show as worse
// wheels; here it shows as itself.
#include "wheel/anneal_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <set>

#include "tests/wheel/plain_wheel_check.h"
#include "wheel/anneal.h"
#include "wheel/lotto_design.h"
#include "wheel/member_rows.h"

namespace xuanhao {
namespace {

using testing_support::RowAt;
using testing_support::SharedPlainly;

TEST(AnnealChain, KeepsItsCountsEqualToARecountAfterEveryBurstOfMoves) {
    std::mt19937 random(29);
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::atomic<bool> stop{false};
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const int g = draw(2, 5);
        const int t = draw(1, g - 1);
        std::vector<std::int32_t> values;
        for (int r = 0, count = draw(20, 150); r < count; ++r)
            for (int c = 0; c < g; ++c) values.push_back(draw(0, 2 * g + 4));
        WorkMeter meter({});
        const auto distinct = ToDistinctMemberRows(values, static_cast<std::uint32_t>(g), meter);
        ASSERT_TRUE(distinct.has_value());
        const auto index =
            PartIndex::Build(distinct->rows, nullptr, static_cast<std::uint32_t>(t), meter);
        ASSERT_TRUE(index.has_value());
        const std::size_t n = distinct->first.size();
        const auto covers = [&](std::size_t line, std::size_t row) {
            return SharedPlainly(
                       RowAt(values, static_cast<std::size_t>(g), distinct->first[line]),
                       RowAt(values, static_cast<std::size_t>(g), distinct->first[row])) >= t;
        };
        // Half the rows as lines to start from: some rows uncovered, some covered twice.
        std::vector<std::uint32_t> start;
        for (std::uint32_t line = 0; line < n; ++line)
            if (draw(0, 1) == 1) start.push_back(line);

        for (const double mostListed : {0.0, 1e9}) {
            SCOPED_TRACE(mostListed > 0 ? "listed" : "through the parts");
            const auto coverage = Coverage::Build(*index, mostListed, meter);
            ASSERT_TRUE(coverage.has_value());
            static constexpr Thresholds kWarm = ThresholdsAt(0.8);
            // A row's state in 32 bits where it fits, as the search packs it,
            // beside 64: the same moves, so the same lines after every burst.
            ASSERT_TRUE(RowStateFits32(*coverage, start.size()));
            AnnealChain<std::uint32_t> chain(*coverage, start, static_cast<std::uint64_t>(trial),
                                             kWarm);
            AnnealChain<std::uint64_t> wide(*coverage, start, static_cast<std::uint64_t>(trial),
                                            kWarm);
            for (int burst = 0; burst < 6; ++burst) {
                SCOPED_TRACE(burst);
                if (burst > 0) {
                    const auto steps = static_cast<std::uint64_t>(draw(1, 3000));
                    chain.Run(steps, 0, UINT64_MAX, stop);
                    wide.Run(steps, 0, UINT64_MAX, stop);
                }
                const std::vector<std::uint32_t>& lines = chain.Lines();
                ASSERT_EQ(wide.Lines(), lines) << "the wide chain moved otherwise";
                ASSERT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size())
                    << "a line twice";
                std::vector<std::uint32_t> count(n, 0), xorOf(n, 0);
                for (std::uint32_t row = 0; row < n; ++row) {
                    for (const std::uint32_t line : lines) {
                        if (!covers(line, row)) continue;
                        ++count[row];
                        xorOf[row] ^= line;
                    }
                    ASSERT_EQ(chain.LinesCovering(row), count[row]) << "row " << row;
                    ASSERT_EQ(chain.XorOfLinesCovering(row), xorOf[row]) << "row " << row;
                }
                std::set<std::uint32_t> uncovered;
                for (std::uint32_t row = 0; row < n; ++row)
                    if (count[row] == 0) uncovered.insert(row);
                EXPECT_EQ(std::set(chain.Uncovered().begin(), chain.Uncovered().end()), uncovered);
                EXPECT_EQ(chain.Uncovered().size(), uncovered.size());
                for (const std::uint32_t line : lines) {
                    std::uint32_t alone = 0;
                    for (std::uint32_t row = 0; row < n; ++row)
                        alone += count[row] == 1 && covers(line, row);
                    ASSERT_EQ(chain.RowsCoveredAlone(line), alone) << "line " << line;
                }
                // The best cover it has met covers every row (or is the start).
                if (chain.Best() != start) {
                    for (std::uint32_t row = 0; row < n; ++row)
                        EXPECT_TRUE(std::ranges::any_of(
                            chain.Best(), [&](std::uint32_t l) { return covers(l, row); }));
                }
            }
        }
    }
}

// Every choice of p of 0..v-1 as the rows and of k as the lines, with the
// pairs of a line and a row it covers (t shared) listed.
struct DesignCoverage {
    DesignCoverage(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t)
        : rows(EveryChoice(v, p)), lines(EveryChoice(v, k)) {
        WorkMeter meter({});
        index = PartIndex::Build(rows, &lines, t, meter);
        if (index) coverage = Coverage::Build(*index, 1e9, meter);
    }
    DesignCoverage(const DesignCoverage&) = delete;
    DesignCoverage& operator=(const DesignCoverage&) = delete;
    MemberRows rows, lines;
    std::optional<PartIndex> index;
    std::optional<Coverage> coverage;  // points into `index`: never copied
};

// Where the lines are every choice of k numbers, half the moves take a line
// of the cover to a neighbour: the same recount holds, every line is one of
// them, and the moves find the least covers known: the Fano plane, C(9, 4, 3)
// = 25 and C(11, 5, 3) = 20 (the chain without them stops at 21 there). The
// lotto design (p > t) is for the recount only.
TEST(AnnealChain, MovesToNeighboursKeepTheCountsAndFindTheLeastCover) {
    const std::atomic<bool> stop{false};
    for (const auto& [v, k, p, t, least] : std::vector<std::array<std::uint32_t, 5>>{
             {7, 3, 2, 2, 7}, {9, 4, 3, 3, 25}, {10, 5, 4, 3, 0}, {11, 5, 3, 3, 20}}) {
        SCOPED_TRACE(testing::Message() << "v " << v << " k " << k << " p " << p << " t " << t);
        const DesignCoverage design(v, k, p, t);
        ASSERT_TRUE(design.coverage.has_value());
        const MemberRows &rows = design.rows, &lines = design.lines;
        const auto& coverage = design.coverage;
        const auto covers = [&](std::uint32_t line, std::uint32_t row) {
            std::uint32_t shared = 0;
            for (const std::uint32_t a : lines.Row(line))
                for (const std::uint32_t b : rows.Row(row)) shared += a == b ? 1 : 0;
            return shared >= t;
        };
        const ChoiceSpace space{v, t, &lines, &rows};
        static constexpr Thresholds kWarm = ThresholdsAt(0.5);
        std::vector<std::uint32_t> start;
        for (std::uint32_t line = 0; line < lines.Count(); line += 3) start.push_back(line);
        AnnealChain<std::uint64_t> chain(*coverage, start, 11, kWarm, &space);
        for (int burst = 0; burst < 8; ++burst) {
            chain.Run(50000, least, UINT64_MAX, stop);
            std::vector<std::uint32_t> count(rows.Count(), 0);
            for (const std::uint32_t line : chain.Lines()) {
                ASSERT_LT(line, lines.Count());
                for (std::uint32_t row = 0; row < rows.Count(); ++row)
                    count[row] += covers(line, row);
            }
            for (std::uint32_t row = 0; row < rows.Count(); ++row)
                ASSERT_EQ(chain.LinesCovering(row), count[row]) << "row " << row;
            for (const std::uint32_t line : chain.Lines()) {
                std::uint32_t alone = 0;
                for (std::uint32_t row = 0; row < rows.Count(); ++row)
                    alone += count[row] == 1 && covers(line, row);
                ASSERT_EQ(chain.RowsCoveredAlone(line), alone) << "line " << line;
            }
        }
        if (least > 0) {
            EXPECT_EQ(chain.Best().size(), least);
        }
    }
}

// A second start the race begins from too: a cover it cannot better (the
// least there is) goes on only as the answer, and the answer is never larger.
TEST(Anneal, ASecondStartThatCannotBeBetteredIsStillTheAnswer) {
    const std::uint32_t v = 11, k = 5, t = 3;
    const DesignCoverage design(v, k, t, t);
    ASSERT_TRUE(design.coverage.has_value());
    const MemberRows &rows = design.rows, &lines = design.lines;
    const auto& coverage = design.coverage;
    WorkMeter meter({});
    // C(11, 5, 3) = 20: found once, then given as the second start to a race
    // from every line, too short to get there on its own.
    const std::atomic<bool> stop{false};
    static constexpr Thresholds kWarm = ThresholdsAt(0.5);
    std::vector<std::uint32_t> every(lines.Count());
    std::iota(every.begin(), every.end(), 0U);
    const ChoiceSpace space{v, t, &lines, &rows};
    AnnealChain<std::uint64_t> finder(*coverage, every, 3, kWarm, &space);
    finder.Run(2000000, 20, UINT64_MAX, stop);
    ASSERT_EQ(finder.Best().size(), 20U);
    AnnealOptions options;
    options.steps = 20000;
    const auto alone = Anneal(*coverage, every, options, meter);
    ASSERT_TRUE(alone.has_value());
    EXPECT_GT(alone->size(), 20U);
    options.secondStart = finder.Best();
    const auto raced = Anneal(*coverage, every, options, meter);
    ASSERT_TRUE(raced.has_value());
    EXPECT_EQ(raced->size(), 20U);
}

TEST(Anneal, ALineGivenTwiceCountsOnce) {
    // A start may name a line twice (two lines of positions can be one line
    // of values where values repeat). C(11, 5, 3) = 20 with one line again,
    // as the second start of a race too short to better it: the answer
    // covers every row and holds no line twice.
    const std::uint32_t v = 11, k = 5, t = 3;
    const DesignCoverage design(v, k, t, t);
    ASSERT_TRUE(design.coverage.has_value());
    const auto& coverage = design.coverage;
    const ChoiceSpace space{v, t, &design.lines, &design.rows};
    std::vector<std::uint32_t> every(design.lines.Count());
    std::iota(every.begin(), every.end(), 0U);
    const std::atomic<bool> stop{false};
    static constexpr Thresholds kWarm = ThresholdsAt(0.5);  // held by reference: kept alive
    AnnealChain<std::uint64_t> finder(*coverage, every, 3, kWarm, &space);
    finder.Run(2000000, 20, UINT64_MAX, stop);
    ASSERT_EQ(finder.Best().size(), 20U);
    for (const std::size_t twice : {0U, 7U, 19U}) {
        SCOPED_TRACE(twice);
        AnnealOptions options;
        options.steps = 2000;
        options.secondStart = finder.Best();
        options.secondStart.insert(options.secondStart.begin() + 3, finder.Best()[twice]);
        WorkMeter meter({});
        const auto raced = Anneal(*coverage, every, options, meter);
        ASSERT_TRUE(raced.has_value());
        EXPECT_EQ(std::set(raced->begin(), raced->end()).size(), raced->size()) << "a line twice";
        for (std::uint32_t row = 0; row < coverage->Rows(); ++row) {
            const auto lines = coverage->RowLines().Of(row);
            EXPECT_TRUE(std::ranges::any_of(*raced, [&](std::uint32_t l) {
                return std::ranges::find(lines, l) != lines.end();
            })) << "row " << row;
        }
        EXPECT_LE(raced->size(), 20U);
    }
}

}  // namespace
}  // namespace xuanhao
