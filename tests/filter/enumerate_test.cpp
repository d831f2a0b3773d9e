/*
 * Tests EnumerateCombinations, which passes each groupSize-subset of 1..candidates to a sink as a
 * text row in decreasing order, and BuildComboMatrix, which turns those rows into a numeric matrix
 * read from 1. Each number in a row is followed by a full-width comma. The tests also cover
 * stopping early when the sink returns false, and the process exiting on group sizes it refuses.
 */
#include "filter/enumerate.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "filter/combo_matrix.h"
#include "tests/support/fake_window.h"

namespace xuanhao {
namespace {

// Sets rowLength to the group size, then collects every row, with the sink returning true so that
// enumeration continues.
List<std::string> Rows(std::int32_t candidates, std::int32_t groupSize) {
    ProgramState state = testing_support::StartState();
    state.rowLength = groupSize;
    List<std::string> rows;
    EnumerateCombinations(candidates, groupSize, state, [&](std::string&& row) {
        rows.Append(std::move(row));
        return true;
    });
    return rows;
}

TEST(EnumerateCombinations, FourTakenTwoInDecreasingOrder) {
    const List<std::string> rows = Rows(4, 2);
    EXPECT_EQ(rows.Elements(), (std::vector<std::string>{"4，3，", "4，2，", "4，1，", "3，2，",
                                                         "3，1，", "2，1，"}));
    List<std::string> pieces;
    const auto matrix = BuildComboMatrix(rows, 2, pieces);
    // Matrix elements come out row by row, in the same order as the rows.
    EXPECT_EQ(matrix.Elements(), (std::vector<std::int32_t>{4, 3, 4, 2, 4, 1, 3, 2, 3, 1, 2, 1}));
}

TEST(EnumerateCombinations, FifteenTakenSevenLandmarks) {
    const List<std::string> rows = Rows(15, 7);
    // C(15, 7) = 6435; List is indexed from 1. Row 9 runs its last slot down to 1, so row 10 is
    // the first to change the sixth slot.
    ASSERT_EQ(rows.Size(), 6435);
    EXPECT_EQ(rows.At(1), "15，14，13，12，11，10，9，");
    EXPECT_EQ(rows.At(2), "15，14，13，12，11，10，8，");
    EXPECT_EQ(rows.At(9), "15，14，13，12，11，10，1，");
    EXPECT_EQ(rows.At(10), "15，14，13，12，11，9，8，");
    EXPECT_EQ(rows.At(6435), "7，6，5，4，3，2，1，");

    List<std::string> pieces;
    const auto matrix = BuildComboMatrix(rows, 7, pieces);
    std::set<std::vector<std::int32_t>> distinct;
    for (std::int32_t r = 1; r <= 6435; ++r) {
        std::vector<std::int32_t> row;
        for (std::int32_t c = 1; c <= 7; ++c) row.push_back(matrix.At(r, c));
        // Every row strictly decreasing, together with 6435 distinct rows, shows that each subset
        // appears exactly once.
        for (std::size_t c = 1; c < row.size(); ++c) ASSERT_GT(row[c - 1], row[c]) << "row " << r;
        distinct.insert(row);
    }
    EXPECT_EQ(distinct.size(), 6435U);
}

TEST(EnumerateCombinations, GroupSizeOfAllOrOne) {
    EXPECT_EQ(Rows(5, 5).Elements(), (std::vector<std::string>{"5，4，3，2，1，"}));
    EXPECT_EQ(Rows(3, 1).Elements(), (std::vector<std::string>{"3，", "2，", "1，"}));
    List<std::string> pieces;
    EXPECT_EQ(BuildComboMatrix(Rows(3, 1), 1, pieces).Elements(),
              (std::vector<std::int32_t>{3, 2, 1}));
}

TEST(EnumerateCombinations, StopsWhenTheSinkAsksTo) {
    ProgramState state = testing_support::StartState();
    state.rowLength = 2;
    int seen = 0;
    // The sink returns false on its third row, so EnumerateCombinations returns false after
    // exactly three calls.
    EXPECT_FALSE(EnumerateCombinations(10, 2, state, [&](std::string&&) { return ++seen < 3; }));
    EXPECT_EQ(seen, 3);
}

TEST(EnumerateCombinationsDeathTest, AGroupSizeBeyondTheSlotsStops) {
    ProgramState state = testing_support::StartState();
    const RowSink ignore = [](std::string&&) { return true; };
    state.rowLength = 101;
    // Both a group size of 101 and a group size of 0 end the process with code 255, each with its
    // own message on the error stream.
    EXPECT_EXIT(EnumerateCombinations(101, 101, state, ignore), testing::ExitedWithCode(255),
                "代码 1");
    state.rowLength = 0;
    EXPECT_EXIT(EnumerateCombinations(3, 0, state, ignore), testing::ExitedWithCode(255), "代码 4");
}

}  // namespace
}  // namespace xuanhao
