#include "convert/choose_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace xuanhao {
namespace {

// Every count up to 130 beside Pascal's triangle added up saturating.
TEST(ChooseCount, IsPascalsTriangleExactBelow2To64AndSaturatesAbove) {
    std::vector<std::uint64_t> row{1};
    for (std::uint64_t n = 0; n <= 130; ++n) {
        for (std::uint64_t k = 0; k <= n + 1; ++k) {
            const std::uint64_t expected = k <= n ? row[k] : 0;
            ASSERT_EQ(ChooseCount(n, k), expected) << n << " choose " << k;
        }
        std::vector<std::uint64_t> next(row.size() + 1, 1);
        for (std::size_t k = 1; k < row.size(); ++k)
            next[k] = row[k - 1] > UINT64_MAX - row[k] ? UINT64_MAX : row[k - 1] + row[k];
        row = std::move(next);
    }
    EXPECT_EQ(ChooseCount(80, 20), 3535316142212174320ULL) << "快乐8's draws";
    EXPECT_EQ(ChooseCount(67, 33), 14226520737620288370ULL) << "the largest below 2^64 of its row";
    EXPECT_EQ(ChooseCount(68, 34), UINT64_MAX);
    EXPECT_EQ(ChooseCount(UINT64_MAX, 1), UINT64_MAX);
    EXPECT_EQ(ChooseCount(UINT64_MAX, 2), UINT64_MAX);
}

}  // namespace
}  // namespace xuanhao
