#include "history/lift.h"

#include <gtest/gtest.h>

namespace xuanhao {
namespace {

// Figures worked by hand: Wilson's interval of k of n draws, over the share
// of combinations kept.
TEST(LiftOf, IsTheShareOfDrawsOverTheShareOfCombinationsWithWilsonsInterval) {
    struct Case {
        std::uint64_t keptCombos, baseCombos, keptDraws, baseDraws;
        double ratio, low, high;
        bool noEdge;
        const char* text;
    };
    const Case cases[] = {
        // 1 of 3 draws (Wilson 0.0615–0.7923) against 700 of 1716 combinations.
        {700, 1716, 1, 3, 0.8171, 0.1508, 1.9424, true, "组合 40.8%，历史 33.3%（1/3 期），提升 0.82（95% 0.15–1.94，无优势）"},
        // 60 of 100 draws (Wilson 0.5020–0.6906) against a quarter of the combinations.
        {25, 100, 60, 100, 2.4, 2.0080, 2.7623, false, "组合 25.0%，历史 60.0%（60/100 期），提升 2.40（95% 2.01–2.76）"},
        // No draw kept: the interval starts at 0 (Wilson 0–0.0370).
        {1, 2, 0, 100, 0, 0, 0.0740, false, "组合 50.0%，历史 0.0%（0/100 期），提升 0.00（95% 0.00–0.07）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Lift> lift = LiftOf(c.keptCombos, c.baseCombos, c.keptDraws, c.baseDraws);
        ASSERT_TRUE(lift.has_value());
        EXPECT_NEAR(lift->ratio, c.ratio, 1e-4);
        EXPECT_NEAR(lift->low, c.low, 1e-3);
        EXPECT_NEAR(lift->high, c.high, 1e-3);
        EXPECT_EQ(lift->NoEdge(), c.noEdge);
        EXPECT_EQ(LiftText(*lift), c.text);
    }
    EXPECT_FALSE(LiftOf(0, 10, 1, 2)) << "a filter keeping no combination";
    EXPECT_FALSE(LiftOf(1, 0, 1, 2));
    EXPECT_FALSE(LiftOf(1, 10, 0, 0)) << "no draws to compare";
}

}  // namespace
}  // namespace xuanhao
