// Whole runs through the window port, as a click on 开始处理 makes them.
#include "run/run.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/fake_window.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

using testing_support::FakeWindow;
using testing_support::RecordingBoxes;

// What one run leaves visible from outside: how it ended, the message text, the 标签9 text, the
// found count and the kept rows flattened.
struct Outcome {
    RunEnd end;
    std::string message;  // empty when the run reported
    std::string label;
    std::uint64_t found;
    std::vector<std::int32_t> rows;
};

// Runs once with a fresh recorder. It checks that at most one message appears and that any message
// has the expected caption and flags 0.
Outcome RunOnce(FakeWindow& window, ProgramState& state, const RunOptions& options = {}) {
    RecordingBoxes boxes;
    RunResult result = RunFilter(window, state, options);
    EXPECT_LE(boxes.shown.size(), 1U) << "at most one message per run";
    // The label is read after the run, so it holds what the run wrote last.
    Outcome outcome{result.end, "", window.texts["标签9"], result.foundCount,
                    result.keptRows.Elements()};
    if (!boxes.shown.empty()) {
        EXPECT_EQ(boxes.shown[0].caption, "信息：");
        EXPECT_EQ(boxes.shown[0].flags, 0) << "a single OK button";
        outcome.message = boxes.shown[0].text;
    }
    return outcome;
}

// With the start texts the run finds two rows of seven values, differing only in their last value,
// 88 or 90. It writes the label first, empty, and leaves its sizes in the program-wide state.
TEST(RunFilter, TheTextsAtStartFindTwoCombinations) {
    FakeWindow window;
    ProgramState state = testing_support::StartState();
    const Outcome outcome = RunOnce(window, state);
    EXPECT_EQ(outcome.end, RunEnd::kReported);
    EXPECT_EQ(outcome.message, "");
    // The elapsed milliseconds vary between runs, so only the shape is matched; \r\n separates the
    // two label lines.
    EXPECT_TRUE(std::regex_match(outcome.label, std::regex("耗  时：[0-9]+ 毫秒\r\n共找到：2 组")))
        << outcome.label;
    EXPECT_EQ(outcome.found, 2U);
    EXPECT_EQ(outcome.rows,
              (std::vector<std::int32_t>{11, 12, 14, 22, 24, 26, 88, 11, 12, 14, 22, 24, 26, 90}));
    ASSERT_GE(window.writes.size(), 2U);
    // Emptying the label before anything else is what leaves it empty when a run ends early.
    EXPECT_EQ(window.writes.front(), (std::pair<std::string, std::string>{"标签9", ""}))
        << "emptied first";
    // The program-wide state keeps what the run left.
    EXPECT_EQ(state.candidateCount, 15);
    EXPECT_EQ(state.rowLength, 7);
    EXPECT_EQ(state.sortBound, 0);
    EXPECT_EQ(state.pickIndex->At(1), 1);
    EXPECT_EQ(state.pickIndex->At(7), 7);
}

// typed maps box names to texts that replace the start texts. message is the exact message
// expected, or empty for a reported run.
struct EndCase {
    const char* name;
    std::map<std::string, std::string> typed;
    RunEnd end;
    const char* message;
};

// Each case is run twice on the same window and state, so anything the first run leaves behind
// would change the second.
TEST(RunFilter, EveryWayARunEnds) {
    // list100 holds 1 through 120. A group size of 120 over it ends out of range, while 100 of 100
    // reports.
    const std::string list100 = [] {
        std::string text;
        for (int v = 1; v <= 120; ++v) text += std::to_string(v) + ",";
        return text;
    }();
    // The group size comes from the odd and even boxes: 7 at start, so six candidates are one
    // short. 2147483647 plus 1 wraps to the least int. Odd 8 with even -1 gives 7 but no row can
    // match.
    const EndCase cases[] = {
        {"group size one above the candidates",
         {{"编辑框1", "1,2,3,4,5,6"}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"empty candidate list",
         {{"编辑框1", ""}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"counts 0 and 0",
         {{"奇数编辑框", "0"}, {"偶数编辑框", "0"}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"empty list and group size 0",
         {{"编辑框1", ""}, {"奇数编辑框", "0"}, {"偶数编辑框", "0"}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"negative group size",
         {{"奇数编辑框", "-7"}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"group size 120 of 120 candidates",
         {{"编辑框1", list100}, {"奇数编辑框", "60"}, {"偶数编辑框", "60"}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"group size wraps to the least integer",
         {{"奇数编辑框", "2147483647"}, {"偶数编辑框", "1"}},
         RunEnd::kGroupSizeOutOfRange,
         "组选数 超出范围!"},
        {"no row with 8 odd and -1 even",
         {{"奇数编辑框", "8"}, {"偶数编辑框", "-1"}},
         RunEnd::kNoOddEvenMatch,
         "没有符合奇偶比要求的结果!"},
        {"no sum between 150 and 151",
         {{"后数文本框", "151"}},
         RunEnd::kNoSumMatch,
         "没有符合结果之和要求的结果!"},
        {"empty upper bound",
         {{"后数文本框", ""}},
         RunEnd::kNoSumMatch,
         "没有符合结果之和要求的结果!"},
        {"no pair adds up to 1000",
         {{"分解数编辑框", "1000"}},
         RunEnd::kNoPairMatch,
         "没有符合分解数要求的结果!"},
        {"group size equal to the candidates",
         {{"编辑框1", "1,2,3,4,5,6,8"},
          {"奇数编辑框", "3"},
          {"偶数编辑框", "4"},
          {"前数文本框", "0"},
          {"分解数编辑框", "3"}},
         RunEnd::kReported,
         ""},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow window;
        ProgramState state = testing_support::StartState();
        // Type recomputes state.groupSize after every text, so typing odd and even in either order
        // gives the same size.
        for (const auto& [box, text] : c.typed) window.Type(box, text, state);
        const auto textsBefore = window.texts;
        const Outcome first = RunOnce(window, state);
        EXPECT_EQ(first.end, c.end);
        EXPECT_EQ(first.message, c.message);
        // The label was emptied as the first write and nothing more was written.
        if (c.end != RunEnd::kReported) {
            EXPECT_EQ(first.label, "") << "a run that ends early leaves it empty";
        }
        for (const auto& [box, text] : textsBefore) {
            if (box != "标签9") {
                EXPECT_EQ(window.texts[box], text) << box << " is unchanged";
            }
        }
        // Nothing of the first run reaches the second.
        const Outcome second = RunOnce(window, state);
        // The second run must repeat the first exactly, which shows no state carried over.
        EXPECT_EQ(second.end, first.end);
        EXPECT_EQ(second.message, first.message);
        EXPECT_EQ(second.found, first.found);
        EXPECT_EQ(second.rows, first.rows);
    }
}

// All of 1..100 as one row: 50 odd and 50 even, a sum of 5050 strictly between 5049 and 5051, and
// 1 + 100 = 101, so exactly one row passes.
TEST(RunFilter, OneHundredOfOneHundredIsOneRow) {
    FakeWindow window;
    ProgramState state = testing_support::StartState();
    const std::string list = testing_support::NumbersUpTo(100);
    window.TypeRunTexts({list, "50", "50", "5049", "5051", "101"}, state);
    const Outcome outcome = RunOnce(window, state);
    EXPECT_EQ(outcome.end, RunEnd::kReported);
    EXPECT_EQ(outcome.found, 1U);
    ASSERT_EQ(outcome.rows.size(), 100U);
    EXPECT_EQ(outcome.rows.front(), 1);
    EXPECT_EQ(outcome.rows.back(), 100);
}

// A keptRowLimit of 2 keeps only two rows of two values, yet the count and the label still give
// all six. The kept rows must be the first two rows of the unlimited run.
TEST(RunFilter, CountsBeyondTheKeptRows) {
    FakeWindow window;
    ProgramState state = testing_support::StartState();
    // Candidates 1..12, one odd and one even, sum between 0 and 100 exclusive, and a pair adding
    // to 13.
    window.TypeRunTexts({"1,2,3,4,5,6,7,8,9,10,11,12", "1", "1", "0", "100", "13"}, state);
    const Outcome all = RunOnce(window, state);
    const Outcome kept = RunOnce(window, state, [] {
        RunOptions options;
        options.keptRowLimit = 2;
        return options;
    }());
    EXPECT_EQ(all.found, 6U);  // 1+12, 3+10, 5+8, 7+6, 9+4, 11+2
    EXPECT_EQ(kept.found, 6U);
    ASSERT_EQ(kept.rows.size(), 4U);
    EXPECT_TRUE(std::equal(kept.rows.begin(), kept.rows.end(), all.rows.begin()));
    EXPECT_NE(kept.label.find("共找到：6 组"), std::string::npos);
}

// Where the count is known beforehand, the share done is the rows found of the
// rows the search visits: every row when they are streamed, the kept ones otherwise.
TEST(RunFilter, ProgressIsTheShareOfTheRowsToVisit) {
    FakeWindow window;
    ProgramState state = testing_support::StartState();
    const std::string list = testing_support::NumbersUpTo(30);
    window.TypeRunTexts({list, "4", "4", "100", "150", "31"}, state);
    // A plain run first, to learn the total the progress shares are measured against.
    const std::uint64_t total = RunOnce(window, state).found;
    ASSERT_GT(total, 1000000U);  // more than are kept
    for (const bool streamed : {true, false}) {
        SCOPED_TRACE(streamed);
        std::vector<std::pair<double, std::uint64_t>> heard;
        RunOptions options;
        // Streamed runs keep no rows and hand every row to onRows; otherwise a million rows are
        // kept, and that limit is what the search visits.
        options.keptRowLimit = streamed ? 0 : 1000000;
        if (streamed) options.onRows = [](RowBatch&) { return true; };
        options.progress = [&heard](double share, std::uint64_t found) {
            heard.emplace_back(share, found);
            return true;
        };
        RecordingBoxes boxes;
        RunFilter(window, state, options);
        const double visited = streamed ? static_cast<double>(total) : 1000000.0;
        ASSERT_GT(heard.size(), 10U);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // The share is found divided by visited, capped at 1. For example, 500000 found
            // against the million kept gives 0.5.
            EXPECT_DOUBLE_EQ(heard[i].first, std::min(1.0, heard[i].second / visited));
            if (i > 0) {
                // Shares never go down between calls.
                EXPECT_LE(heard[i - 1].first, heard[i].first);
            }
        }
        // The last call comes past 90 percent.
        EXPECT_GT(heard.back().first, 0.9);
    }
}

}  // namespace
}  // namespace xuanhao
