// The funnel and the further conditions against plain counting.
#include "run/narrow.h"

#include <gtest/gtest.h>

#include "tests/support/plain_conditions.h"

#include <random>

#include "convert/reals.h"
#include "engine/criteria.h"
#include "filter/control_names.h"
#include "run/run.h"
#include "tests/support/fake_window.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

// The funnel counted by brute force. Each count is a subset of the one before: all combinations,
// then accepted odd counts, then sum in range, then a pair hitting the target, then the
// conditions.
struct PlainCounts {
    std::uint64_t all = 0, oddEven = 0, sum = 0, target = 0, conditions = 0;
    // Flattened: each passing row adds groupSize values.
    std::vector<std::int32_t> rows;  // passing everything, in the run's order
};

// Every combination of the values (largest first) in the run's order, each
// filter tested plainly.
PlainCounts CountPlainly(const std::vector<std::int32_t>& values, const Criteria& criteria,
                         const ConditionTexts& conditions) {
    PlainCounts counts;
    const int n = static_cast<int>(values.size());
    const int g = criteria.groupSize;
    // at holds g indices into values, strictly decreasing, starting at n-1, n-2, ..., n-g. For n =
    // 4, g = 2 it visits (3,2) (3,1) (3,0) (2,1) (2,0) (1,0), six rows in all.
    std::vector<int> at(static_cast<std::size_t>(g));
    for (int c = 0; c < g; ++c) at[static_cast<std::size_t>(c)] = n - 1 - c;
    while (true) {
        std::vector<std::int32_t> row;
        int odd = 0;
        std::int64_t sum = 0;
        for (const int p : at) {
            row.push_back(values[static_cast<std::size_t>(p)]);
            // C++ remainder keeps the dividend's sign, so -3 % 2 is -1 and the row's odd count
            // leaves it out.
            odd += row.back() % 2 == 1 ? 1 : 0;  // the system's parity: -3 is not odd
            sum += row.back();
        }
        bool pair = false;
        for (std::size_t a = 0; a < row.size(); ++a)
            for (std::size_t b = a + 1; b < row.size(); ++b)
                pair = pair || std::int64_t{row[a]} + row[b] == criteria.target;
        ++counts.all;
        // Indexed by the row's odd count, 0 to g, so its size must be at least g + 1.
        if (criteria.acceptedOddCounts[static_cast<std::size_t>(odd)]) {
            ++counts.oddEven;
            // The sum as the run compares it: wrapped to 32 bits.
            const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
            // Both bounds are exclusive: with lower 150 and upper 151 no sum passes.
            if (wrapped > criteria.lowerBound && wrapped < criteria.upperBound) {
                ++counts.sum;
                if (pair) {
                    ++counts.target;
                    if (testing_support::PassesPlainly(conditions, row)) {
                        ++counts.conditions;
                        counts.rows.insert(counts.rows.end(), row.begin(), row.end());
                    }
                }
            }
        }
        // Finds the rightmost index that can still move down; index c is at its lowest when it
        // equals g-1-c. The indices after it are reset to count down from it. For example, (3,0)
        // becomes (2,1).
        int c = g - 1;
        while (c >= 0 && at[static_cast<std::size_t>(c)] == g - 1 - c) --c;
        if (c < 0) break;
        --at[static_cast<std::size_t>(c)];
        for (int d = c + 1; d < g; ++d)
            at[static_cast<std::size_t>(d)] = at[static_cast<std::size_t>(d - 1)] - 1;
    }
    return counts;
}

// 1500 random trials from the fixed seed 5, so any failure repeats, each comparing NarrowRun's
// funnel and rows with CountPlainly.
TEST(NarrowRun, TheFunnelAndTheConditionsMatchPlainCounting) {
    std::mt19937 random(5);
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int narrowedSome = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE(trial);
        // At most 13 candidates keeps the brute force within C(13,6) = 1716 rows.
        const int n = draw(3, 13);
        std::string list;
        std::vector<std::int32_t> values;
        for (int i = 0; i < n; ++i) {
            // The range includes negatives and gives frequent duplicates.
            values.push_back(draw(-3, 25));
            list += std::to_string(values.back()) + ",";
        }
        const int odd = draw(0, 3), even = draw(0, 3);
        // A group size of zero, or one above the candidates, ends the run early, so those draws
        // are skipped.
        if (odd + even == 0 || odd + even > n) continue;
        const int lower = draw(-10, 40), upper = lower + draw(5, 60);
        testing_support::FakeWindow window;
        ProgramState state = testing_support::StartState();
        window.TypeRunTexts({list, std::to_string(odd), std::to_string(even), std::to_string(lower),
                             std::to_string(upper), std::to_string(draw(5, 30))},
                            state);
        const RunTexts texts = ReadRunTexts(window);
        testing_support::RecordingBoxes boxes;
        const RunResult run = RunFilter(window, state);
        // Only a reported run has rows to narrow.
        if (run.end != RunEnd::kReported) continue;

        ConditionTexts typed;
        const auto number = [&](int low, int high) { return std::to_string(draw(low, high)); };
        // Each condition is added at random, so some trials have none; those check that
        // funnel.conditions stays empty.
        if (draw(0, 1)) typed.push_back({"exclude", {number(-3, 25)}});
        if (draw(0, 2) == 0) typed.push_back({"include", {number(-3, 25)}});
        if (draw(0, 1)) typed.push_back({"group", {"1,3,5,7,9,11", number(0, 2) + ":"}});
        if (draw(0, 2) == 0) typed.push_back({"span", {":" + number(5, 25)}});
        if (draw(0, 2) == 0) typed.push_back({"run", {":" + number(1, 2)}});
        if (draw(0, 2) == 0) typed.push_back({"ac", {number(0, 4) + ":"}});
        const Conditions conditions = testing_support::ConditionsOf(typed);

        // Narrowing reuses the run's texts, group size and found count.
        Outcome<NarrowResult> outcome = NarrowRun(texts, run.groupSize, run.foundCount, conditions);
        ASSERT_TRUE(outcome.Done());
        NarrowResult& narrowed = *outcome;
        ASSERT_TRUE(narrowed.opened);
        // The run's sorted candidates and criteria, as the engine sees them.
        TextWindow again(texts);
        // Sorted largest first to match the order in which the run visits rows.
        std::sort(values.rbegin(), values.rend());
        const PlainCounts plain =
            CountPlainly(values, ReadCriteria(again, run.groupSize), typed);
        const Funnel& funnel = narrowed.funnel;
        EXPECT_EQ(funnel.combinations, plain.all);
        // These counts are optional in the funnel; cases this small must have them.
        ASSERT_TRUE(funnel.oddEven && funnel.sum) << "small cases are counted";
        EXPECT_EQ(*funnel.oddEven, plain.oddEven);
        EXPECT_EQ(*funnel.sum, plain.sum);
        EXPECT_EQ(funnel.target, plain.target);
        ASSERT_EQ(funnel.conditions.has_value(), conditions.Any());
        if (conditions.Any()) {
            EXPECT_EQ(*funnel.conditions, plain.conditions);
            EXPECT_EQ(narrowed.keptRows, plain.rows);
            // Streamed, a row the conditions drop leaves its changes to the next row told.
            NarrowOptions streaming;
            // No rows are kept; every row passing the conditions is handed to onRows in batches.
            streaming.keptRowLimit = 0;
            std::vector<std::int32_t> streamed;
            // Returning true lets the narrowing continue after each batch.
            streaming.onRows = [&](RowBatch& batch) {
                AppendRows(batch, streamed);
                return true;
            };
            ASSERT_TRUE(NarrowRun(texts, run.groupSize, run.foundCount, conditions, streaming).Done());
            EXPECT_EQ(streamed, plain.rows);
            // Counts trials where the conditions dropped at least one row, so the streamed-drop
            // path ran.
            narrowedSome += plain.conditions < plain.target ? 1 : 0;
        }
    }
    // A floor of 100 such trials keeps the streaming check from passing only on trials where
    // nothing was dropped.
    EXPECT_GT(narrowedSome, 100) << "enough cases where the conditions take some rows away";
}

}  // namespace
}  // namespace xuanhao
