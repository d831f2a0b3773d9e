// Designs made of whole orbits of a group of the numbers: the groups are what
// they say, and every design keeps its guarantee (a plain all-pairs test),
// holds whole orbits and is mapped to itself.
#include "wheel/symmetric_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <set>

#include "tests/wheel/plain_wheel_check.h"
#include "wheel/combinations.h"

namespace xuanhao {
namespace {

using Permutation = std::vector<std::uint32_t>;

// Every permutation the generators make, by composing them plainly.
std::set<Permutation> Closure(const NumberGroup& group, std::uint32_t v) {
    Permutation identity(v);
    std::iota(identity.begin(), identity.end(), 0U);
    std::set<Permutation> all{identity};
    std::vector<Permutation> queue{identity};
    for (std::size_t at = 0; at < queue.size(); ++at) {
        for (const Permutation& g : group.generators) {
            Permutation next(v);
            for (std::uint32_t x = 0; x < v; ++x) next[x] = g[queue[at][x]];
            if (all.insert(next).second) queue.push_back(next);
        }
    }
    return all;
}

TEST(SymmetricDesign, EachGroupHoldsAsManyPermutationsAsItSays) {
    for (std::uint32_t v = 4; v <= 24; ++v) {
        SCOPED_TRACE(v);
        const std::vector<NumberGroup> groups = GroupsFor(v);
        for (const NumberGroup& group : groups) {
            for (const Permutation& g : group.generators) {
                ASSERT_EQ(g.size(), v);
                Permutation sorted = g;
                std::sort(sorted.begin(), sorted.end());
                for (std::uint32_t x = 0; x < v; ++x) ASSERT_EQ(sorted[x], x);
            }
            EXPECT_EQ(Closure(group, v).size(), group.order);
        }
        if (v >= 5) {
            EXPECT_FALSE(groups.empty());
        }
    }
    // 17 numbers: turned whole (17), or 16 in one or two cycles, or 15 in one or
    // three; and the affine groups of 17, 16 and 15 with the multipliers of
    // order 2 and 4 each has (none of order 3, 5 or 6).
    std::multiset<std::uint32_t> orders;
    for (const NumberGroup& group : GroupsFor(17)) orders.insert(group.order);
    EXPECT_EQ(orders, (std::multiset<std::uint32_t>{5, 8, 15, 16, 17, 30, 32, 34, 60, 64, 68}));
}

// Lines as value rows (numbers from 1), for the plain test.
std::vector<std::int32_t> ValuesOf(const std::vector<std::uint32_t>& lines) {
    std::vector<std::int32_t> values(lines.size());
    std::transform(lines.begin(), lines.end(), values.begin(),
                   [](std::uint32_t n) { return static_cast<std::int32_t>(n) + 1; });
    return values;
}

TEST(SymmetricDesign, EveryDesignKeepsItsGuaranteeAndIsMadeOfWholeOrbits) {
    std::mt19937 random(2026);
    const auto draw = [&](std::uint32_t low, std::uint32_t high) {
        return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
    };
    int made = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const std::uint32_t v = draw(5, 13), k = draw(2, std::min(v - 1, 6U)),
                            p = draw(1, std::min(v, 8U));
        const std::uint32_t t = draw(1, std::min(k, p));
        SCOPED_TRACE(testing::Message() << "v " << v << " k " << k << " p " << p << " t " << t);
        std::vector<std::int32_t> draws;
        ForEachCombination(v, p, [&](const std::vector<std::uint32_t>& pick) {
            for (const std::uint32_t n : pick) draws.push_back(static_cast<std::int32_t>(n) + 1);
            return true;
        });
        for (const NumberGroup& group : GroupsFor(v)) {
            WorkMeter meter({});
            const auto design = SymmetricDesign(v, k, p, t, group, {200000, 7}, 0, 1, meter);
            ASSERT_TRUE(design.has_value());
            if (design->empty()) continue;  // only smaller orbits cover some draw
            ++made;
            ASSERT_EQ(design->size() % (std::size_t{k} * group.order), 0U);
            EXPECT_TRUE(
                testing_support::MissedPlainly(draws, p, ValuesOf(*design), k, static_cast<int>(t))
                    .empty());
            // Ascending, distinct, and each generator maps the lines onto themselves.
            std::set<std::vector<std::uint32_t>> lines;
            for (std::size_t at = 0; at < design->size(); at += k) {
                std::vector<std::uint32_t> line(
                    design->begin() + static_cast<std::ptrdiff_t>(at),
                    design->begin() + static_cast<std::ptrdiff_t>(at + k));
                ASSERT_TRUE(std::is_sorted(line.begin(), line.end()));
                ASSERT_TRUE(std::adjacent_find(line.begin(), line.end()) == line.end());
                ASSERT_LT(line.back(), v);
                lines.insert(line);
            }
            ASSERT_EQ(lines.size(), design->size() / k);
            for (const Permutation& g : group.generators) {
                std::set<std::vector<std::uint32_t>> mapped;
                for (std::vector<std::uint32_t> line : lines) {
                    for (std::uint32_t& n : line) n = g[n];
                    std::sort(line.begin(), line.end());
                    mapped.insert(line);
                }
                EXPECT_EQ(mapped, lines);
            }
        }
    }
    EXPECT_GT(made, 100);
}

TEST(SymmetricDesign, FindsTheCyclicDesignKnownToBeTheLeast) {
    // C(17, 5, 3) = 68, the least any cover has (Schönheim's bound), is met by
    // four orbits of 1..17 turned; the search over every line stops at 79.
    WorkMeter meter({});
    const auto design = SmallestSymmetricDesign(17, 5, 3, 3, {20000000, 1}, 0, 1, meter);
    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(design->size(), 68U * 5);
}

TEST(SymmetricDesign, LeavesWhatItCannotListToTheWholeSearch) {
    // Beyond 32 numbers, or where the lines are millions: nothing, at once.
    WorkMeter meter({});
    for (const auto& [v, k, p, t] : {std::array<std::uint32_t, 4>{40, 5, 3, 3}, {33, 6, 6, 5},
                                     {32, 8, 8, 6}}) {
        const auto design = SmallestSymmetricDesign(v, k, p, t, {1000000, 1}, 0, 1, meter);
        ASSERT_TRUE(design.has_value());
        EXPECT_TRUE(design->empty());
    }
    EXPECT_LT(meter.Done(), 1000U);
}

TEST(SymmetricDesign, StopsWhenAsked) {
    WorkMeter meter([](double, std::uint64_t) { return false; });
    EXPECT_FALSE(SmallestSymmetricDesign(17, 5, 3, 3, {20000000, 1}, 0, 1, meter).has_value());
}

}  // namespace
}  // namespace xuanhao
