// The ranks of sets against the order every choice is visited in.
#include "wheel/set_rank.h"

#include <gtest/gtest.h>

#include <vector>

#include "wheel/combinations.h"

namespace xuanhao {
namespace {

TEST(SetRank, LexRankIsThePlaceInTheOrderOfEveryChoiceAndColexRankIsDense) {
    for (const auto& [v, size] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {1, 1}, {5, 2}, {9, 4}, {12, 6}, {13, 13}, {16, 5}, {22, 3}}) {
        SCOPED_TRACE(testing::Message() << v << " choose " << size);
        std::uint64_t place = 0;
        std::vector<bool> colexSeen(Binomial(v, size), false);
        ForEachCombination(v, size, [&](const std::vector<std::uint32_t>& pick) {
            EXPECT_EQ(LexRank(pick.data(), size, v), place);
            const std::uint64_t colex = ColexRank(pick.data(), size);
            EXPECT_LT(colex, colexSeen.size());
            if (colex < colexSeen.size()) {
                EXPECT_FALSE(colexSeen[colex]);
                colexSeen[colex] = true;
            }
            ++place;
            return true;
        });
        EXPECT_EQ(place, Binomial(v, size));
    }
    EXPECT_EQ(Binomial(32, 16), 601080390U);
    EXPECT_EQ(Binomial(5, 7), 0U);
}

}  // namespace
}  // namespace xuanhao
