/*
 * Tests FileWithDraw, which adds a typed draw to the text of a draw-history file in the layout
 * that file already uses. Each case reads the file with ReadDrawHistory, reads the typed line with
 * ReadTypedDraw against the same DrawShape, and passes both with the file and a fixed date to
 * FileWithDraw. The expected texts show the layout rules: draw order, 期号 form, date form and
 * weekday, CSV quoting and line ends, a missing final line end, trailing text, and the file's own
 * encoding. A last test lists the typed lines and files that are refused, each with its message.
 */
#include "history/add_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/encoding.h"

namespace xuanhao {
namespace {

// Six reds from 1-33 and one blue from 1-16, with the zones named so the messages say 红球 and 蓝球.
DrawShape DoubleColour() {
    DrawShape shape = DrawShape::Zones(6, 1, 33, 1, 1, 16);
    shape.mainName = "红球";
    shape.secondName = "蓝球";
    return shape;
}

// The file with the typed draw added, as the reader read the file.
Result<std::string> Added(const std::string& file, const std::string& typed, const DrawShape& shape) {
    const Outcome<DrawHistory> history = ReadDrawHistory(file, shape, "开奖.txt");
    // A file that cannot be read fails with the reader's message behind a prefix.
    if (!history) return Failure{"读不了：" + history.Message()};
    Result<TypedDraw> draw = ReadTypedDraw(typed, shape);
    if (!draw) return Failure{draw.Message()};
    // The last argument is the date written where the file carries dates and none is typed, as the
    // weekday case shows.
    return FileWithDraw(file, *history, *draw, "20261213");
}

// The new line is made like the latest draw's, in its place in the file.
TEST(FileWithDraw, AddsTheDrawInTheFilesOwnLayout) {
    struct Case {
        const char* name;
        std::string file;
        const char* typed;
        std::string expected;
    };
    // Five numbers from 1-35 and two from 1-12, with no zone names.
    const DrawShape bigLotto = DrawShape::Zones(5, 1, 35, 2, 1, 12);
    // Typed numbers take the file's padding, "3" becoming "03" where the file pads and "03"
    // becoming "3" where it does not; the typed "+" becomes whatever the file puts before the
    // second zone; newest-first files get the draw under the header, and text after the draws
    // stays after the new line.
    const Case cases[] = {
        {"plain lines, oldest first", "2026141 01 05 12 20 31 33 07\n2026142 02 06 13 21 32 33 08\n",
         "2026143 3 9 14 22 24 30 + 11",
         "2026141 01 05 12 20 31 33 07\n2026142 02 06 13 21 32 33 08\n2026143 03 09 14 22 24 30 11\n"},
        {"newest first, dated with weekdays: today's date and day",
         "期号 日期 号码\n2026142 2026-12-11(四) 02 06 13 21 32 33+08\n2026141 2026-12-09(二) 01 05 12 20 31 33+07\n",
         "2026143 03 09 14 22 24 30 + 11",
         "期号 日期 号码\n2026143 2026-12-13(日) 03 09 14 22 24 30+11\n2026142 2026-12-11(四) 02 06 13 21 32 33+08\n"
         "2026141 2026-12-09(二) 01 05 12 20 31 33+07\n"},
        {"a typed date, in the file's form", "2026142 2026年12月11日 2 6 13 21 32 33 8\n",
         "第2026143期 2026-12-14 03 09 14 22 24 30 + 11",
         "2026142 2026年12月11日 2 6 13 21 32 33 8\n2026143 2026年12月14日 3 9 14 22 24 30 11\n"},
        {"CSV: quoted zone, CRLF, the columns after the draw kept empty",
         "期号,开奖日期,红球,蓝球,销售额,一等奖\r\n2026142,2026-12-11,\"02,06,13,21,32,33\",08,345678900,\"北京1注,河北1注\"\r\n",
         "2026143 03 09 14 22 24 30 + 11",
         "期号,开奖日期,红球,蓝球,销售额,一等奖\r\n2026142,2026-12-11,\"02,06,13,21,32,33\",08,345678900,\"北京1注,河北1注\"\r\n"
         "2026143,2026-12-13,\"03,09,14,22,24,30\",11,,\r\n"},
        {"the last line without an end of line", "2026142 02 06 13 21 32 33 08", "2026143 03 09 14 22 24 30 + 11",
         "2026142 02 06 13 21 32 33 08\n2026143 03 09 14 22 24 30 11"},
        {"a line of text after the draws", "2026142 02 06 13 21 32 33 08\n共 1 期\n", "2026143 03 09 14 22 24 30 + 11",
         "2026142 02 06 13 21 32 33 08\n2026143 03 09 14 22 24 30 11\n共 1 期\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<std::string> added = Added(c.file, c.typed, DoubleColour());
        ASSERT_TRUE(added) << added.Message();
        EXPECT_EQ(*added, c.expected);
    }
    // 大乐透's five-digit 期号 and 第N期.
    const Result<std::string> dlt = Added("第26141期 01 05 12 20 31 + 03 09\n", "26142 02 11 20 25 33 + 04 10", bigLotto);
    ASSERT_TRUE(dlt) << dlt.Message();
    // The typed 期号 takes the file's 第…期 form.
    EXPECT_EQ(*dlt, "第26141期 01 05 12 20 31 + 03 09\n第26142期 02 11 20 25 33 + 04 10\n");
}

TEST(FileWithDraw, WritesTheFilesOwnEncoding) {
    // Each encoding is built from the same UTF-8 text, and the expected output goes through the
    // same conversion.
    const std::string utf8 = "第2026142期 02 06 13 21 32 33 08\r\n";
    const std::string typed = "2026143 03 09 14 22 24 30 + 11";
    const std::string expected = utf8 + "第2026143期 03 09 14 22 24 30 11\r\n";
    const std::string gbk = *Utf8ToChineseCodePage(utf8);
    const Result<std::string> inGbk = Added(gbk, typed, DoubleColour());
    ASSERT_TRUE(inGbk) << inGbk.Message();
    EXPECT_EQ(*inGbk, *Utf8ToChineseCodePage(expected));
    // FF FE marks little-endian UTF-16; the mark must survive into the output.
    const std::string utf16 = "\xFF\xFE" + Utf8ToUtf16(utf8, false);
    const Result<std::string> inUtf16 = Added(utf16, typed, DoubleColour());
    ASSERT_TRUE(inUtf16) << inUtf16.Message();
    EXPECT_EQ(*inUtf16, "\xFF\xFE" + Utf8ToUtf16(expected, false));
    // A UTF-8 file with its byte order mark keeps the mark.
    const Result<std::string> withMark = Added("\xEF\xBB\xBF" + utf8, typed, DoubleColour());
    ASSERT_TRUE(withMark) << withMark.Message();
    EXPECT_EQ(*withMark, "\xEF\xBB\xBF" + expected);
}

TEST(FileWithDraw, RefusesWhatCannotBeTheNextDraw) {
    struct Case {
        const char* name;
        std::string file;
        const char* typed;
        const char* says;
    };
    // Two draws, oldest first, so the latest is 2026142.
    const std::string two = "2026141 01 05 12 20 31 33 07\n2026142 02 06 13 21 32 33 08\n";
    // Refused: a 期号 already present or before the latest, a typed line without 期号 or without the +
    // and second zone, a number outside its pool or given twice, an empty line, a history without
    // 期号, and a JSON export.
    const Case cases[] = {
        {"a 期号 already there", two, "2026142 03 09 14 22 24 30 + 11", "第 2026142 期已在开奖历史里"},
        {"before the latest", two, "2026140 03 09 14 22 24 30 + 11", "第 2026140 期在最新一期（第 2026142 期）之前"},
        {"no 期号 typed", two, "03 09 14 22 24 30 + 11", "请在号码前写上期号，如 2026001 01 05 09 13 17 21 + 03"},
        {"no blue typed", two, "2026143 03 09 14 22 24 30", "请写上蓝球，用 + 隔开"},
        {"a blue out of its pool", two, "2026143 03 09 14 22 24 30 + 17", "蓝球 17 不在 1-16 里"},
        {"a red twice", two, "2026143 03 09 14 22 24 24 + 11", "红球 24 出现两次"},
        {"nothing typed", two, "", "请写一期：期号和 6 个红球和 1 个蓝球"},
        {"a history without 期号", "01 05 12 20 31 33 07\n", "2026143 03 09 14 22 24 30 + 11", "这份开奖历史没有期号，录入不了"},
        {"a JSON export", R"([{"issue":"2026142","red":[2,6,13,21,32,33],"blue":[8]}])", "2026143 03 09 14 22 24 30 + 11",
         "这份开奖历史是 JSON 导出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<std::string> added = Added(c.file, c.typed, DoubleColour());
        ASSERT_FALSE(added);
        // Messages are matched as substrings, so wording around them may vary.
        EXPECT_NE(added.Message().find(c.says), std::string::npos) << added.Message();
    }
}

}  // namespace
}  // namespace xuanhao
