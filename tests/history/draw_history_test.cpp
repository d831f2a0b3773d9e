#include "history/draw_history.h"

#include <gtest/gtest.h>

#include <string>

namespace xuanhao {
namespace {

struct Expected {
    std::vector<std::string> labels;  // oldest first
    std::vector<std::vector<std::int32_t>> numbers;
    std::size_t skipped = 0;
    bool reversed = false;
};

TEST(ReadDrawHistory, ReadsTheFormatsPlayersKeep) {
    struct Case {
        const char* name;
        std::string bytes;
        Expected expected;
    };
    const Case cases[] = {
        {"plain lines, oldest first",
         "2026001 01 05 09\n2026002 02 06 10\n",
         {{"2026001", "2026002"}, {{1, 5, 9}, {2, 6, 10}}}},
        {"newest first, reversed",
         "2026002 02 06 10\n2026001 01 05 09\n",
         {{"2026001", "2026002"}, {{1, 5, 9}, {2, 6, 10}}, 0, true}},
        {"a byte order mark, CRLF and a header",
         "\xEF\xBB\xBF期号,日期,号码1,号码2,号码3\r\n2026001,2026-12-01,03,08,15\r\n",
         {{"2026001 2026-12-01"}, {{3, 8, 15}}, 1}},
        {"a GBK header, tabs and semicolons",
         "\xC6\xDA\xBA\xC5\t\xBA\xC5\xC2\xEB\n1\t1;2;3\n",  // 期号 号码 in GBK
         {{"1"}, {{1, 2, 3}}, 1}},
        {"full-width digits and commas, the ideographic space",
         "第２期　０１，０２，０３\n",
         {{"第２期"}, {{1, 2, 3}}}},
        {"full-width numbers as labels, newest first, one with a leading zero",
         "１０ 04 05 06\n０９ 01 02 03\n",
         {{"０９", "１０"}, {{1, 2, 3}, {4, 5, 6}}, 0, true}},
        {"a special number after + or |",
         "2026001 01 02 03 + 07\n2026002 04 05 06|09\n",
         {{"2026001", "2026002"}, {{1, 2, 3}, {4, 5, 6}}}},
        {"dates alone tell the order: newest first, reversed",
         "2026-12-02 04 05 06\n2026-12-01 01 02 03\n",
         {{"2026-12-01", "2026-12-02"}, {{1, 2, 3}, {4, 5, 6}}, 0, true}},
        {"dates in the usual forms, with weekdays, wherever they stand",
         "2024年1月3日 星期三 04 05 06\n01 02 03 2024/1/2(二)\n",
         {{"2024/1/2(二)", "2024年1月3日 星期三"}, {{1, 2, 3}, {4, 5, 6}}, 0, true}},
        {"期号 开奖号码 日期: the date after the numbers",
         "2024001 01 02 03 2024-01-02\n2024002 04 05 06 2024.01.03（三）\n",
         {{"2024001 2024-01-02", "2024002 2024.01.03（三）"}, {{1, 2, 3}, {4, 5, 6}}}},
        {"期号,日期,号码 newest first: the 期号 tell",
         "2024002,2024-01-03,04,05,06\n2024001,2024-01-02,01,02,03\n",
         {{"2024001 2024-01-02", "2024002 2024-01-03"}, {{1, 2, 3}, {4, 5, 6}}, 0, true}},
        {"第N期 labels count as 期号",
         "第2024002期 04 05 06\n第2024001期 01 02 03\n",
         {{"第2024001期", "第2024002期"}, {{1, 2, 3}, {4, 5, 6}}, 0, true}},
        {"a line one number short is no draw holding its 期号",
         "2024001 01 02 03\n2024002 05 06\n2024003 07 08 09\n",
         {{"2024001", "2024003"}, {{1, 2, 3}, {7, 8, 9}}, 1}},
        {"a line copied without its +: a number too many once the date is aside",
         "2024001 2024-01-02 01 05 12 16\n2024002 2024-01-04 02 06 13\n",
         {{"2024002 2024-01-04"}, {{2, 6, 13}}, 1}},
        {"draws of another size are skipped",
         "01 02\n2026001 01 02 03 04 05\n2026002 07 08 09\n\n",
         {{"2026002"}, {{7, 8, 9}}, 2}},
        {"a line of text and a line of signs",
         "开奖结果如下\n---\n1 2 3\n",
         {{""}, {{1, 2, 3}}, 2}},
        {"mac line endings", "1 2 3\r4 5 6\r", {{"", ""}, {{1, 2, 3}, {4, 5, 6}}}},
        {"a GBK label and full-width digits, converted",
         "\xB5\xDA" "1" "\xC6\xDA \xA3\xB0\xA3\xB1 02 03\n",  // 第1期 ０１ 02 03 in GBK
         {{"第1期"}, {{1, 2, 3}}}},
        {"a line longer than any draw's, ending in numbers",
         std::string(3000, 'x') + " 7 8 9\n1 2 3\n",
         {{""}, {{1, 2, 3}}, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<DrawHistory> history = ReadDrawHistory(c.bytes, 3, "开奖.txt");
        ASSERT_TRUE(history.Done()) << history.Message();
        std::vector<std::string> labels;
        std::vector<std::vector<std::int32_t>> numbers;
        for (const Draw& draw : history->draws) {
            labels.push_back(draw.label);
            numbers.push_back(draw.numbers);
        }
        EXPECT_EQ(labels, c.expected.labels);
        EXPECT_EQ(numbers, c.expected.numbers);
        EXPECT_EQ(history->skipped, c.expected.skipped);
        EXPECT_EQ(history->reversed, c.expected.reversed);
    }
}

// A draw keeps its 期号 apart from its label, so that a game prices it by
// the rules of its 期; a line with only a date or text has none.
TEST(ReadDrawHistory, KeepsEachDrawsIssue) {
    const Outcome<DrawHistory> history = ReadDrawHistory(
        "第２０２５３５０期 01 02 03\n2025351,2025-12-31,04,05,06\n开奖 07 08 09\n2026-01-02 10 11 12\n",
        3, "开奖.txt");
    ASSERT_TRUE(history.Done()) << history.Message();
    std::vector<std::string> issues;
    for (const Draw& draw : history->draws) issues.push_back(draw.issue);
    EXPECT_EQ(issues, (std::vector<std::string>{"2025350", "2025351", "", ""}));
}

TEST(ReadDrawHistory, SaysWhyTheLinesItSkippedAreNoDraws) {
    const Outcome<DrawHistory> history =
        ReadDrawHistory("期号 号码\n1 2\n1 2 3 4 5 6\n2026001 1 2 3\n" + std::string(3000, '#') +
                            "\nx\ny\nz\n",
                        3, "开奖.txt");
    ASSERT_TRUE(history.Done());
    EXPECT_EQ(history->skipped, 7U);
    ASSERT_EQ(history->firstSkipped.size(), kSkippedShown);
    EXPECT_EQ(history->firstSkipped[0].line, 1U);
    EXPECT_EQ(history->firstSkipped[0].reason, "不是开奖号码");
    EXPECT_EQ(history->firstSkipped[1].reason, "有 2 个号码，每期应为 3 个");
    EXPECT_EQ(history->firstSkipped[2].reason, "有 6 个号码，每期应为 3 个");
    EXPECT_EQ(history->firstSkipped[3].line, 5U);
    EXPECT_EQ(history->firstSkipped[3].reason, "太长，不是开奖号码");
}

// A game's second zone: after + or |, or else the last numbers of the line.
TEST(ReadDrawHistory, ReadsASecondZoneAfterItsMarkOrInTheLastColumns) {
    const Outcome<DrawHistory> history = ReadDrawHistory(
        "2024001 01 02 03 + 07\n2024002 2024-01-03 04 05 06 09\n2024003 01 02 03 + 07 08\n2024004 01 02 03\n",
        3, "双色球.txt", {}, kSkippedShown, 1);
    ASSERT_TRUE(history.Done()) << history.Message();
    ASSERT_EQ(history->draws.size(), 2U);
    EXPECT_EQ(history->draws[0].numbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(history->draws[0].second, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(history->draws[1].numbers, (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_EQ(history->draws[1].second, (std::vector<std::int32_t>{9}));
    ASSERT_EQ(history->firstSkipped.size(), 2U);
    EXPECT_EQ(history->firstSkipped[0].reason, "第二区应为 1 个号码");
    EXPECT_EQ(history->firstSkipped[1].reason, "少一个号码（2024004 像是期号）");
}

TEST(ReadDrawHistory, ALineAPlayerMightReadAsADrawSaysWhy) {
    const Outcome<DrawHistory> history = ReadDrawHistory(
        "2024001 01 02 03\n2024002 05 06\n2024003 2024-01-06 07 08 09 10\n", 3, "开奖.txt");
    ASSERT_TRUE(history.Done());
    ASSERT_EQ(history->firstSkipped.size(), 2U);
    EXPECT_EQ(history->firstSkipped[0].line, 2U);
    EXPECT_EQ(history->firstSkipped[0].reason, "少一个号码（2024002 像是期号）");
    EXPECT_EQ(history->firstSkipped[1].line, 3U);
    EXPECT_EQ(history->firstSkipped[1].reason, "有 4 个号码，每期应为 3 个");
    EXPECT_EQ(history->orderedBy, "期号");
    // Without 期号 in the file, such a line is a draw like any other.
    const Outcome<DrawHistory> plain = ReadDrawHistory("10001 2 3\n4 5 6\n", 3, "开奖.txt");
    ASSERT_TRUE(plain.Done());
    EXPECT_EQ(plain->draws.size(), 2U);
    EXPECT_EQ(plain->orderedBy, "");
}

TEST(ReadDrawHistory, AFileWithNoDrawSaysWhatADrawLineLooksLike) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    std::string junk(100 << 20, '\xFF');  // 100 MB that is text in no code page
    for (std::size_t i = 1; i < junk.size(); i += 2) junk[i] = '\x80';
    std::string signs(100 << 20, '#');  // 100 MB of text that holds no number
    std::string lines;
    for (int i = 0; i < 200000; ++i) lines += "no draw here, line " + std::to_string(i) + " x\n";
    const Case cases[] = {
        {"empty", "", "开奖.txt 里没有开奖号码：每行一期，最后 3 个是号码"},
        {"a header alone", "期号 日期 号码\n", "如 “2026001 01 05 09”"},
        {"draws of another size", "1 2\n3 4\n", "开奖.txt 里没有开奖号码"},
        {"100 MB of bytes that are no text", junk, "读不了 开奖.txt：既不是 UTF-8 也不是 GBK"},
        {"100 MB of signs", signs, "开奖.txt 里没有开奖号码"},
        {"lines of text", lines, "开奖.txt 里没有开奖号码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<DrawHistory> history = ReadDrawHistory(c.bytes, 3, "开奖.txt");
        ASSERT_FALSE(history.Done());
        EXPECT_NE(history.Message().find(c.says), std::string::npos) << history.Message();
        EXPECT_EQ(history.Message().find('\n'), std::string::npos) << "one line";
    }
    const Outcome<DrawHistory> stopped =
        ReadDrawHistory(lines, 3, "开奖.txt", [](double, std::uint64_t) { return false; });
    EXPECT_TRUE(stopped.WasCancelled());
}

}  // namespace
}  // namespace xuanhao
