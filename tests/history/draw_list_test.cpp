/*
 * Checks DrawList against a plain std::vector<Draw>. The list is built from a vector and read back
 * through DrawView, by index and by iteration. It is reordered and cut with Reorder, grown with
 * push_back of one of its own elements, and compared with ==. Same compares a view with an owned
 * Draw field by field: label, issue and both zones.
 */
#include "history/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace xuanhao {
namespace {

bool Same(const DrawView got, const Draw& want) {
    return got.label == want.label && got.issue == want.issue && std::ranges::equal(got.numbers, want.numbers) &&
           std::ranges::equal(got.second, want.second);
}

Draw AnyDraw(std::mt19937& random) {
    // Returns a value from 0 to most inclusive.
    const auto any = [&random](unsigned most) { return random() % (most + 1); };
    Draw draw;
    // Up to 20 main numbers of any 32-bit value, so storage is tested with values no game allows.
    for (unsigned n = any(20); n > 0; --n) draw.numbers.push_back(static_cast<std::int32_t>(random()));
    for (unsigned n = any(2); n > 0; --n) draw.second.push_back(static_cast<std::int32_t>(any(16)));
    // The 期号 is the label, a part of it, another text, or none.
    draw.label = any(3) == 0 ? "" : std::to_string(2026000 + any(999)) + (any(1) ? " 2026-12-14" : "");
    // any(3) yields 0 to 3: the issue copies the label, takes its first seven characters, is an
    // unrelated number, or (for 3) stays empty.
    switch (any(3)) {
        case 0: draw.issue = draw.label; break;
        case 1: draw.issue = draw.label.substr(0, 7); break;
        case 2: draw.issue = std::to_string(any(99999)); break;
        default: break;
    }
    return draw;
}

// Random draws held, reordered and cut as a history's are, against a plain vector.
TEST(DrawList, HoldsWhatAPlainVectorHoldsThroughEveryReorder) {
    // A fixed seed, so every run checks the same 200 lists.
    std::mt19937 random(14);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<Draw> plain(random() % 30);
        for (Draw& draw : plain) draw = AnyDraw(random);
        DrawList held = plain;
        ASSERT_EQ(held.size(), plain.size());
        for (std::size_t d = 0; d < plain.size(); ++d) ASSERT_TRUE(Same(held[d], plain[d])) << d;

        std::vector<std::uint32_t> order(plain.size());
        std::iota(order.begin(), order.end(), 0U);
        std::shuffle(order.begin(), order.end(), random);
        // Keeps from none up to all of the draws.
        const std::size_t kept = plain.empty() ? 0 : random() % (plain.size() + 1);
        // Puts draw order[i] at position i and keeps the first kept of them; this is checked both
        // by index and by range-for.
        held.Reorder(order, kept);
        ASSERT_EQ(held.size(), kept);
        for (std::size_t i = 0; i < kept; ++i) ASSERT_TRUE(Same(held[i], plain[order[i]])) << i;
        std::size_t walked = 0;
        for (const DrawView draw : held) EXPECT_TRUE(Same(draw, plain[order[walked++]]));
        EXPECT_EQ(walked, kept);
    }
}

// A draw of the list's own added to it: the list grows while it is read.
TEST(DrawList, AddsACopyOfItsOwnDrawWhileGrowing) {
    DrawList held;
    const Draw first{"第2026001期 2026-01-01", {1, 2, 3, 4, 5, 6}, {7}, "2026001"};
    held.push_back(first);
    // The argument is a view into the list itself while push_back may grow it; all 1001 draws must
    // still equal first.
    for (int n = 0; n < 1000; ++n) held.push_back(held[static_cast<std::size_t>(n) / 2]);
    ASSERT_EQ(held.size(), 1001U);
    for (const DrawView draw : held) ASSERT_TRUE(Same(draw, first));
    EXPECT_TRUE(Same(held.back().Owned(), first));
}

TEST(DrawList, ComparesDrawByDraw) {
    // Draw's fields are label, main numbers, second zone and issue, in that order; the second draw
    // leaves the last two empty.
    const DrawList a = {Draw{"1", {1, 2}, {3}, "1"}, Draw{"", {4, 5}}};
    EXPECT_EQ(a, (DrawList{Draw{"1", {1, 2}, {3}, "1"}, Draw{"", {4, 5}}}));
    EXPECT_FALSE(a == (DrawList{Draw{"1", {1, 2}, {}, "1"}, Draw{"", {4, 5}}}));  // second zone moved
    EXPECT_FALSE(a == (DrawList{Draw{"1", {1, 2}, {3}, ""}, Draw{"", {4, 5}}}));    // 期号 gone
    // A list with fewer draws is unequal too.
    EXPECT_FALSE(a == (DrawList{Draw{"1", {1, 2}, {3}, "1"}}));
}

}  // namespace
}  // namespace xuanhao
