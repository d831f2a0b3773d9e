/*
 * Tests of ReadDrawHistory and ReadOwnedDrawHistory. Each test feeds in bytes laid out the way
 * published draw files are and checks what comes back: the draws, the skip counts and reasons, the
 * order text, or a one-line failure message. Written flattens a history into one "期号|main+second"
 * string per draw, so a whole history can be compared as a vector. The game shapes come from the
 * DrawShape factories; Named gives two of those shapes zone names, which the skip reasons and
 * failure messages then use.
 */
#include "history/draw_history.h"

#include <gtest/gtest.h>

#include <string>

namespace xuanhao {
namespace {

// Takes the shape by value and returns the copy with both zone names set, so each constant below
// is built once, complete, during static initialisation.
DrawShape Named(DrawShape shape, const char* mainName, const char* secondName) {
    shape.mainName = mainName;
    shape.secondName = secondName;
    return shape;
}

// The skip reasons tested below name pools 1-33 and 1-16 and six reds with one blue. Those are the
// figures passed here.
const DrawShape kDoubleColour = Named(DrawShape::Zones(6, 1, 33, 1, 1, 16), "红球", "蓝球");
const DrawShape kBigLotto = Named(DrawShape::Zones(5, 1, 35, 2, 1, 12), "前区", "后区");
const DrawShape kSevenHappy = Named(DrawShape::WithSpecial(7, 1, 30), "基本号", "特别号");
// No names are set, and the message expected for this shape at the end of the file names no zone
// either ("每行一期，20 个号码").
const DrawShape kHappy8 = DrawShape::Zones(20, 1, 80);

// The draws as "期号|main+second", oldest first, to compare at a glance.
std::vector<std::string> Written(const DrawHistory& history) {
    std::vector<std::string> written;
    for (const DrawView draw : history.draws) {
        std::string text = std::string(draw.issue) + "|";
        // Main numbers are joined by spaces with leading zeros gone, since they are printed as
        // integers. A draw without an issue starts with a bare "|"; for example issue 2013038,
        // numbers {5,6,9,12,21,22} and second {7} give "2013038|5 6 9 12 21 22+7".
        for (std::size_t i = 0; i < draw.numbers.size(); ++i) text += (i > 0 ? " " : "") + std::to_string(draw.numbers[i]);
        // The first second-zone number is preceded by "+" and later ones by a space; a draw with
        // an empty second zone gets no "+" at all.
        for (std::size_t i = 0; i < draw.second.size(); ++i) text += (i > 0 ? " " : "+") + std::to_string(draw.second[i]);
        written.push_back(text);
    }
    return written;
}

// Builds the bytes a spreadsheet writes as little-endian Unicode text: the byte order mark 0xFF
// 0xFE, then the low byte and the high byte of each unit. For example '1' (0x0031) becomes
// "\x31\x00". Each char16_t unit is written on its own, so a surrogate pair goes out as two units.
std::string Utf16LittleEndian(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

struct LayoutCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> draws;  // oldest first
    // Defaults to 0, so a case that expects every line read leaves it out.
    std::size_t skipped = 0;
};

// Every layout below was met in files that sites, spreadsheets and players
// publish; each fixture is the smallest that shows it.
TEST(ReadDrawHistory, ReadsTheLayoutsSitesAndSpreadsheetsPublish) {
    // The two draws most layouts hold: issue first, leading zeros gone, the blue after "+".
    const std::string a = "2013038|5 6 9 12 21 22+7", b = "2013039|1 3 10 19 28 33+16";
    // Several inputs list the newer draw first or give five-digit issues such as 13038, yet every
    // case expects 2013038 before 2013039. Draws with neither 期号 nor date keep an empty issue, and
    // prize tiers inside a JSON draw are not taken as draws.
    const LayoutCase cases[] = {
        {"期号 then the numbers", "2013038 05 06 09 12 21 22 07\n2013039 01 03 10 19 28 33 16\n", {a, b}},
        {"not zero-padded, tabs", "2013038\t5\t6\t9\t12\t21\t22\t7\n2013039\t1\t3\t10\t19\t28\t33\t16\n", {a, b}},
        {"commas and 、", "2013038,05、06、09、12、21、22,07\n2013039,01、03、10、19、28、33,16\n", {a, b}},
        {"第N期", "第2013038期 05 06 09 12 21 22 + 07\n第2013039期 01 03 10 19 28 33 + 16\n", {a, b}},
        {"N期", "2013038期 05 06 09 12 21 22|07\n2013039期 01 03 10 19 28 33|16\n", {a, b}},
        {"(N) and （N）", "(2013038) 05 06 09 12 21 22\\07\n（2013039） 01 03 10 19 28 33\\16\n", {a, b}},
        {"a date glued to its 期号", "2013-04-04(2013038) 05 06 09 12 21 22/07\n2013-04-07(2013039) 01 03 10 19 28 33/16\n",
         {a, b}},
        {"a 序号 before the 期号", "1 2013038 05 06 09 12 21 22 07\n2 2013039 01 03 10 19 28 33 16\n", {a, b}},
        {"the second zone after a colon, glued", "2013038 05 06 09 12 21 22:07\n2013039 01 03 10 19 28 33:16\n", {a, b}},
        {"glued after +", "2013038 05,06,09,12,21,22+07\n2013039 01,03,10,19,28,33+16\n", {a, b}},
        {"labelled zones", "2013038 红球 05 06 09 12 21 22 蓝球 07\n2013039 红球：01 03 10 19 28 33 蓝球：16\n", {a, b}},
        {"dates before and after, with weekdays and times",
         "2013-04-04 星期四 2013038 05 06 09 12 21 22 07\n2013039 01 03 10 19 28 33 16 2013年4月7日(日) 21:15\n", {a, b}},
        {"a date in three columns", "2013,4,4,2013038,05,06,09,12,21,22,07\n2013,4,7,2013039,01,03,10,19,28,33,16\n",
         {a, b}},
        {"CSV with a header, quoted zones, CRLF",
         "期号,开奖日期,红球,蓝球\r\n2013038,2013-04-04,\"05,06,09,12,21,22\",07\r\n"
         "2013039,2013-04-07,\"01,03,10,19,28,33\",16\r\n",
         {a, b}},
        {"CSV: doubled quotes, a repeated header, empty trailing cells",
         "期号,红球1,红球2,红球3,红球4,红球5,红球6,蓝球,备注\n2013038,05,06,09,12,21,22,07,\"说 \"\"一\"\"\",,\n"
         "期号,红球1,红球2,红球3,红球4,红球5,红球6,蓝球,备注\n2013039,01,03,10,19,28,33,16,,,\n",
         {a, b}},
        {"a header naming the 期号 after a 序号 of five digits",
         "序号,期号,号码1,号码2,号码3,号码4,号码5,号码6,号码7\n10001,13038,05,06,09,12,21,22,07\n"
         "10002,13039,01,03,10,19,28,33,16\n",
         {a, b}},
        {"a 序号 and the draw, no 期号", "1 05 06 09 12 21 22 07\n2 01 03 10 19 28 33 16\n",
         {"|5 6 9 12 21 22+7", "|1 3 10 19 28 33+16"}},
        {"a header apart by commas over lines apart by spaces",
         "期号,红球,蓝球\n2013038 05 06 09 12 21 22 07\n2013039 01 03 10 19 28 33 16\n", {a, b}},
        {"出球顺序, sales, pool and prizes after the draw",
         "2013038 05 06 09 12 21 22 07 21 05 12 06 22 09 345678900 1234567890 5 6000000\n"
         "2013039 01 03 10 19 28 33 16 33 01 19 03 28 10 356789012 1334567890 12 5000000\n",
         {a, b}},
        {"provinces in free text and 1注 500万 after it",
         "2013038,05 06 09 12 21 22,07,\"北京1注,河北1注\",1注 500万\n2013039,01 03 10 19 28 33,16,\"广东2注\",2注 600万\n",
         {a, b}},
        {"no 期号 at all, draws by date", "2013-04-04 05 06 09 12 21 22 07\n2013-04-07 01 03 10 19 28 33 16\n",
         {"|5 6 9 12 21 22+7", "|1 3 10 19 28 33+16"}},
        {"UTF-16 with its byte order mark, as a spreadsheet's Unicode text",
         Utf16LittleEndian(u"期号\t红球\t蓝球\r\n2013038\t05 06 09 12 21 22\t07\r\n2013039\t01 03 10 19 28 33\t16\r\n"),
         {a, b}},
        {"GBK with full-width digits",
         "\xB5\xDA" "2013038" "\xC6\xDA \xA3\xB0\xA3\xB5 06 09 12 21 22 07\n"
         "\xB5\xDA" "2013039" "\xC6\xDA 01 03 10 19 28 33 16\n",  // 第…期 in GBK
         {a, b}},
        {"JSON: an array of draws with arrays",
         R"([{"期号":"2013038","开奖日期":"2013-04-04","红球":[5,6,9,12,21,22],"蓝球":[7]},)"
         R"({"期号":"2013039","开奖日期":"2013-04-07","红球":[1,3,10,19,28,33],"蓝球":[16]}])",
         {a, b}},
        {"JSON: an object holding draws, numbers as texts, pretty-printed",
         "{\n  \"state\": 0,\n  \"result\": [\n    {\"code\": \"2013039\", \"date\": \"2013-04-07(日)\", \"red\": "
         "\"01,03,10,19,28,33\", \"blue\": \"16\", \"sales\": \"356789012\"},\n    {\"code\": \"2013038\", "
         "\"date\": \"2013-04-04(四)\", \"red\": \"05,06,09,12,21,22\", \"blue\": \"07\", \"sales\": \"1\"}\n  ]\n}\n",
         {a, b}},
        {"JSON: each draw with its prize tiers, more of them than draws",
         R"({"result":[{"code":"2013038","red":"05,06,09,12,21,22","blue":"07","prizegrades":[{"type":1,"typenum":"5"},)"
         R"({"type":2,"typenum":"100"},{"type":3,"typenum":"1000"}]}]})",
         {"2013038|5 6 9 12 21 22+7"}},
        {"JSON: each draw an array of numbers", "[[5,6,9,12,21,22,7],[1,3,10,19,28,33,16]]",
         {"|5 6 9 12 21 22+7", "|1 3 10 19 28 33+16"}},
        {"JSON: one text holding both zones", R"({"list":[{"lotteryDrawNum":"13038","lotteryDrawResult":"05 06 09 12 21 22 07"}]})",
         {"2013038|5 6 9 12 21 22+7"}},
    };
    // Each layout is read twice, through ReadDrawHistory and through ReadOwnedDrawHistory given a
    // moved copy. The second read's draws must equal the first's draw by draw: label, issue and
    // both zones.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name given here is the one the failure messages quote.
        const Outcome<DrawHistory> history = ReadDrawHistory(c.bytes, kDoubleColour, "开奖.txt");
        ASSERT_TRUE(history.Done()) << history.Message();
        EXPECT_EQ(Written(*history), c.draws);
        EXPECT_EQ(history->skipped, c.skipped);
        // Read from bytes it lets go of once converted: the same draws, labels and 期号.
        const Outcome<DrawHistory> owned = ReadOwnedDrawHistory(std::string(c.bytes), kDoubleColour, "开奖.txt");
        ASSERT_TRUE(owned.Done()) << owned.Message();
        EXPECT_TRUE(owned->draws == history->draws);
    }
}

// Other games' shapes: two zones, a special number, a draw of 20.
TEST(ReadDrawHistory, ReadsEachGamesShape) {
    // The file lists 07002 before 07001, one line with quoted zones and one without; both are
    // expected widened to 2007xxx and put oldest first.
    const Outcome<DrawHistory> bigLotto = ReadDrawHistory(
        "期号,前区,后区\n07002,\"02 11 20 25 33\",\"03 09\"\n07001,01 05 12 20 31,03 09\n", kBigLotto, "大乐透.csv");
    ASSERT_TRUE(bigLotto.Done()) << bigLotto.Message();
    EXPECT_EQ(Written(*bigLotto), (std::vector<std::string>{"2007001|1 5 12 20 31+3 9", "2007002|2 11 20 25 33+3 9"}));

    // Only the first line marks the special number with "+"; the eighth number of the second line
    // is expected to be taken as its special all the same.
    const Outcome<DrawHistory> sevenHappy = ReadDrawHistory(
        "2024001 01 05 09 13 17 21 25 + 29\n2024002 02 06 10 14 18 22 26 30\n", kSevenHappy, "七乐彩.txt");
    ASSERT_TRUE(sevenHappy.Done()) << sevenHappy.Message();
    EXPECT_EQ(Written(*sevenHappy),
              (std::vector<std::string>{"2024001|1 5 9 13 17 21 25+29", "2024002|2 6 10 14 18 22 26+30"}));

    std::string happy8;
    for (int d = 0; d < 3; ++d) {
        // Issues 2021100 to 2021102 with dates 2021-01-01 to 2021-01-03, oldest first.
        happy8 += "2021" + std::to_string(100 + d) + ",2021-01-0" + std::to_string(d + 1);
        // Draw d holds n*4-d for n = 1..20; for d = 2 that is 2, 6, …, 78, the values checked
        // below. Sales and two zeros then trail each line.
        for (int n = 1; n <= 20; ++n) happy8 += "," + std::to_string(n * 4 - d);
        happy8 += ",1234567,0,0\n";
    }
    const Outcome<DrawHistory> kl8 = ReadDrawHistory(happy8, kHappy8, "快乐8.csv");
    ASSERT_TRUE(kl8.Done()) << kl8.Message();
    ASSERT_EQ(kl8->draws.size(), 3U);
    EXPECT_EQ(kl8->draws[2].numbers.front(), 2);
    EXPECT_EQ(kl8->draws[2].numbers.back(), 78);
    // The last draw read is the last one written, so a file already oldest first keeps its order.
    EXPECT_EQ(kl8->draws[2].issue, "2021102");
}

// Without a game the run's group size decides, and any number below 10000.
TEST(ReadDrawHistory, ReadsLinesOfTheGroupSizeWithoutAGame) {
    // The shape is Plain(3), so only lines with three numbers are draws. In the mixed case "01 02"
    // has too few and "2026001 01 02 03 04 05" too many, giving 2 skipped. The empty line counts
    // for nothing, and the 3000-character line counts as 1 skipped. A lone CR ends a line, repeats
    // are allowed, and "第２期" becomes issue "2".
    const LayoutCase cases[] = {
        {"plain lines", "2026001 01 05 09\n2026002 02 06 10\n", {"2026001|1 5 9", "2026002|2 6 10"}},
        {"a digit game repeats", "2026001 1 1 5\n2026002 0 9 9\n", {"2026001|1 1 5", "2026002|0 9 9"}},
        {"a header, a BOM and CRLF", "\xEF\xBB\xBF期号,日期,号码1,号码2,号码3\r\n2026001,2026-12-01,03,08,15\r\n",
         {"2026001|3 8 15"}},
        {"full-width digits and commas, the ideographic space", "第２期　０１，０２，０３\n", {"2|1 2 3"}},
        {"mac line endings", "1 2 3\r4 5 6\r", {"|1 2 3", "|4 5 6"}},
        {"a line of another size among them", "01 02\n2026001 01 02 03 04 05\n2026002 07 08 09\n\n",
         {"2026002|7 8 9"}, 2},
        {"a line too long to be a draw", std::string(3000, 'x') + " 7 8 9\n1 2 3\n", {"|1 2 3"}, 1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<DrawHistory> history = ReadDrawHistory(c.bytes, DrawShape::Plain(3), "开奖.txt");
        ASSERT_TRUE(history.Done()) << history.Message();
        EXPECT_EQ(Written(*history), c.draws);
        EXPECT_EQ(history->skipped, c.skipped);
    }
}

// A line whose numbers cannot be a draw of the game is no draw: skipped,
// with its line number and why, in the game's words.
TEST(ReadDrawHistory, SkipsWhatNoDrawOfTheGameCanBe) {
    struct Case {
        const char* name;
        std::string line;
        const char* reason;
    };
    // In "too few reds" the reason counts from the second number, the first being taken as the
    // line's 期号. In the last case the trailing 2023081 is read as a red and not as an issue.
    const Case cases[] = {
        {"a blue outside its pool", "2023081 01 05 12 20 31 33 99", "蓝球 99 不在 1-16 里"},
        {"a red outside its pool", "2023081 01 05 12 20 31 34 07", "红球 34 不在 1-33 里"},
        {"a red twice", "2023081 01 05 12 20 31 31 07", "红球 31 出现两次"},
        {"two blues after the mark", "2023081 01 05 12 20 31 33 + 07 08", "蓝球有 2 个，每期 1 个"},
        {"too few reds", "2023081 01 05 12 20 31", "号码不够：从第 2 个数起只有 5 个红球，每期 6 个红球和 1 个蓝球"},
        {"a 期号 after the numbers", "01 05 12 20 31 33 2023081", "红球 2023081 不在 1-33 里"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bad line follows two good draws, so its reported line number is always 3.
        const std::string file = "2023079 02 04 06 08 10 12 01\n2023080 03 05 07 09 11 13 02\n" + c.line + "\n";
        const Outcome<DrawHistory> history = ReadDrawHistory(file, kDoubleColour, "双色球.txt");
        ASSERT_TRUE(history.Done()) << history.Message();
        EXPECT_EQ(history->draws.size(), 2U);
        EXPECT_EQ(history->skipped, 1U);
        ASSERT_EQ(history->firstSkipped.size(), 1U);
        EXPECT_EQ(history->firstSkipped[0].line, 3U);
        EXPECT_EQ(history->firstSkipped[0].reason, c.reason);
        // One of three number lines skipped counts as many.
        EXPECT_TRUE(history->ManySkipped());
    }
}

// Six reds without the blue: a draw whose blue is unknown, never one
// that takes its 期号 for a red.
TEST(ReadDrawHistory, ReadsTheMainNumbersAloneAsADrawWithoutItsSecondZone) {
    const Outcome<DrawHistory> history =
        ReadDrawHistory("2023080 01 05 12 20 31 33 07\n2023081 02 06 13 21 32 33\n", kDoubleColour, "双色球.txt");
    ASSERT_TRUE(history.Done()) << history.Message();
    EXPECT_EQ(Written(*history), (std::vector<std::string>{"2023080|1 5 12 20 31 33+7", "2023081|2 6 13 21 32 33"}));
    EXPECT_EQ(history->mainOnly, 1U);
    // A file holding only such a line reads too, so a red-only draw is accepted even with no full
    // draw elsewhere in the file.
    const Outcome<DrawHistory> reds = ReadDrawHistory("2023081 02 06 13 21 32 33\n", kDoubleColour, "双色球.txt");
    ASSERT_TRUE(reds.Done()) << reds.Message();
    EXPECT_EQ(Written(*reds), (std::vector<std::string>{"2023081|2 6 13 21 32 33"}));
}

TEST(ReadDrawHistory, CountsTheSkippedLinesByKind) {
    std::string file;
    // Issues 2023001 to 2023200, all valid draws.
    for (int d = 0; d < 200; ++d) file += std::to_string(2023001 + d) + " 01 05 12 20 31 33 07\n";
    file += "2024001 01 05 12 20 31 33 99\n2024002 01 05 12 20 31 33 98\n2024003 01 01 12 20 31 33 07\n";
    // This line holds a number, so it is counted among numberLines (200 + 3 + 1 = 204) and is
    // skipped as too few numbers.
    file += "共 203 期\n";  // words and numbers: no draw either
    const Outcome<DrawHistory> history = ReadDrawHistory(file, kDoubleColour, "双色球.txt");
    ASSERT_TRUE(history.Done());
    EXPECT_EQ(history->skipped, 4U);
    EXPECT_EQ(history->numberLines, 204U);
    // 4 of 204 number lines is about 2%.
    EXPECT_TRUE(history->ManySkipped());
    // The text groups the skipped lines by kind: two blues out of pool, one line too short, one
    // repeated red.
    EXPECT_EQ(history->SkippedKindsText(), "蓝球不在 1-16 里 2 行；号码不够 1 行；红球重复 1 行");
    // Under 1 %: still counted, no longer many.
    std::string more;
    for (int d = 0; d < 500; ++d) more += std::to_string(2020001 + d) + " 01 05 12 20 31 33 07\n";
    // With 500 more good draws the file has 704 number lines, and 4 of 704 is about 0.57%, under
    // the 1% noted above.
    const Outcome<DrawHistory> few = ReadDrawHistory(more + file, kDoubleColour, "双色球.txt");
    ASSERT_TRUE(few.Done());
    EXPECT_EQ(few->skipped, 4U);
    EXPECT_FALSE(few->ManySkipped());
}

struct OrderCase {
    const char* name;
    std::string bytes;
    // The caller's hint; 期号 or dates, where the file has them, decide instead.
    FileOrder asked;
    std::vector<std::string> draws;  // oldest first
    // The OrderText expected, naming what decided the order and what was done.
    const char* said;
};

TEST(ReadDrawHistory, PutsTheDrawsOldestFirstByWhatTheFileTells) {
    // A falling 期号 overrides kOldestFirst, and appended pages are sorted by 期号. Issues longer than
    // 64 bits still compare. 26001 and 25150 are widened to 2026001 and 2025150, and dates with
    // "-" or "/" and no padding compare too. Only without 期号 or date does the hint decide, and a
    // 序号 column is not taken as a 期号.
    const OrderCase cases[] = {
        {"期号 rising", "2026001 1 2 3\n2026002 4 5 6\n", FileOrder::kAuto, {"2026001|1 2 3", "2026002|4 5 6"},
         "按期号，文件从旧到新"},
        {"期号 falling", "2026002 4 5 6\n2026001 1 2 3\n", FileOrder::kAuto, {"2026001|1 2 3", "2026002|4 5 6"},
         "按期号，文件从新到旧，已按从旧到新排列"},
        {"期号 over the player's word", "2026002 4 5 6\n2026001 1 2 3\n", FileOrder::kOldestFirst,
         {"2026001|1 2 3", "2026002|4 5 6"}, "按期号，文件从新到旧，已按从旧到新排列"},
        {"pages appended out of order", "2026003 7 8 9\n2026004 1 5 9\n2026001 1 2 3\n2026002 4 5 6\n",
         FileOrder::kAuto, {"2026001|1 2 3", "2026002|4 5 6", "2026003|7 8 9", "2026004|1 5 9"},
         "按期号，文件顺序有乱，已按期号排列"},
        {"期号 past 64 bits", "123456789012345678902 1 2 3\n123456789012345678901 4 5 6\n", FileOrder::kAuto,
         {"123456789012345678901|4 5 6", "123456789012345678902|1 2 3"}, "按期号，文件从新到旧，已按从旧到新排列"},
        {"five-digit 期号 across years", "26001 1 2 3\n25150 4 5 6\n", FileOrder::kAuto,
         {"2025150|4 5 6", "2026001|1 2 3"}, "按期号，文件从新到旧，已按从旧到新排列"},
        {"dates falling", "2026-12-02 4 5 6\n2026/12/1 1 2 3\n", FileOrder::kAuto, {"|1 2 3", "|4 5 6"},
         "按日期，文件从新到旧，已按从旧到新排列"},
        {"neither, auto", "4 5 6\n1 2 3\n", FileOrder::kAuto, {"|4 5 6", "|1 2 3"}, "按文件顺序，从旧到新"},
        {"neither, newest first", "4 5 6\n1 2 3\n", FileOrder::kNewestFirst, {"|1 2 3", "|4 5 6"},
         "按文件顺序，从新到旧，已倒过来"},
        {"a 序号 is no 期号", "序号,号码1,号码2,号码3\n2,4,5,6\n1,1,2,3\n", FileOrder::kNewestFirst,
         {"|1 2 3", "|4 5 6"}, "按文件顺序，从新到旧，已倒过来"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryOptions options;
        options.order = c.asked;
        // The empty braces pass no progress callback, leaving the options to carry the order hint.
        const Outcome<DrawHistory> history = ReadDrawHistory(c.bytes, DrawShape::Plain(3), "开奖.txt", {}, options);
        ASSERT_TRUE(history.Done()) << history.Message();
        EXPECT_EQ(Written(*history), c.draws);
        EXPECT_EQ(history->OrderText(), c.said);
    }
}

TEST(ReadDrawHistory, CountsADrawListedTwiceOnceAndRefusesTwoDrawsOfOneIssue) {
    // 2026002 appears twice with the same numbers in another order: it is kept once and counted in
    // merged.
    const Outcome<DrawHistory> twice =
        ReadDrawHistory("2026001 1 2 3\n2026002 4 5 6\n2026002 6 4 5\n2026003 7 8 9\n", DrawShape::Plain(3), "开奖.txt");
    ASSERT_TRUE(twice.Done()) << twice.Message();
    EXPECT_EQ(Written(*twice), (std::vector<std::string>{"2026001|1 2 3", "2026002|4 5 6", "2026003|7 8 9"}));
    EXPECT_EQ(twice->merged, 1U);

    const Outcome<DrawHistory> clash =
        ReadDrawHistory("2026002 4 5 6\n2026001 1 2 3\n2026002 4 5 7\n", DrawShape::Plain(3), "开奖.txt");
    ASSERT_FALSE(clash.Done());
    EXPECT_EQ(clash.Message(), "读不了 开奖.txt：第 1 行和第 3 行都是第 2026002 期，号码却不同");
}

TEST(ReadDrawHistory, AFileWithNoDrawSaysWhatADrawHolds) {
    struct Case {
        const char* name;
        std::string bytes;
        DrawShape shape;
        const char* says;
    };
    // 100 << 20 is 104857600 bytes, so a slow decoder shows up here.
    std::string junk(100 << 20, '\xFF');  // 100 MB that is text in no code page
    for (std::size_t i = 1; i < junk.size(); i += 2) junk[i] = '\x80';
    std::string signs(100 << 20, '#');  // 100 MB of text that holds no number
    std::string lines;
    // Each line holds one number, its index, so each is a number line that cannot be a draw.
    for (int i = 0; i < 200000; ++i) lines += "no draw here, line " + std::to_string(i) + " x\n";
    const Case cases[] = {
        {"empty", "", DrawShape::Plain(3), "开奖.txt 里没有开奖号码：每行一期，3 个号码，前面可有期号或日期，如 “2026001 01 05 09”"},
        {"a header alone", "期号 日期 号码\n", DrawShape::Plain(3), "如 “2026001 01 05 09”"},
        {"draws of another size", "1 2\n3 4\n", DrawShape::Plain(3), "有号码的 2 行都不是，最多的是号码不够（2 行）"},
        {"a 双色球 file under 快乐8", "2023081 01 05 12 20 31 33 07\n", kHappy8, "每行一期，20 个号码"},
        {"every blue out of its pool", "2023081 01 05 12 20 31 33 17\n2023082 01 05 12 20 31 33 18\n", kDoubleColour,
         "每行一期，6 个红球和 1 个蓝球，前面可有期号或日期，蓝球可用 + 隔开，如 “2026001 01 05 09 13 17 21 + 03”；"
         "有号码的 2 行都不是，最多的是蓝球不在 1-16 里（2 行）"},
        {"100 MB of bytes that are no text", junk, DrawShape::Plain(3), "读不了 开奖.txt：既不是 UTF-8 也不是 GBK"},
        {"100 MB of signs", signs, DrawShape::Plain(3), "开奖.txt 里没有开奖号码"},
        {"lines of text", lines, DrawShape::Plain(3), "开奖.txt 里没有开奖号码"},
        {"JSON cut short", R"([{"期号":"2013038","红球":[5,6,)", kDoubleColour, "读不了 开奖.txt：看似 JSON，却不是完整的 JSON"},
        {"JSON without draws", R"({"state":0,"message":"ok"})", kDoubleColour, "JSON 里没有一组开奖记录"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<DrawHistory> history = ReadDrawHistory(c.bytes, c.shape, "开奖.txt");
        ASSERT_FALSE(history.Done());
        // Each message is matched by a part of it, and must stay on one line.
        EXPECT_NE(history.Message().find(c.says), std::string::npos) << history.Message();
        EXPECT_EQ(history.Message().find('\n'), std::string::npos) << "one line";
    }
    const Outcome<DrawHistory> stopped =
        ReadDrawHistory(lines, DrawShape::Plain(3), "开奖.txt", [](double, std::uint64_t) { return false; });
    EXPECT_TRUE(stopped.WasCancelled());
    // JSON is read as it streams by, and stops when asked.
    std::string json = "[";
    for (int d = 0; d < 100000; ++d) json += std::string(d > 0 ? "," : "") + R"({"issue":"2026001","red":[1,2,3]})";
    json += "]";
    int asked = 0;
    const Outcome<DrawHistory> stoppedJson = ReadDrawHistory(json, DrawShape::Plain(3), "开奖.json",
                                                             [&asked](double, std::uint64_t) { return ++asked < 2; });
    EXPECT_TRUE(stoppedJson.WasCancelled());
    EXPECT_EQ(asked, 2);
}

// A draw keeps its 期号 apart from its label, so that a game prices it by
// the rules of its 期; a line with only a date or text has none.
TEST(ReadDrawHistory, KeepsEachDrawsIssueAndLabel) {
    const Outcome<DrawHistory> history = ReadDrawHistory(
        "第２０２５３５０期 01 02 03\n2025351期,2025-12-31,04,05,06\n开奖 07 08 09\n10 11 12 2026-01-02（五）\n",
        DrawShape::Plain(3), "开奖.txt");
    ASSERT_TRUE(history.Done()) << history.Message();
    std::vector<std::string> issues, labels;
    for (const DrawView draw : history->draws) {
        issues.emplace_back(draw.issue);
        labels.emplace_back(draw.label);
    }
    EXPECT_EQ(issues, (std::vector<std::string>{"2025350", "2025351", "", ""}));
    EXPECT_EQ(labels, (std::vector<std::string>{"第２０２５３５０期", "2025351期 2025-12-31", "开奖", "2026-01-02（五）"}));
}

}  // namespace
}  // namespace xuanhao
