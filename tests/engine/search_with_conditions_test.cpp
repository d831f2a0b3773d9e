/*
 * Checks, over 6000 seeded random cases, that the pruned combination search with parsed conditions
 * returns exactly the rows that a plain per-row filter keeps from the unconditioned search, and in
 * the same order. Each trial builds candidate values sorted from high to low, random Criteria and
 * randomly typed condition texts, parses them against a ConditionSetting, and compares the results
 * at a large row limit and at a limit of two rows. Where CountBySumsWith gives a count over the
 * candidates that survive the forbidden values, that count must match as well. The counters
 * checked at the end make sure enough trials both keep rows and remove some, so that the agreement
 * is not empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "conditions/condition.h"
#include "conditions/conditions.h"
#include "engine/count_by_sums.h"
#include "engine/pruned_search.h"
#include "tests/support/plain_conditions.h"

namespace xuanhao {
namespace {

// The pruned search with conditions against the plain filter of its rows.
TEST(SearchWithConditions, AgreesWithThePlainFilterOnRandomCases) {
    // The fixed seed 11 makes every trial reproducible, and SCOPED_TRACE reports the number of the
    // trial that fails.
    std::mt19937 random(11);
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // A range as typed: MIN:MAX with either bound left out, or empty (off).
    const auto range = [&](int low, int high) {
        std::optional<int> least, most;
        if (draw(0, 2) > 0) least = draw(low, high);
        if (draw(0, 2) > 0) most = draw(low, high);
        // Swapping keeps MIN no larger than MAX, so least 7 and most 3 are typed as "3:7".
        if (least && most && *least > *most) std::swap(*least, *most);
        // With both bounds left out, the empty text turns the range off.
        if (!least && !most) return std::string();
        return (least ? std::to_string(*least) : "") + ":" + (most ? std::to_string(*most) : "");
    };
    int withRows = 0, narrowedSome = 0, countedBySums = 0, playersNarrowing = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        SCOPED_TRACE(trial);
        const int n = draw(1, 16);
        // Values come from offset to offset + spread, with spread at least n, and the offset may
        // be negative.
        const int spread = draw(n, 3 * n);
        const int offset = draw(-10, 10);
        std::vector<std::int32_t> values;
        for (int i = 0; i < n; ++i) values.push_back(draw(0, spread) + offset);
        // Reverse iterators sort from high to low, so {3, 9, 5} becomes {9, 5, 3}.
        std::sort(values.rbegin(), values.rend());
        Criteria criteria;
        criteria.groupSize = draw(1, std::min(n, 7));
        // There is one entry for each possible odd count from 0 to groupSize, and each entry is
        // drawn as 0 or 1.
        criteria.acceptedOddCounts.assign(static_cast<std::size_t>(criteria.groupSize) + 1, 0);
        for (auto& accepted : criteria.acceptedOddCounts) accepted = draw(0, 1);
        // Bounds are centred on groupSize times the midpoint value: with groupSize 3, spread 10
        // and offset -2 the centre is 3 × 3 = 9, and each bound lies up to 40 away from it.
        const std::int64_t typicalSum = std::int64_t{criteria.groupSize} * (spread / 2 + offset);
        criteria.lowerBound = static_cast<std::int32_t>(typicalSum - draw(0, 4 * spread));
        criteria.upperBound = static_cast<std::int32_t>(typicalSum + draw(0, 4 * spread));
        // One target in four is 1000000, which no sum of two values can reach here (at most 2 ×
        // 58); the other targets are the sum of two candidate values.
        criteria.target = draw(0, 3) == 0 ? 1000000
                                          : values[static_cast<std::size_t>(draw(0, n - 1))] +
                                                values[static_cast<std::size_t>(draw(0, n - 1))];
        const SearchSpace space(values, criteria);

        // A set as typed, of values near the candidates'.
        const auto someValues = [&](int most) {
            std::string numbers;
            for (int k = draw(0, most); k > 0; --k) {
                if (!numbers.empty()) numbers += ",";
                numbers += std::to_string(values[static_cast<std::size_t>(draw(0, n - 1))] + draw(-1, 1));
            }
            return numbers;
        };
        ConditionTexts texts;
        if (draw(0, 3) == 0) texts.push_back({"include", {someValues(2)}});
        if (draw(0, 3) == 0) texts.push_back({"exclude", {someValues(3)}});
        // One trial in four gets between 1 and 4 group conditions.
        for (int k = draw(0, 4) == 0 ? draw(1, 4) : 0; k > 0; --k) {
            std::string numbers = someValues(5), members = range(0, criteria.groupSize);
            if (numbers.empty()) members.clear();  // a count needs numbers to count
            texts.push_back({"group", {numbers, members}});
        }
        if (draw(0, 3) == 0) texts.push_back({"span", {range(0, spread + 2)}});
        if (draw(0, 3) == 0) texts.push_back({"run", {range(1, criteria.groupSize)}});
        if (draw(0, 3) == 0) texts.push_back({"ac", {range(-1, criteria.groupSize * 2)}});
        // The conditions players use, a few at a time.
        const int members = criteria.groupSize;
        const auto patterns = [&](int parts) {
            std::string text;
            for (int k = draw(1, 2); k > 0; --k) {
                if (!text.empty()) text += ",";
                int left = members;
                for (int part = 0; part < parts; ++part) {
                    // Three times in four the last part takes whatever is left; otherwise the
                    // parts need not add up to members. For example, with members 5 and two parts,
                    // the text is "2:3".
                    const int count = part + 1 == parts && draw(0, 3) > 0 ? left : draw(0, std::max(left, 0));
                    left -= count;
                    text += (part > 0 ? ":" : "") + std::to_string(count);
                }
            }
            return text;
        };
        ConditionSetting setting;
        setting.largest = *std::max_element(values.begin(), values.end());
        // The last draw holds 1 to 6 values near the candidates.
        setting.lastDraw.emplace();
        for (int k = draw(1, 6); k > 0; --k)
            setting.lastDraw->push_back(values[static_cast<std::size_t>(draw(0, n - 1))] + draw(-1, 1));
        const auto oneIn = [&](int n) { return draw(1, n) == 1; };
        if (oneIn(6)) texts.push_back({"big-small", {patterns(2), oneIn(2) ? std::to_string(draw(-5, spread)) : ""}});
        if (oneIn(6)) texts.push_back({"prime-composite", {patterns(2)}});
        if (oneIn(6)) texts.push_back({"road012", {patterns(3)}});
        if (oneIn(6)) texts.push_back({"zones", {patterns(draw(2, 4))}});
        if (oneIn(6)) texts.push_back({"empty-zones", {range(0, 4), oneIn(2) ? std::to_string(draw(1, 5)) : ""}});
        if (oneIn(6)) texts.push_back({"sum-tail", {std::to_string(draw(0, 9)) + "," + std::to_string(draw(0, 9))}});
        if (oneIn(6)) texts.push_back({"first", {range(offset, offset + spread)}});
        if (oneIn(6)) texts.push_back({"last", {range(offset, offset + spread)}});
        if (oneIn(6)) texts.push_back({"tails", {range(0, members)}});
        if (oneIn(6)) texts.push_back({"same-tail", {range(0, members)}});
        if (oneIn(6)) texts.push_back({"pairs", {range(0, members)}});
        if (oneIn(6)) texts.push_back({"repeat", {range(0, members)}});
        if (oneIn(6)) texts.push_back({"neighbours", {range(0, members)}});
        // Each condition is marked as required one time in three.
        for (ConditionText& text : texts) text.must = oneIn(3);
        Result<Conditions> read = ParseConditions(texts, setting);
        ASSERT_TRUE(read) << read.Message();
        // Tolerance is set after parsing, and the same value is handed to the plain filter below.
        read->tolerance = oneIn(3) ? draw(1, 2) : 0;
        const Conditions& conditions = *read;

        SearchOptions plainOptions;
        // 1 << 20 is above the largest row count here, C(16, 7) = 11440, so this search returns
        // every row.
        plainOptions.rowLimit = 1 << 20;
        const SearchResult all = SearchCombinations(space, plainOptions);
        std::vector<std::int32_t> expected;
        const auto g = static_cast<std::size_t>(criteria.groupSize);
        // Rows are stored flat, groupSize values per row.
        for (std::size_t at = 0; at < all.rows.size(); at += g) {
            const std::span<const std::int32_t> row(all.rows.data() + at, g);
            if (testing_support::PassesPlainly(texts, row, setting, conditions.tolerance))
                expected.insert(expected.end(), row.begin(), row.end());
        }
        // With the limit of 2, found must still count every matching row, while rows holds only
        // the first two.
        for (const std::int64_t kept : {std::int64_t{1} << 20, std::int64_t{2}}) {
            SearchOptions options;
            options.rowLimit = kept;
            options.conditions = &conditions;
            const SearchResult narrowed = SearchCombinations(space, options);
            EXPECT_EQ(narrowed.found, expected.size() / g);
            const std::size_t compared =
                std::min(expected.size(), static_cast<std::size_t>(kept) * g);
            ASSERT_EQ(narrowed.rows.size(), compared);
            EXPECT_TRUE(std::equal(narrowed.rows.begin(), narrowed.rows.end(), expected.begin()));
        }
        // Counting by sums, where it takes the conditions, over the candidates left by the
        // exclusion.
        const std::vector<std::int64_t> forbidden = conditions.Forbidden();
        std::vector<std::int32_t> kept;
        for (const std::int32_t v : values) {
            if (!std::binary_search(forbidden.begin(), forbidden.end(), std::int64_t{v}))
                kept.push_back(v);
        }
        // Counting by sums runs only when enough candidates remain to fill a group; an empty
        // result is skipped and not counted.
        if (static_cast<std::int32_t>(kept.size()) >= criteria.groupSize) {
            if (const auto counted = CountBySumsWith(SearchSpace(kept, criteria), conditions)) {
                EXPECT_EQ(*counted, expected.size() / g);
                ++countedBySums;
            }
        }
        withRows += expected.empty() ? 0 : 1;
        narrowedSome += !expected.empty() && expected.size() < all.rows.size() ? 1 : 0;
        // A trial counts as using player conditions when some key is not found in the list of
        // structural keys.
        const bool players = std::any_of(texts.begin(), texts.end(), [](const ConditionText& text) {
            return std::string("include exclude group span run ac").find(text.key) == std::string::npos;
        });
        playersNarrowing += players && !expected.empty() && expected.size() < all.rows.size() ? 1 : 0;
    }
    // These floors keep the comparisons above from passing only because nothing was filtered.
    EXPECT_GT(withRows, 500) << "enough cases keep rows";
    EXPECT_GT(narrowedSome, 300) << "enough cases where the conditions take some rows away";
    EXPECT_GT(countedBySums, 400) << "enough cases counted by sums";
    EXPECT_GT(playersNarrowing, 200) << "enough cases where the conditions players use take rows away";
}

}  // namespace
}  // namespace xuanhao
