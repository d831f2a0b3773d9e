// The share done that a long search reports grows evenly with its work.
#include "engine/search_shares.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/pruned_search.h"

namespace xuanhao {
namespace {

struct Case {
    const char* name;
    std::vector<std::int32_t> values;  // largest first
    std::int32_t odd, even, lower, upper, target;
};

std::vector<std::int32_t> Multiples(std::int32_t step, std::int32_t count) {
    std::vector<std::int32_t> values;
    for (std::int32_t k = count; k >= 1; --k) values.push_back(step * k);
    return values;
}

Criteria CriteriaOf(const Case& c) {
    Criteria criteria;
    criteria.groupSize = c.odd + c.even;
    criteria.acceptedOddCounts.assign(static_cast<std::size_t>(criteria.groupSize) + 1, 0);
    criteria.acceptedOddCounts[static_cast<std::size_t>(c.odd)] = 1;
    criteria.lowerBound = c.lower;
    criteria.upperBound = c.upper;
    criteria.target = c.target;
    return criteria;
}

// The progress checks come every few thousand steps of the search, so the
// k-th of K checks stands at about k / K of its work.
TEST(SearchShares, TheShareDoneStaysNearTheWorkDone) {
    const Case cases[] = {
        {"large values, a narrow sum window", Multiples(1001, 40), 5, 5, 110110, 115115, 41041},
        {"small values, sums at the low end", Multiples(1, 44), 6, 6, 100, 140, 45},
        {"sums at the high end", Multiples(7, 36), 5, 5, 1600, 1700, 259},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchSpace space(c.values, CriteriaOf(c));
        ASSERT_TRUE(SearchShares(space).Usable());
        std::vector<double> shares;
        SearchOptions options;
        options.progress = [&shares](double share, std::uint64_t) {
            shares.push_back(share);
            return true;
        };
        const SearchResult result = SearchCombinations(space, options);
        ASSERT_GT(result.found, 0U);
        ASSERT_GT(shares.size(), 50U) << "a search long enough to watch";
        double furthest = 0;
        for (std::size_t k = 0; k < shares.size(); ++k) {
            const double work = static_cast<double>(k + 1) / static_cast<double>(shares.size());
            EXPECT_LE(shares[k] - work, 0.15) << "ahead of the work at check " << k;
            EXPECT_LE(work - shares[k], 0.25) << "behind the work at check " << k;
            EXPECT_GE(shares[k], furthest) << "never goes back";
            furthest = std::max(furthest, shares[k]);
        }
    }
}

TEST(SearchShares, NoEstimateWhereSumsMayWrapOrForOneMember) {
    const Case wraps{"wrapping", {2000000000, 1500000000, 1000000000, 5, 3, 1}, 2, 1, 0, 10, 6};
    EXPECT_FALSE(SearchShares(SearchSpace(wraps.values, CriteriaOf(wraps))).Usable());
    const Case one{"one member", {5, 4, 3}, 1, 0, 0, 10, 6};
    EXPECT_FALSE(SearchShares(SearchSpace(one.values, CriteriaOf(one))).Usable());
}

}  // namespace
}  // namespace xuanhao
