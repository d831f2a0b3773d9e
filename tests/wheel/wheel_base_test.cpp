#include "wheel/wheel_base.h"

#include <gtest/gtest.h>

#include <random>

#include "run/run.h"
#include "tests/support/fake_window.h"
#include "tests/support/plain_conditions.h"
#include "tests/wheel/plain_wheel_check.h"
#include "wheel/combinations.h"

namespace xuanhao {
namespace {

using testing_support::MissedPlainly;

// A run over 1..`last` with two odd and two even members, keeping `kept` rows.
RunRecord Record(int last, std::int64_t kept, Conditions conditions = {}) {
    testing_support::FakeWindow window;
    ProgramState state = testing_support::StartState();
    window.TypeRunTexts(
        {testing_support::NumbersUpTo(last), "2", "2", "0", "100", std::to_string(last + 1)},
        state);
    const RunTexts texts = ReadRunTexts(window);
    RunOptions options;
    options.keptRowLimit = kept;
    RunResult result = RunFilter(window, state, options);
    return {texts, result.groupSize, result.foundCount, std::move(result.keptRows).TakeElements(),
            std::move(conditions)};
}

TEST(ParseLines, ReadsLinesAsPlayersWriteThemAndNamesTheLineThatIsNot) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::int32_t> lines;
        const char* failure;  // empty when read
    };
    const Case cases[] = {
        {"commas and spaces", "1,2,3\n4 5 6\n", {1, 2, 3, 4, 5, 6}, ""},
        {"a byte order mark, CRLF, blank lines",
         "\xEF\xBB\xBF"
         "1, 2, 3\r\n\r\n7,8,9\r\n",
         {1, 2, 3, 7, 8, 9},
         ""},
        {"full-width digits and commas, leading zeros", "０１，２，3\n", {1, 2, 3}, ""},
        {"negative numbers", "-1 0 1\n", {-1, 0, 1}, ""},
        {"a line of another size",
         "1,2,3\n1,2\n",
         {},
         "我的注.txt 第 2 行：有 2 个号码，每注应为 3 个"},
        {"a field that is no number", "1,2,3\n4,x5,6\n", {}, "我的注.txt 第 2 行：“x5” 不是号码"},
        {"a word alone is no number, not a short line", "abc\n", {}, "我的注.txt 第 1 行：“abc” 不是号码"},
        {"a number twice in a line", "1,2,3\n4,5,4\n", {}, "我的注.txt 第 2 行：4 出现了两次"},
        {"the Chinese code page", "\xB5\xDA" "1\xD7\xA2\n", {}, "我的注.txt 第 1 行：“第1注” 不是号码"},
        {"neither UTF-8 nor the Chinese code page", "1,2,3\n\xFF\xFF\n", {}, "读不了 我的注.txt"},
        {"a number beyond 32 bits",
         "1,2,99999999999\n",
         {},
         "我的注.txt 第 1 行：“99999999999” 不是号码"},
        {"nothing but blank lines", "\n \n", {}, "我的注.txt 里没有一注号码"},
        {"a 复式 stands for every line of its numbers, the second zone aside",
         "01 02 03 04 + 05 06\n", {1, 2, 3, 1, 2, 4, 1, 3, 4, 2, 3, 4}, ""},
        {"胆 and 拖: the 胆 in every line", "胆 09 拖 01 05 07|02\n", {1, 5, 9, 1, 7, 9, 5, 7, 9}, ""},
        {"a 胆 as large as a line", "胆 1 2 3 拖 4\n", {}, "我的注.txt 第 1 行：胆有 3 个，应少于每注的 3 个"},
        {"tickets making more lines than a check takes", [] {
             std::string row;
             for (int n = 1; n <= 400; ++n) row += std::to_string(n) + ' ';
             return row + "\n";
         }(), {}, "我的注.txt 第 1 行：复式 400 共 10,586,800 注，连同前面的多于 10,000,000 注"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<std::vector<std::int32_t>> lines = ParseLines(c.text, 3, "我的注.txt");
        if (std::string(c.failure).empty()) {
            ASSERT_TRUE(lines.Done()) << lines.Message();
            EXPECT_EQ(*lines, c.lines);
        } else {
            ASSERT_FALSE(lines.Done());
            EXPECT_EQ(lines.Message().rfind(c.failure, 0), 0U) << lines.Message();
        }
    }
}

TEST(NumbersOutsideNote, NamesTheNumbersOfTheLinesThatAreNoCandidatesOnceEachAscending) {
    const RunRecord record = Record(14, 1000000);  // candidates 1 to 14
    EXPECT_EQ(NumbersOutsideNote(std::vector<std::int32_t>{1, 2, 3, 4, 14, 13, 12, 11}, record), "");
    EXPECT_EQ(NumbersOutsideNote(std::vector<std::int32_t>{40, 2, 15, 4, 1, 40, 0, 3}, record),
              "号码 0、15、40 不在候选号码里");
    std::vector<std::int32_t> many;
    for (std::int32_t n = 100; n > 80; --n) many.push_back(n);
    EXPECT_EQ(NumbersOutsideNote(many, record), "号码 81、82、83、84、85、86、87、88、89、90 等 20 个不在候选号码里");
}

// The check of lines against both bases, beside a plain count.
TEST(CheckLines, CountsAndListsTheRowsTheLinesMissAsAPlainCountDoes) {
    std::mt19937 random(23);
    for (const std::int64_t kept :
         {std::int64_t{1000000}, std::int64_t{3}}) {  // kept, streamed again
        const RunRecord record = Record(14, kept);
        const Outcome<std::vector<std::int32_t>> gathered = GatherSurvivors(record);
        ASSERT_TRUE(gathered.Done());
        const std::vector<std::int32_t>& survivors = *gathered;
        std::vector<std::int32_t> combos;
        ForEachCombination(14, 4, [&](const std::vector<std::uint32_t>& pick) {
            for (const std::uint32_t p : pick) combos.push_back(static_cast<std::int32_t>(p + 1));  // ascending, as tables list rows
            return true;
        });
        for (const int t : {1, 2, 3, 4}) {
            SCOPED_TRACE("kept " + std::to_string(kept) + ", guarantee " + std::to_string(t));
            std::vector<std::int32_t> lines;
            for (int l = 0; l < 6; ++l)
                for (int c = 0; c < 4; ++c)
                    lines.push_back(std::uniform_int_distribution<int>(1, 14)(random));
            for (const auto& [base, rows] : {std::pair<WheelBase, const std::vector<std::int32_t>*>{WheelBase::kSurvivors, &survivors},
                                             std::pair<WheelBase, const std::vector<std::int32_t>*>{WheelBase::kAllCombinations, &combos}}) {
                std::vector<std::int32_t> missed;
                const Outcome<LinesChecked> checked = CheckLines(
                    record, base, {0, t}, lines, {}, [&](std::span<const std::int32_t> batch) {
                        missed.insert(missed.end(), batch.begin(), batch.end());
                        return true;
                    });
                ASSERT_TRUE(checked.Done()) << checked.Message();
                const std::vector<std::size_t> plain = MissedPlainly(*rows, lines, 4, t);
                EXPECT_EQ(checked->lines, 6U);
                EXPECT_EQ(checked->rows, rows->size() / 4);
                EXPECT_EQ(checked->rows - checked->covered, plain.size());
                std::vector<std::int32_t> plainMissed;
                for (const std::size_t r : plain)
                    plainMissed.insert(plainMissed.end(),
                                       rows->begin() + static_cast<std::ptrdiff_t>(r * 4),
                                       rows->begin() + static_cast<std::ptrdiff_t>(r * 4 + 4));
                EXPECT_EQ(missed, plainMissed);
            }
        }
    }
}

TEST(CheckLines, OverEveryCombinationADrawOfFewerOrMoreNumbersIsCheckedAsAPlainCountDoes) {
    // 中 p 保 t: every p of the candidates is a row, also more than a line
    // holds; over the survivors p stays the line size, since a survivor is a whole draw.
    std::mt19937 random(29);
    const RunRecord record = Record(14, 1000000);
    for (const std::int32_t p : {1, 2, 3, 5, 7}) {
        std::vector<std::int32_t> draws;
        ForEachCombination(14, static_cast<std::uint32_t>(p), [&](const std::vector<std::uint32_t>& pick) {
            for (const std::uint32_t n : pick) draws.push_back(static_cast<std::int32_t>(n + 1));
            return true;
        });
        for (std::int32_t t = 1; t <= std::min(p, 4); ++t) {
            SCOPED_TRACE("中 " + std::to_string(p) + " 保 " + std::to_string(t));
            std::vector<std::int32_t> lines;
            for (int l = 0; l < 4; ++l)
                for (int c = 0; c < 4; ++c) lines.push_back(std::uniform_int_distribution<int>(1, 14)(random));
            std::vector<std::int32_t> missed;
            const Outcome<LinesChecked> checked =
                CheckLines(record, WheelBase::kAllCombinations, {p, t}, lines, {},
                           [&](std::span<const std::int32_t> batch) {
                               missed.insert(missed.end(), batch.begin(), batch.end());
                               return true;
                           });
            ASSERT_TRUE(checked.Done()) << checked.Message();
            const auto size = static_cast<std::size_t>(p);
            const std::vector<std::size_t> plain = MissedPlainly(draws, size, lines, 4, t);
            EXPECT_EQ(checked->rows, draws.size() / size);
            EXPECT_EQ(checked->rows - checked->covered, plain.size());
            EXPECT_EQ(missed.size(), plain.size() * size);
            const Outcome<LinesChecked> survivors =
                CheckLines(record, WheelBase::kSurvivors, {p, t}, lines, {}, {});
            const Outcome<LinesChecked> whole = CheckLines(record, WheelBase::kSurvivors, {0, t}, lines, {}, {});
            ASSERT_TRUE(survivors.Done() && whole.Done());
            EXPECT_EQ(survivors->covered, whole->covered);
            EXPECT_EQ(survivors->rows, record.foundCount);
        }
    }
    EXPECT_EQ(CheckLines(record, WheelBase::kAllCombinations, {15, 2}, {}, {}, {}).Message(),
              "中号数须在 1 到 14 之间");
    EXPECT_EQ(CheckLines(record, WheelBase::kAllCombinations, {2, 3}, {}, {}, {}).Message(),
              "保号数须在 1 到 2 之间");
    EXPECT_EQ(CheckLines(record, WheelBase::kAllCombinations, {6, 5}, {}, {}, {}).Message(),
              "保号数须在 1 到 4 之间");
}

// Millions of a player's lines: a stop is heard while they are read and
// while their parts are listed, before any row is checked.
TEST(CheckLines, AStopIsHeardAmongManyLines) {
    std::string text;
    std::vector<std::int32_t> lines;
    for (int l = 0; l < 200000; ++l) {
        text += "1,2,3,4\n";
        lines.insert(lines.end(), {1, 2, 3, 4});
    }
    int asked = 0;
    const Outcome<std::vector<std::int32_t>> parsed =
        ParseLines(text, 4, "我的注.txt", [&asked] { return ++asked < 2; });
    EXPECT_TRUE(parsed.WasCancelled());
    EXPECT_EQ(asked, 2);

    const RunRecord record = Record(14, 1000000);
    std::uint64_t rowsAsked = 0;
    const Outcome<LinesChecked> checked = CheckLines(record, WheelBase::kSurvivors, {0, 3}, lines,
                                                    [&rowsAsked](double, std::uint64_t rows) {
                                                        rowsAsked = std::max(rowsAsked, rows);
                                                        return false;
                                                    },
                                                    {});
    EXPECT_TRUE(checked.WasCancelled());
    EXPECT_EQ(rowsAsked, 0U) << "stopped while the lines' parts were listed";
}

TEST(WheelOver, CoversTheNarrowedSurvivorsOrEveryCombination) {
    const Outcome<std::vector<std::int32_t>> gathered = GatherSurvivors(Record(14, 1000000));
    ASSERT_TRUE(gathered.Done());
    const std::vector<std::int32_t>& survivors = *gathered;
    // The survivors without 13, as further conditions leave them.
    std::vector<std::int32_t> narrowed;
    for (std::size_t at = 0; at < survivors.size(); at += 4) {
        const auto row = std::span(survivors).subspan(at, 4);
        if (std::ranges::find(row, 13) == row.end())
            narrowed.insert(narrowed.end(), row.begin(), row.end());
    }
    const Conditions noThirteen = testing_support::ConditionsOf({{"exclude", {"13"}}});
    RunRecord record = Record(14, 3, noThirteen);
    record.foundCount = narrowed.size() / 4;
    CoverOptions options;
    options.guarantee = 3;
    options.steps = 100000;
    const Outcome<Wheel> wheel = WheelOver(record, WheelBase::kSurvivors, options);
    ASSERT_TRUE(wheel.Done()) << wheel.Message();
    EXPECT_TRUE(MissedPlainly(narrowed, wheel->lines, 4, 3).empty());
    for (std::size_t at = 0; at < wheel->lines.size(); ++at) EXPECT_NE(wheel->lines[at], 13);

    const Outcome<Wheel> all = WheelOver(record, WheelBase::kAllCombinations, options);
    ASSERT_TRUE(all.Done()) << all.Message();
    std::vector<std::int32_t> combos;
    ForEachCombination(14, 4, [&](const std::vector<std::uint32_t>& pick) {
        for (const std::uint32_t p : pick) combos.push_back(static_cast<std::int32_t>(p + 1));
        return true;
    });
    EXPECT_TRUE(MissedPlainly(combos, all->lines, 4, 3).empty());
    EXPECT_EQ(all->rows, combos.size() / 4);
}

}  // namespace
}  // namespace xuanhao
