// Streamed rows are the rows the search keeps, told by what changed.
#include "engine/pruned_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/plain_conditions.h"

namespace xuanhao {
namespace {

// Far more survivors than a batch holds, with values repeated so that a
// member may come back the same; with and without further conditions.
TEST(SearchCombinations, EachStreamedBatchStandsAlone) {
    std::vector<std::int32_t> values;  // largest first
    for (std::int32_t v = 24; v >= 1; --v) values.push_back(v == 12 ? 13 : v);
    Criteria criteria;
    criteria.groupSize = 7;
    criteria.acceptedOddCounts = {0, 0, 1, 1, 1, 0, 0, 0};
    criteria.lowerBound = 60;
    criteria.upperBound = 110;
    criteria.target = 25;
    const SearchSpace space(values, criteria);
    const Conditions some = testing_support::ConditionsOf({{"exclude", {"7"}}, {"ac", {"6:"}}});
    for (const Conditions* conditions :
         {static_cast<const Conditions*>(nullptr), static_cast<const Conditions*>(&some)}) {
        SCOPED_TRACE(conditions == nullptr ? "plain" : "with conditions");
        SearchOptions keeping;
        keeping.rowLimit = 10000000;
        keeping.conditions = conditions;
        const SearchResult kept = SearchCombinations(space, keeping);
        ASSERT_GT(kept.found, 50000U) << "several batches";

        SearchOptions streaming;
        streaming.conditions = conditions;
        std::vector<std::int32_t> streamed;
        std::size_t batches = 0;
        streaming.onRows = [&](RowBatch& batch) {
            std::vector<std::int32_t> alone;  // told in full from this batch alone
            AppendRows(batch, alone);
            EXPECT_EQ(alone.size(), batch.rows * 7);
            streamed.insert(streamed.end(), alone.begin(), alone.end());
            ++batches;
            return true;
        };
        EXPECT_EQ(SearchCombinations(space, streaming).found, kept.found);
        EXPECT_GT(batches, 2U);
        EXPECT_EQ(streamed, kept.rows);
    }
}

}  // namespace
}  // namespace xuanhao
