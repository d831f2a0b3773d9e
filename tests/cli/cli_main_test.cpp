/*
 * Drives the command-line program end to end. Most tests call the Cli helper, which gives back the
 * exit status and what went to stdout and stderr; one test calls CliMain directly with streams of
 * its own. Status 0 is a run with results, 1 a run that stops on a message or a failed read or
 * write, and 2 a usage error of one line with a hint. Many tests build one base argument list,
 * append options through a small lambda, and compare two command lines that should mean the same
 * rather than fixed text, with the timing line matched by pattern or cut off.
 */
#include "cli/cli_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <streambuf>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "filter/text_window.h"
#include "tests/wheel/plain_wheel_check.h"
#include "wheel/combinations.h"
#include "wheel_library/design_library.h"
#include "tests/cli/cli_run.h"
#include "tests/support/fake_window.h"

namespace xuanhao {
namespace {

using testing_support::Cli;
using testing_support::Printed;

// A run's arguments and more after them.
Printed Cli(std::vector<std::string> run, const std::vector<std::string>& more) {
    // more goes after run, so its options come later on the command line. The vector second
    // argument sets this overload apart from the helper's own Cli, whose second argument is text
    // fed to standard input.
    run.insert(run.end(), more.begin(), more.end());
    return Cli(std::move(run));
}

// A pattern, because the milliseconds differ from run to run; 共找到：2 组 is the two combinations that
// survive the texts at start.
const char* const kReportTwo = "耗  时：[0-9]+ 毫秒\n共找到：2 组\n";

// Each set of arguments is a usage error (exit 2) whose message holds its text.
template <std::size_t N>
void ExpectUsageErrors(const std::pair<std::vector<std::string>, const char*> (&usage)[N]) {
    // Each message need only appear somewhere in stderr, unlike UsageErrorsAreOneLineWithAHint,
    // which compares the whole line.
    for (const auto& [given, says] : usage) {
        SCOPED_TRACE(says);
        const Printed refused = Cli(given);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find(says), std::string::npos) << refused.err;
    }
}

TEST(CliMain, PrintsWhatTheWindowWouldShow) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;  // regular expressions for the whole of stdout and stderr
        std::string err;
    };
    // The two survivors at start: seven numbers each in ascending order, the same first six,
    // ending in 88 or 90.
    const std::string kRows = "11,12,14,22,24,26,88\n11,12,14,22,24,26,90\n";
    // With --rows or a --format, the rows alone go to stdout and the report or message to stderr;
    // without them, stdout holds the report or message and stderr stays empty. The csv output
    // opens with a byte order mark and a header of 序号 and one 号码 column per member, and numbers
    // its rows from 1.
    const Case cases[] = {
        {"texts at start", {}, 0, kReportTwo, ""},
        {"rows alone on stdout, the report on stderr", {"--rows"}, 0, kRows, kReportTwo},
        {"csv rows",
         {"--format", "csv"},
         0,
         "\xEF\xBB\xBF序号,号码1,号码2,号码3,号码4,号码5,号码6,号码7\n"
         "1,11,12,14,22,24,26,88\n2,11,12,14,22,24,26,90\n",
         kReportTwo},
        {"a message with rows asked for goes to stderr",
         {"--rows", "--target", "1000"},
         1,
         "",
         "没有符合分解数要求的结果!\n"},
        {"full-width digits convert", {"--target", "３３", "--odd", "１"}, 0, kReportTwo, ""},
        {"group size above the candidates", {"--candidates", "1,2,3"}, 1, "组选数 超出范围!\n", ""},
        {"empty candidate list", {"--candidates", ""}, 1, "组选数 超出范围!\n", ""},
        {"letters count as 0", {"--odd", "abc", "--even", "abc"}, 1, "组选数 超出范围!\n", ""},
        {"no odd/even match", {"--odd", "8", "--even", "-1"}, 1, "没有符合奇偶比要求的结果!\n", ""},
        {"no sum match", {"--upper", "151"}, 1, "没有符合结果之和要求的结果!\n", ""},
        {"no pair match", {"--target", "1000"}, 1, "没有符合分解数要求的结果!\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed printed = Cli(c.args);
        EXPECT_EQ(printed.status, c.status);
        // regex_match must cover the whole text, so a stray extra line anywhere fails the case.
        EXPECT_TRUE(std::regex_match(printed.out, std::regex(c.out))) << printed.out;
        EXPECT_TRUE(std::regex_match(printed.err, std::regex(c.err))) << printed.err;
    }
}

// Every text option takes its text verbatim, in both forms: empty, led by a
// dash, or looking like another option, as an edit box would hold it.
TEST(CliMain, EveryOptionTakesItsTextVerbatim) {
    // With the even count typed as given, the group size is 1 + TEXT's value:
    // the candidates at start hold 15, so "-1" and "" still report or end with a message.
    const std::vector<std::string> options = {"--candidates", "--odd",   "--even",
                                              "--lower",      "--upper", "--target"};
    for (const std::string& text : {std::string(""), std::string("-5"), std::string("--rows"),
                                    std::string("-"), std::string("=3")}) {
        for (const std::string& option : options) {
            SCOPED_TRACE(option + " '" + text + "'");
            const Printed separate = Cli({option, text});
            const Printed joined = Cli({option + "=" + text});
            // A value led by a dash, or spelled like --rows, is still that option's value, so no
            // text here is a usage error, and the separate and joined spellings must end alike.
            EXPECT_NE(separate.status, 2) << separate.err;
            EXPECT_EQ(separate.status, joined.status);
            // The timing is cut out with its number, since two runs seldom take the same
            // milliseconds.
            EXPECT_EQ(std::regex_replace(separate.out, std::regex("[0-9]+ 毫秒"), ""),
                      std::regex_replace(joined.out, std::regex("[0-9]+ 毫秒"), ""));
            // An empty text counts as 0, as in the window.
            if (text.empty()) {
                const Printed zero = Cli({option, "0"});
                EXPECT_EQ(separate.status, zero.status);
            }
        }
    }
    // The last option with an empty text, nothing after it.
    EXPECT_EQ(Cli({"--target="}).out, "没有符合分解数要求的结果!\n");
    // Odd -1 and even 8 make a group of 7, and no row can hold -1 odd numbers, so the run stops at
    // the odd/even stage.
    EXPECT_EQ(Cli({"--odd", "-1", "--even", "8"}).out, "没有符合奇偶比要求的结果!\n");
}

TEST(CliMain, UsageErrorsAreOneLineWithAHint) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    // The cases cover values read with @ from a file or @- from standard input, flags that take no
    // value, and options that need another beside them. Under --cover-all, --match must lie
    // between the --cover guarantee, 3 here, and the group size, 7 with the texts at start, so 2
    // and 8 are both refused.
    const Case cases[] = {
        {"unknown option", {"--colour", "red"}, "没有选项 '--colour'"},
        {"stray argument", {"red"}, "多余的参数 'red'"},
        {"missing value", {"--odd"}, "--odd 缺少值"},
        {"unknown format", {"--format", "xml"}, "--format 只能是 plain、csv、slip 或 json，而不是 'xml'"},
        {"json beside rows", {"--format", "json", "--rows"}, "--format json 写报告的各项数字，不写结果的行：不能与 --rows 一起用"},
        {"a flag with a value", {"--rows=yes"}, "--rows 不带值"},
        {"missing file",
         {"--candidates", "@/nonexistent/list.txt"},
         "无法读取 /nonexistent/list.txt：没有这个文件或文件夹"},
        {"a folder", {"--target", "@/tmp"}, "无法读取 /tmp：这是一个文件夹"},
        {"an empty file name", {"--target", "@"}, "无法读取：文件名是空的"},
        {"a word among the numbers", {"--include", "1 2 a"},
         "胆码：“1 2 a” 不是以逗号或空格分隔的整数（“a” 不是整数）"},
        {"an effort without a wheel", {"--effort", "3"}, "--effort 只能与 --cover 一起用"},
        {"an effort out of range", {"--cover", "3", "--effort", "10"}, "--effort 须为 1 到 9 的整数，而不是 '10'"},
        {"standard input twice", {"--candidates", "@-", "--history", "-"},
         "--candidates 与 --history 都要读标准输入，只能有一个"},
        {"standard input for two texts", {"--odd", "@-", "--target=@-"}, "--odd 与 --target 都要读标准输入，只能有一个"},
        {"verbose alone", {"--verbose"}, "--verbose 只能与 --history 一起用"},
        {"a match without a wheel", {"--match", "3"}, "--match 只能与 --cover 一起用"},
        {"a match over the survivors", {"--cover", "3", "--match", "4"}, "--match 只能与 --cover-all 一起用"},
        {"a match below the guarantee", {"--cover", "3", "--cover-all", "--match", "2"},
         "--match 须为保号数 3 到组选数 7 的整数，而不是 '2'"},
        {"a match above the group", {"--cover", "3", "--cover-all", "--match", "8"},
         "--match 须为保号数 3 到组选数 7 的整数，而不是 '8'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed printed = Cli(c.args);
        EXPECT_EQ(printed.status, 2);
        EXPECT_EQ(printed.out, "");
        // Every usage error has exactly this shape: the program's name, the message, the hint in
        // full-width parentheses, and one newline.
        EXPECT_EQ(printed.err, "xuanhao-cli: " + std::string(c.says) + "（用 xuanhao-cli --help 查看用法）\n");
    }
    // --help writes to stdout with status 0; it must list --rows and carry an exit-status section.
    const Printed help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--rows"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
}

TEST(CliMain, TheHelpGivesTheWindowsTextsAtStart) {
    const std::string help = Cli({"--help"}).out;
    const auto texts = StartTexts();
    for (const auto& [option, control] : {std::pair{"--candidates", "编辑框1"},
                                          {"--odd", "奇数编辑框"},
                                          {"--even", "偶数编辑框"},
                                          {"--lower", "前数文本框"},
                                          {"--upper", "后数文本框"},
                                          {"--target", "分解数编辑框"}}) {
        SCOPED_TRACE(option);
        // Each option's help line starts with two spaces and the option followed by a space, so an
        // option whose name only begins the same is not matched.
        const std::size_t at = help.find(std::string("  ") + option + " ");
        ASSERT_NE(at, std::string::npos);
        const std::size_t defaultAt = help.find("(default: ", at);
        const std::size_t close = help.find(')', defaultAt);
        // 10 is the length of "(default: ", so the text compared runs from after it up to the
        // closing parenthesis. It must equal the window's start text for the matching control.
        EXPECT_EQ(help.substr(defaultAt + 10, close - defaultAt - 10), texts.at(control));
    }
}

TEST(CliMain, ReadsTextsFromFilesAndStdin) {
    const std::string path = ::testing::TempDir() + "candidates.txt";
    // The temporary ofstream is destroyed at the end of the statement, which closes and flushes
    // the file before Cli reads it; each later write to path relies on the same.
    std::ofstream(path) << "11,24,34,1,3,5,67,88,90,12,22,14,26,27,99\n";
    // This list yields the same two survivors as the texts at start, so @path must read it whole
    // as the candidate text.
    EXPECT_TRUE(std::regex_match(Cli({"--candidates", "@" + path}).out, std::regex(kReportTwo)));
    // The second argument is fed to standard input, which @- reads; the trailing newline does not
    // spoil the value.
    EXPECT_TRUE(std::regex_match(Cli({"--target", "@-"}, "33\n").out, std::regex(kReportTwo)));
    // Editors elsewhere start a file with a byte order mark; it is no part of the text.
    std::ofstream(path, std::ios::trunc) << "\xEF\xBB\xBF"
                                            "11,24,34,1,3,5,67,88,90,12,22,14,26,27,99\r\n";
    // The byte order mark and the \r\n ending are both dropped, and the joined --candidates=@path
    // spelling reads the same file.
    EXPECT_TRUE(std::regex_match(Cli({"--candidates=@" + path}).out, std::regex(kReportTwo)));
    EXPECT_TRUE(std::regex_match(Cli({"--target", "@-"},
                                     "\xEF\xBB\xBF"
                                     "33")
                                     .out,
                                 std::regex(kReportTwo)));
    // A file saved in the Chinese code page is read as a history is, and one
    // in neither encoding is refused naming it.
    std::ofstream(path, std::ios::trunc) << "\xA3\xB3\xA3\xB3";  // ３３ in GBK
    const Printed gbk = Cli({"--target", "@" + path, "--rows"});
    EXPECT_EQ(gbk.status, 0);
    // The GBK file must read the same as the typed full-width digits.
    EXPECT_EQ(gbk.out, Cli({"--target", "３３", "--rows"}).out);
    std::ofstream(path, std::ios::trunc) << "33\xFF";
    const Printed neither = Cli({"--target", "@" + path});
    // A file in neither encoding is a usage error that names its path.
    EXPECT_EQ(neither.status, 2);
    EXPECT_NE(neither.err.find("无法读取 " + path + "：既不是 UTF-8 也不是 GBK 编码的文字"), std::string::npos)
        << neither.err;
    std::remove(path.c_str());
}

TEST(CliMain, CsvRowsParseAsCsv) {
    const std::string list = testing_support::NumbersUpTo(20);
    const Printed printed = Cli({"--candidates", list, "--odd", "2", "--even", "2", "--lower", "0",
                                 "--upper", "100", "--target", "21", "--format=csv"});
    ASSERT_EQ(printed.status, 0);
    std::istringstream lines(printed.out);
    std::string line;
    // The header is read apart so it is never parsed as numbers; its four number columns follow
    // from odd 2 plus even 2.
    std::getline(lines, line);
    EXPECT_EQ(line, "\xEF\xBB\xBF序号,号码1,号码2,号码3,号码4");
    std::uint64_t number = 0;
    while (std::getline(lines, line)) {
        SCOPED_TRACE(line);
        std::vector<long> fields;
        std::istringstream cells(line);
        // stol throws on a cell that is not a number, which fails the test.
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(std::stol(cell));
        ASSERT_EQ(fields.size(), 5U);
        // Each row's first field is its 1-based index, counted here as the rows go by.
        EXPECT_EQ(fields[0], static_cast<long>(++number));
        EXPECT_TRUE(std::is_sorted(fields.begin() + 1, fields.end()));
    }
    // The count of rows read must be the 共找到 count the report gives on stderr.
    EXPECT_NE(printed.err.find("共找到：" + std::to_string(number) + " 组"), std::string::npos);
}

TEST(CliMain, StreamsEveryRowBeyondTheKeptOnes) {
    const std::string list = testing_support::NumbersUpTo(30);
    const Printed printed = Cli({"--candidates", list, "--odd", "2", "--even", "2", "--lower", "0",
                                 "--upper", "1000", "--target", "31", "--rows"});
    ASSERT_EQ(printed.status, 0);
    const std::string report = printed.err;
    // The full-width colon takes three bytes in UTF-8, hence + 3; stoull reads the digits and
    // stops at the space before 组.
    const std::uint64_t reported = std::stoull(report.substr(report.rfind("：") + 3));
    std::istringstream lines(printed.out);
    std::string line;
    std::uint64_t rows = 0;
    while (std::getline(lines, line)) ++rows;
    EXPECT_EQ(rows, reported);
    // More than 1000 rows reach stdout, so the rows are streamed out in full, well past any kept
    // set.
    EXPECT_GT(rows, 1000U);
}

TEST(CliMain, FurtherConditionsNarrowTheSurvivors) {
    const std::vector<std::string> run = {"--candidates", "1,2,3,4,5,6,7,8,9,10,11,12",
                                          "--odd",        "3",
                                          "--even",       "3",
                                          "--lower",      "20",
                                          "--upper",      "50",
                                          "--target",     "13"};
    const auto with = [&run](std::vector<std::string> more) { return Cli(run, std::move(more)); };
    const Printed all = with({"--rows"});
    // --exclude 4 drops rows holding 4, --span=6:9 keeps rows whose largest minus smallest is 6 to
    // 9, and --group 1,2,3:1: asks for at least one of 1, 2 and 3. The loop below applies the same
    // rules to the unnarrowed rows.
    const Printed narrowed =
        with({"--exclude", "4", "--span=6:9", "--group", "1,2,3:1:", "--rows"});
    ASSERT_EQ(narrowed.status, 0) << narrowed.err;
    // Every row printed passes the conditions, and they are the rows of the run that do.
    std::istringstream allRows(all.out);
    std::string expected;
    for (std::string line; std::getline(allRows, line);) {
        std::vector<int> members;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) members.push_back(std::stoi(cell));
        const bool four = std::find(members.begin(), members.end(), 4) != members.end();
        // Rows print in ascending order, so last minus first is the span: 1,3,5,7,8,10 has span 9
        // and passes.
        const int span = members.back() - members.front();
        const auto low =
            std::count_if(members.begin(), members.end(), [](int v) { return v <= 3; });
        if (!four && span >= 6 && span <= 9 && low >= 1) expected += line + "\n";
    }
    EXPECT_EQ(narrowed.out, expected);
    const std::size_t rows =
        static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n'));
    ASSERT_GT(rows, 0U);
    // 364 rows survive the four stages. The 更多条件 line gives how many of them pass the extra
    // conditions, which must equal the rows counted here.
    EXPECT_TRUE(std::regex_match(
        narrowed.err, std::regex(std::string("耗  时：[0-9]+ 毫秒\n共找到：364 组\n更多条件：") +
                                 std::to_string(rows) + " 组\n")))
        << narrowed.err;

    // --funnel prints each stage's running count on stdout. 924 is C(12,6), every six of twelve;
    // 400 is C(6,3)², three of the six odd and three of the six even. The last line's \1 must
    // repeat the 更多条件 count captured earlier in the report.
    const Printed funnel = with({"--exclude", "4", "--funnel"});
    EXPECT_TRUE(std::regex_match(
        funnel.out, std::regex("耗  时：[0-9]+ 毫秒\n共找到：364 组\n更多条件：([0-9]+) 组\n"
                               "全部组合：924 组\n奇偶比：400 组\n和值：382 组\n"
                               "分解数：364 组\n更多条件：\\1 组\n")))
        << funnel.out;
}

// 容错 and 必须 on the command line, and the conditions on the last draw.
TEST(CliMain, ToleranceMustAndTheLastDraw) {
    const std::vector<std::string> run = {"--candidates", "1,2,3,4,5,6,7,8,9,10,11,12", "--odd", "3", "--even", "3",
                                          "--lower", "20", "--upper", "50", "--target", "13"};
    // Returns just the 更多条件 line, newline included, or an empty string when none prints, so two
    // runs compare by that line alone.
    const auto count = [&run](std::vector<std::string> more) {
        std::vector<std::string> args = run;
        args.insert(args.end(), more.begin(), more.end());
        const Printed printed = Cli(args);
        EXPECT_EQ(printed.status, 0) << printed.err;
        const std::size_t at = printed.out.find("更多条件：");
        return at == std::string::npos ? std::string() : printed.out.substr(at, printed.out.find('\n', at) + 1 - at);
    };
    // No row has a span of 100: forgiven once, every survivor passes.
    EXPECT_EQ(count({"--span", "100"}), "更多条件：0 组\n");
    // With 容错 1 a row may fail one condition, so the impossible span is forgiven for all 364 rows,
    // and the line names the tolerance used.
    EXPECT_EQ(count({"--span", "100", "--tolerance", "1"}), "更多条件：364 组（容错 1）\n");
    // --must span makes the span a condition that cannot be forgiven, so nothing passes again.
    EXPECT_EQ(count({"--span", "100", "--tolerance", "1", "--must", "span"}), "更多条件：0 组（容错 1）\n");
    EXPECT_EQ(count({"--group", "1,2:3:", "--group", "3,4:3:", "--tolerance", "1"}),
              count({"--group", "1,2:3:", "--group", "3,4:3:", "--tolerance", "1", "--must", "include"}))
        << "a must of a condition not given changes nothing";
    // Each group asks for at least 3 of its two numbers, which no row can meet. One failure alone
    // could be forgiven, but marking the groups as must leaves no row.
    EXPECT_EQ(count({"--group", "1,2:3:", "--group", "3,4:3:", "--tolerance", "1", "--must", "group"}),
              "更多条件：0 组（容错 1）\n")
        << "--must group marks every group";
    // The last draw typed, or the history's latest.
    const std::string history = testing::TempDir() + "cli_last_draw.txt";
    std::ofstream(history) << "2024001 7 8 9 10 11 12\n2024002 1 2 3 10 11 12\n";
    // --repeat 0 against a typed last draw of 1, 2 and 3 keeps the rows sharing none of them, the
    // same rows that excluding the three keeps.
    const std::string none = count({"--repeat", "0", "--last-draw", "1,2,3"});
    EXPECT_EQ(none, count({"--exclude", "1,2,3"}));
    // That count is above zero, so the equality above is not two empty results.
    EXPECT_NE(none, "更多条件：0 组\n");
    // Without --last-draw, the history's latest draw by 期号, 2024002 (1, 2, 3, 10, 11, 12), serves
    // as the last draw.
    EXPECT_EQ(count({"--repeat", "2", "--history", history}), count({"--group", "1,2,3,10,11,12:2"}));
    // A ratio's patterns are its whole text; its split has an option of its own, in any order.
    EXPECT_EQ(count({"--big-small", "3:3,4:2", "--big-from", "7"}), count({"--big-from", "7", "--big-small", "3:3,4:2"}));
    // With --big-from 7 the big numbers are 7 to 12, so big:small of 3:3 or 4:2 means 3 or 4 big
    // members: the group 7 to 12 with 3 to 4 members.
    EXPECT_EQ(count({"--big-small", "3:3,4:2", "--big-from", "7"}), count({"--group", "7,8,9,10,11,12:3:4"}));
    // A negative tolerance and an unknown --must kind are both usage errors.
    EXPECT_EQ(Cli({"--tolerance", "-1"}).status, 2);
    EXPECT_EQ(Cli({"--must", "nothing"}).status, 2);
    std::remove(history.c_str());
}

// With a game, zones and halves are cut from its numbers, whatever the
// largest candidate; without one, from 1 to the largest candidate.
TEST(CliMain, ZonesAreTheGamesNumbersWhereAGameIsChosen) {
    // Returns just the 更多条件 line for the given candidates and extra options, with the other texts
    // fixed.
    const auto count = [](const std::string& candidates, std::vector<std::string> more) {
        std::vector<std::string> args = {"--candidates", candidates, "--odd",   "3",  "--even", "3",
                                         "--lower",      "0",        "--upper", "300", "--target", "29"};
        args.insert(args.end(), more.begin(), more.end());
        const Printed printed = Cli(args);
        EXPECT_EQ(printed.status, 0) << printed.err;
        const std::size_t at = printed.out.find("更多条件：");
        return at == std::string::npos ? std::string() : printed.out.substr(at, printed.out.find('\n', at) + 1 - at);
    };
    // upTo31 ends at 31, and with33 adds 33, which each comparison then excludes. The passing rows
    // can differ only through how the zones are cut.
    const std::string upTo31 = "02,05,09,12,15,16,22,24,27,31", with33 = upTo31 + ",33";
    const std::vector<std::vector<std::string>> conditions = {
        {"--zones", "2:2:2"}, {"--empty-zones", "1"}, {"--big-small", "3:3"}};
    for (const std::vector<std::string>& condition : conditions) {
        SCOPED_TRACE(condition[0]);
        std::vector<std::string> game = condition;
        for (const char* option : {"--game", "双色球", "--second", "1"}) game.emplace_back(option);
        std::vector<std::string> excluded = game;
        excluded.insert(excluded.end(), {"--exclude", "33"});
        // Under 双色球 the zones come from the game's numbers, so the two agree.
        EXPECT_EQ(count(upTo31, game), count(with33, excluded));
        // Elements 2 to 5 are --game 双色球 --second 1; removing them leaves the condition and
        // --exclude 33.
        excluded.erase(excluded.begin() + 2, excluded.begin() + 6);  // without the game: 1 to 31 against 1 to 33
        // Without a game the zones run from 1 to 31 in one run and from 1 to 33 in the other, so
        // the counts differ.
        EXPECT_NE(count(upTo31, condition), count(with33, excluded));
    }
}

TEST(CliMain, CoverPrintsItsSizeAndWithRowsItsLines) {
    const std::string list = testing_support::NumbersUpTo(14);
    const std::vector<std::string> run = {"--candidates", list, "--odd",   "2",   "--even",   "2",
                                          "--lower",      "0",  "--upper", "100", "--target", "15"};
    const auto with = [&run](std::vector<std::string> more) { return Cli(run, std::move(more)); };
    // Full-width ３ is taken as 3.
    const Printed cover = with({"--cover", "３", "--rows"});  // full-width digits count
    ASSERT_EQ(cover.status, 0) << cover.err;
    std::smatch counts;
    // The report gives the wheel's line count, captured as group 1, and a lower bound, captured as
    // group 2.
    ASSERT_TRUE(std::regex_match(
        cover.err, counts,
        std::regex(
            "耗  时：[0-9]+ 毫秒\n共找到：[0-9]+ 组\n覆盖：([0-9]+) 注\n下界：([0-9]+) 注\n"
            "覆盖耗时：[0-9]+ 毫秒\n")))
        << cover.err;
    const std::size_t lines = std::stoul(counts[1]);
    // The bound must not exceed the lines found, and stdout must hold exactly that many lines.
    EXPECT_LE(std::stoul(counts[2]), lines);
    EXPECT_EQ(static_cast<std::size_t>(std::count(cover.out.begin(), cover.out.end(), '\n')),
              lines);
    // Every survivor shares three members with a line.
    const auto rowsOf = [](const std::string& text) {
        std::vector<std::vector<int>> rows;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            rows.emplace_back();
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');)
                rows.back().push_back(std::stoi(cell));
        }
        return rows;
    };
    for (const auto& survivor : rowsOf(with({"--rows"}).out)) {
        const bool held = std::ranges::any_of(rowsOf(cover.out), [&](const std::vector<int>& line) {
            std::vector<int> shared;
            // set_intersection needs both ranges in ascending order, as rows and lines are
            // printed; three shared members means the line covers that survivor at guarantee 3.
            std::ranges::set_intersection(survivor, line, std::back_inserter(shared));
            return shared.size() >= 3;
        });
        EXPECT_TRUE(held);
    }
    // With the conditions, the cover is of the survivors that pass them: with
    // the guarantee of every member, one line for each.
    const Printed narrowed = with({"--exclude", "1,2,3"});
    // passing is the text after 更多条件：, such as "N 组", cut at its first space to leave N.
    const std::string passing =
        narrowed.out.substr(narrowed.out.find("更多条件：") + std::string("更多条件：").size());
    // Cover 4 is the group size, so each passing survivor needs a line of its own, and the line
    // count equals the passing count.
    const Printed whole = with({"--exclude", "1,2,3", "--cover", "4"});
    EXPECT_NE(whole.out.find("覆盖：" + passing.substr(0, passing.find(' ')) + " 注"),
              std::string::npos)
        << whole.out;

    // Values below 1, above the group size 4, not numbers, empty, negative or fractional are all
    // usage errors.
    for (const char* bad : {"0", "5", "x", "", "-1", "3.5"}) {
        SCOPED_TRACE(bad);
        const Printed printed = with({"--cover", bad});
        EXPECT_EQ(printed.status, 2);
        EXPECT_EQ(printed.out, "");
        // rfind from position 0 can only match at the start, so this checks that stderr begins
        // with the message.
        EXPECT_EQ(printed.err.rfind("xuanhao-cli: --cover 须为 1 到组选数 4 的整数", 0), 0U) << printed.err;
    }
    // A group size the run refuses: the run's message, not a usage error.
    const Printed refused = Cli({"--odd", "abc", "--even", "abc", "--cover", "3"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "组选数 超出范围!\n");
}

TEST(CliMain, AWheelOverEveryCombinationKeepsAnyMatchAndRunsWhenTheFiltersKeepNothing) {
    // 12 numbers in lines of 5, 中 3 保 2; the sum range keeps nothing.
    const std::vector<std::string> run = {"--candidates", testing_support::NumbersUpTo(12), "--odd", "3",
                                          "--even", "2", "--lower", "0", "--upper", "1", "--target", "3",
                                          "--cover", "2", "--cover-all", "--match", "3"};
    const auto with = [&run](std::vector<std::string> more) { return Cli(run, std::move(more)); };
    const Printed wheel = with({"--rows"});
    ASSERT_EQ(wheel.status, 0) << wheel.err;
    // The empty sum stage's message comes first, and the 覆盖 report after it shows the wheel was
    // still built.
    EXPECT_EQ(wheel.err.rfind("没有符合结果之和要求的结果!\n覆盖：", 0), 0U) << wheel.err;
    std::vector<std::vector<int>> lines;
    std::istringstream in(wheel.out);
    for (std::string line; std::getline(in, line);) {
        lines.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) lines.back().push_back(std::stoi(cell));
        // Each line holds 5 numbers, odd 3 plus even 2.
        ASSERT_EQ(lines.back().size(), 5U) << line;
    }
    // Every three of 1 to 12, C(12,3) = 220 draws, must share at least 2 numbers with some line.
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c)
                EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::vector<int>& l) {
                    return std::ranges::count(l, a) + std::ranges::count(l, b) + std::ranges::count(l, c) >= 2;
                })) << a << " " << b << " " << c;

    // Those lines less the first, checked: the draws of 3 they miss, 3 numbers a row.
    const std::string path = ::testing::TempDir() + "match_lines.txt";
    // The file holds every line but the first, taken from just after the first newline.
    std::ofstream(path) << wheel.out.substr(wheel.out.find('\n') + 1);
    const Printed checked = with({"--check", path, "--rows"});
    ASSERT_EQ(checked.status, 0) << checked.err;
    std::smatch counts;
    // The check reports the lines read, how many of the 220 draws they cover, and how many they
    // miss.
    ASSERT_TRUE(std::regex_search(checked.err, counts,
                                  std::regex("检查：([0-9]+) 注，覆盖 ([0-9]+) / 220 组，漏 ([0-9]+) 组")))
        << checked.err;
    // One line fewer than the wheel printed.
    EXPECT_EQ(std::stoul(counts[1]), lines.size() - 1);
    const auto missed = static_cast<std::size_t>(std::ranges::count(checked.out, '\n'));
    EXPECT_EQ(missed, std::stoul(counts[3]));
    ASSERT_GT(missed, 0U) << "a line fewer misses some draw";
    std::istringstream rows(checked.out);
    for (std::string row; std::getline(rows, row);)
        EXPECT_EQ(std::ranges::count(row, ','), 2) << row;
    std::remove(path.c_str());
}

TEST(CliMain, AWheelMadeAheadOfTimeSaysWhereItCameFrom) {
    const std::vector<Design>& designs = ShippedDesigns();
    ASSERT_FALSE(designs.empty());
    const Design& d = designs.front();
    // The candidates come from NumbersUpTo(d.v), and d.k splits into odd d.k / 2 and even d.k -
    // d.k / 2, so the group size is d.k. d.t goes to --cover and d.p to --match.
    const Printed wheel =
        Cli({"--candidates", testing_support::NumbersUpTo(static_cast<int>(d.v)), "--odd", std::to_string(d.k / 2),
             "--even", std::to_string(d.k - d.k / 2), "--lower", "0", "--upper", "1000", "--target", "3",
             "--cover", std::to_string(d.t), "--cover-all", "--match", std::to_string(d.p)});
    ASSERT_EQ(wheel.status, 0) << wheel.err;
    // The wheel's line count must equal the design's LineCount, and the 覆盖来源 line right after the
    // timing names where it came from.
    EXPECT_NE(wheel.out.find("覆盖：" + std::to_string(d.LineCount()) + " 注\n"), std::string::npos) << wheel.out;
    EXPECT_NE(wheel.out.find("毫秒\n覆盖来源：旋转矩阵库\n"), std::string::npos) << wheel.out;
    // More effort than it was made with: searched again, from it.
    const Printed searched =
        Cli({"--candidates", testing_support::NumbersUpTo(static_cast<int>(d.v)), "--odd", std::to_string(d.k / 2),
             "--even", std::to_string(d.k - d.k / 2), "--lower", "0", "--upper", "1000", "--target", "3",
             "--cover", std::to_string(d.t), "--cover-all", "--match", std::to_string(d.p), "--effort",
             std::to_string(d.effort + 1)});
    ASSERT_EQ(searched.status, 0) << searched.err;
    // With more effort than the design's own, the lines are searched again and no source line is
    // printed.
    EXPECT_EQ(searched.out.find("覆盖来源"), std::string::npos) << searched.out;
}

// A player's lines checked against the survivors: at the group size a row is
// covered only by itself, so the rows missed are every survivor but the lines.
TEST(CliMain, CheckSaysWhatAPlayersLinesMissAndListsIt) {
    const std::vector<std::string> run = {"--candidates", testing_support::NumbersUpTo(14), "--odd", "2",
                                          "--even", "2", "--lower", "0", "--upper", "100", "--target", "15"};
    const auto with = [&run](std::vector<std::string> more) { return Cli(run, std::move(more)); };
    const Printed all = with({"--rows"});
    ASSERT_EQ(all.status, 0) << all.err;
    std::vector<std::string> survivors;
    std::istringstream rows(all.out);
    for (std::string row; std::getline(rows, row);) survivors.push_back(row);
    ASSERT_GT(survivors.size(), 3U);
    const std::string path = testing::TempDir() + "player_lines.txt";
    // Survivors 0 and 2 become the player's lines.
    std::ofstream(path) << survivors[0] << "\n" << survivors[2] << "\n";

    const Printed checked = with({"--cover", "4", "--check", path, "--rows"});
    ASSERT_EQ(checked.status, 0) << checked.err;
    const std::size_t missed = survivors.size() - 2;
    EXPECT_NE(checked.err.find("检查：2 注，覆盖 2 / " + std::to_string(survivors.size()) + " 组，漏 " +
                               std::to_string(missed) + " 组\n"),
              std::string::npos)
        << checked.err;
    std::string expected;
    // The missed rows print in the run's own order, leaving out rows 0 and 2.
    for (std::size_t r = 0; r < survivors.size(); ++r)
        if (r != 0 && r != 2) expected += survivors[r] + "\n";
    EXPECT_EQ(checked.out, expected);

    // Opening for output alone still truncates the file. The second line holds a letter among its
    // numbers.
    std::ofstream(path) << survivors[0] << "\n1,2,x,4\n";
    const Printed malformed = with({"--cover", "4", "--check", path});
    EXPECT_EQ(malformed.status, 1);
    EXPECT_NE(malformed.err.find("xuanhao-cli: " + path + " 第 2 行"), std::string::npos) << malformed.err;
    std::remove(path.c_str());
}

// Repeated options and conditions that restrict nothing, as --help describes them.
TEST(CliMain, RepeatedOptionsAddUpOrKeepTheLast) {
    const std::vector<std::string> run = {"--candidates", testing_support::NumbersUpTo(14), "--odd", "2",
                                          "--even", "2", "--lower", "0", "--upper", "100", "--target", "15"};
    const auto with = [&run](std::vector<std::string> more) {
        std::vector<std::string> args = run;
        args.insert(args.end(), more.begin(), more.end());
        return Cli(args).out;
    };
    // Cuts off the first line, the timing, by starting at the first newline.
    const auto withoutTime = [](std::string text) { return text.substr(text.find('\n')); };
    // Repeated --include and --exclude add their numbers together, here 1,2 and 3,4,5.
    EXPECT_EQ(withoutTime(with({"--include", "1", "--include", "2", "--exclude", "3", "--exclude", "4,5"})),
              withoutTime(with({"--include", "1,2", "--exclude", "3,4,5"})));
    // The later --target wins, so 99 then 15 is the run's own 15.
    EXPECT_EQ(withoutTime(with({"--target", "99", "--target", "15"})), withoutTime(with({})));
    // Written but restricting nothing: as if not given, both ways.
    const std::string plain = withoutTime(with({}));
    EXPECT_EQ(withoutTime(with({"--span", ":"})), plain);
    EXPECT_EQ(withoutTime(with({"--group", "1,2,3::"})), plain);
    EXPECT_EQ(plain.find("更多条件"), std::string::npos);
    // A single number for --span is taken as a range, so it restricts, and the 更多条件 line appears.
    EXPECT_NE(withoutTime(with({"--span", "5"})).find("更多条件："), std::string::npos) << "one number is a range";
}

// A destination that fails as a full disk does.
class FullDisk : public std::streambuf {
  protected:
    // Every way of writing through this buffer fails and leaves errno at ENOSPC: overflow returns
    // eof for one character, xsputn writes none of a block, and sync fails. An ostream on it
    // therefore sets its error state at the first write.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
    int sync() override {
        errno = ENOSPC;
        return -1;
    }
};

TEST(CliMain, AFailedWriteIsAFailureThatSaysWhy) {
    const std::string lines = testing::TempDir() + "full_disk_lines.txt";
    std::ofstream(lines) << "11,24,34,1,3,5,67\n";  // misses every survivor of the texts at start
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {"the report", {}, "写不出报告：磁盘已满"},
        {"the rows", {"--rows"}, "写不出结果：磁盘已满"},
        {"the help", {"--help"}, "写不出帮助：磁盘已满"},
        {"the rows a check misses", {"--cover", "3", "--check", lines, "--rows"}, "写不出结果：磁盘已满"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        // CliMain expects the program's name first in argv; the pointers stay valid as long as
        // args does.
        args.insert(args.begin(), "xuanhao-cli");
        std::vector<const char*> argv;
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        std::istringstream in;
        FullDisk full;
        // Only stdout fails; stderr is a string stream, so the failure message can be read back.
        std::ostream out(&full);
        std::ostringstream err;
        // Each failed write ends with status 1, and stderr names what could not be written.
        EXPECT_EQ(CliMain(static_cast<int>(argv.size()), argv.data(), in, out, err), 1);
        EXPECT_NE(err.str().find(std::string("xuanhao-cli: ") + c.says + "\n"), std::string::npos) << err.str();
    }
    std::remove(lines.c_str());
}

TEST(CliMain, ABadConditionIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The full-width forms are the half-width ones, and a pasted byte order mark is ignored.
    // Prime-composite 80 reads as 80:80, 160 numbers against lines of 7, so no row fits; a
    // tolerance does not rescue zones 2:6, 8 numbers against 7. --repeat with no last draw, typed
    // or from a history, is refused.
    const Case cases[] = {
        {{"--include", "1,x"}, "胆码"},
        {{"--exclude="}, nullptr},      // empty: off
        {{"--group", "1,2"}, nullptr},  // no range: any number of members
        {{"--group", ":1:2"}, "号码组1"},
        {{"--span", "9:2"}, "跨度"},
        {{"--run", "-"}, "连号"},
        {{"--ac", "１："}, nullptr},  // full-width forms are the half-width ones
        {{"--include",
          "\xEF\xBB\xBF"
          "7"},
         nullptr},  // a byte order mark pasted along
        {{"--group", "1:0:", "--group", "2:0:", "--group", "3:0:", "--group", "4:0:", "--group",
          "5:0:"},
         nullptr},  // as many groups as given
        {{"--big-small", "3:2:1"}, "大小比"},
        // The default texts make lines of 7: a ratio that counts other than 7 fits none.
        {{"--prime-composite", "80"}, "质合比：“80” 中的 80:80 共 160 个号码，每注是 7 个号码"},
        {{"--zones", "2:6", "--tolerance", "1"}, "区间比：“2:6” 中的 2:6 共 8 个号码"},
        {{"--road012", "3:2:2"}, nullptr},
        {{"--repeat", "1"}, "重号：没有上期号码"},
        {{"--last-draw", "1,a"}, "--last-draw"},
        {{"--span"}, "--span 缺少值"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Printed printed = Cli(c.args);
        // A null message marks arguments that must be accepted and run with status 0; every other
        // case must be a one-line usage error that starts with its message.
        if (c.says == nullptr) {
            EXPECT_EQ(printed.status, 0) << printed.err;
            continue;
        }
        EXPECT_EQ(printed.status, 2);
        EXPECT_EQ(printed.out, "");
        EXPECT_EQ(printed.err.rfind("xuanhao-cli: " + std::string(c.says), 0), 0U) << printed.err;
        EXPECT_EQ(std::count(printed.err.begin(), printed.err.end(), '\n'), 1);
    }
}

}  // namespace
}  // namespace xuanhao

namespace xuanhao {
namespace {

// The history's lines beside a plain model of the stages, the hits over the
// survivors and the numbers' misses, on random runs and draw files.
TEST(CliMain, HistoryLinesMatchAPlainModel) {
    std::mt19937 random(53);
    // Returns a uniform integer from low to high inclusive; the fixed seed 53 makes the trials the
    // same on every run.
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string path = ::testing::TempDir() + "history.txt";
    int reachedTheEnd = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        // Even is at least 1, so each group has a member; g = odd + even.
        const int last = draw(8, 14), odd = draw(0, 3), even = draw(1, 3), g = odd + even;
        const int lower = draw(0, 30), upper = lower + draw(2, 40), target = draw(3, 25);
        // Draws of the group size over 1..last + 3, newest first with 期号 now and then.
        std::vector<std::vector<int>> draws;
        std::string file = "期号 号码\n";
        const bool newestFirst = trial % 2 == 0;
        const int count = draw(5, 30);
        for (int d = 0; d < count; ++d) {
            std::vector<int> numbers;
            // Numbers come from 1 to last + 3, so some draws hold numbers beyond the candidates
            // and fail the 候选 stage.
            while (static_cast<int>(numbers.size()) < g) {
                const int n = draw(1, last + 3);
                if (std::ranges::find(numbers, n) == numbers.end()) numbers.push_back(n);
            }
            draws.push_back(numbers);
        }
        for (int d = 0; d < count; ++d) {
            // draws stays oldest-first. On even trials the file is written newest-first, but each
            // line's 期号, 2026100 + at, still grows with age, so the reader can restore the order.
            const int at = newestFirst ? count - 1 - d : d;
            file += std::to_string(2026100 + at);
            // Numbers below 10 get a leading zero.
            for (const int n : draws[static_cast<std::size_t>(at)]) file += (n < 10 ? " 0" : " ") + std::to_string(n);
            // Every third line carries a + 09 part, which must not count as a main number.
            file += d % 3 == 0 ? " + 09\n" : "\n";
        }
        std::ofstream(path, std::ios::trunc) << file;
        const std::vector<std::string> run = {"--candidates", testing_support::NumbersUpTo(last),
                                              "--odd", std::to_string(odd), "--even", std::to_string(even),
                                              "--lower", std::to_string(lower), "--upper", std::to_string(upper),
                                              "--target", std::to_string(target)};
        std::vector<std::string> args = run;
        for (const char* more : {"--history", path.c_str(), "--hits", "--stats"}) args.push_back(more);
        const Printed printed = Cli(args);

        // The plain model.
        std::string expected = "历史：" + std::to_string(count) + " 期\n";
        // stages[s][0] counts draws passing stages 0 to s together, and stages[s][1] those passing
        // stage s alone. The stages are: within the candidates, the odd count, the sum strictly
        // between lower and upper, and some pair adding up to target.
        std::uint64_t stages[4][2] = {};
        for (const auto& numbers : draws) {
            int oddCount = 0, sum = 0;
            bool among = true, pair = false;
            for (std::size_t a = 0; a < numbers.size(); ++a) {
                oddCount += numbers[a] % 2;
                sum += numbers[a];
                among = among && numbers[a] <= last;
                // Every two members are tried: with target 9, a draw holding 4 and 5 passes.
                for (std::size_t b = a + 1; b < numbers.size(); ++b) pair = pair || numbers[a] + numbers[b] == target;
            }
            const bool passes[4] = {among, oddCount == odd, sum > lower && sum < upper, pair};
            bool all = true;
            for (int s = 0; s < 4; ++s) {
                all = all && passes[s];
                stages[s][0] += all, stages[s][1] += passes[s];
            }
        }
        const char* names[4] = {"候选", "奇偶比", "和值", "分解数"};
        for (int s = 0; s < 4; ++s)
            expected += std::string("历史·") + names[s] + "：" + std::to_string(stages[s][0]) + " 期（单独 " +
                        std::to_string(stages[s][1]) + " 期）\n";
        // Hits over the survivors, which --rows lists.
        std::vector<std::vector<int>> survivors;

        {
            std::vector<std::string> rowsArgs = run;
            rowsArgs.push_back("--rows");
            std::istringstream rows(Cli(rowsArgs).out);
            for (std::string line; std::getline(rows, line);) {
                survivors.emplace_back();
                std::istringstream cells(line);
                for (std::string cell; std::getline(cells, cell, ',');) survivors.back().push_back(std::stoi(cell));
            }
        }
        // byMatch[j] counts draws whose best survivor shares exactly j members; with no survivors
        // every draw lands at 0.
        std::vector<int> byMatch(static_cast<std::size_t>(g) + 1, 0);
        for (const auto& numbers : draws) {
            int best = 0;
            for (const auto& survivor : survivors) {
                int shared = 0;
                for (const int n : numbers) shared += std::ranges::count(survivor, n) > 0 ? 1 : 0;
                best = std::max(best, shared);
            }
            ++byMatch[static_cast<std::size_t>(best)];
        }
        // Listed from g members down to 0.
        for (int j = g; j >= 0; --j)
            expected += "命中 " + std::to_string(j) + "：" + std::to_string(byMatch[static_cast<std::size_t>(j)]) + " 期\n";
        // Each number among the candidates and the draws: appearances and misses, oldest first.
        std::set<int> values;
        for (int v = 1; v <= last; ++v) values.insert(v);
        for (const auto& numbers : draws) values.insert(numbers.begin(), numbers.end());
        // since counts the draws after the number's latest appearance, oldest first, so it ends as
        // the current miss. A number held in draws 1 and 3 of 5 runs 0, 1, 0, 1, 2, giving current
        // 2 and longest 2.
        for (const int v : values) {
            int appeared = 0, since = 0, longest = 0;
            for (const auto& numbers : draws) {
                const bool held = std::ranges::find(numbers, v) != numbers.end();
                appeared += held;
                since = held ? 0 : since + 1;
                longest = std::max(longest, since);
            }
            expected += "号码 " + std::to_string(v) + "：出现 " + std::to_string(appeared) + " 次，当前遗漏 " +
                        std::to_string(since) + " 期，最大遗漏 " + std::to_string(longest) + " 期\n";
        }
        // The history lines start at 历史：, after the ordinary report.
        const std::size_t from = printed.out.find("历史：");
        ASSERT_NE(from, std::string::npos) << printed.out << printed.err;
        EXPECT_EQ(printed.out.substr(from), expected);
        // The order is judged by 期号, and a newest-first file is put back oldest first.
        EXPECT_EQ(printed.err, std::string("历史：按期号，") +
                                   (newestFirst ? "文件从新到旧，已按从旧到新排列" : "文件从旧到新") + "\n");
        // A run with no survivors ends with status 1, even though the history lines still print.
        EXPECT_EQ(printed.status, survivors.empty() ? 1 : 0);
        reachedTheEnd += stages[3][0] > 0 && !survivors.empty() ? 1 : 0;
    }
    // At least 4 of the 40 trials must have draws passing every stage with survivors present, so
    // the model's whole path is exercised.
    EXPECT_GT(reachedTheEnd, 3) << "cases where draws pass every stage";
    std::remove(path.c_str());
}

// Inputs that never end are refused at their limit (a history: once its first
// megabytes hold no draw), with a message naming the file.
TEST(CliMain, InputsThatNeverEndAreRefusedNamingTheLimit) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // /dev/zero never ends. As a text it reaches 16 MB and is a usage error; as a history it holds
    // no draw and fails with status 1; as a player's lines it reaches 256 MB.
    const Case cases[] = {
        {"a text", {"--candidates", "@/dev/zero"}, 2, "xuanhao-cli: 读不了 /dev/zero：超过 16 MB 的上限（"},
        {"a history", {"--history", "/dev/zero"}, 1, "xuanhao-cli: /dev/zero 里没有开奖号码"},
        {"a player's lines", {"--cover", "3", "--check", "/dev/zero"}, 1, "xuanhao-cli: 读不了 /dev/zero：超过 256 MB 的上限\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed printed = Cli(c.args);
        EXPECT_EQ(printed.status, c.status);
        EXPECT_NE(printed.err.find(c.says), std::string::npos) << printed.err;
    }
    // 64 << 20 bytes is 64 MiB, and the loop stops just past it. The text is all valid draws, so
    // the refusal comes from size alone, and the message calls standard input 标准输入.
    std::string draws;
    while (draws.size() <= (std::size_t{64} << 20)) draws += "2026001 01 02 03 04 05 06 07\n";
    const Printed large = Cli({"--history", "-"}, draws);
    EXPECT_EQ(large.status, 1);
    EXPECT_EQ(large.err, "xuanhao-cli: 读不了 标准输入：超过 64 MB 的上限\n");
}

// A plan gives what the command line does not, verbatim; an option beside it wins.
TEST(CliMain, APlanFillsWhatIsNotGivenAndAnOptionBesideItWins) {
    const std::string path = ::testing::TempDir() + "plan.txt";
    // Adds --rows, so runs compare by their survivors.
    const auto rows = [](std::vector<std::string> args) {
        args.push_back("--rows");
        return Cli(args);
    };
    // Key = value lines. 条件 exclude and 条件 span set conditions, and the empty span restricts
    // nothing, since the planned run equals the typed options plus --exclude 3.
    std::ofstream(path) << "# 方案\n号码 = 1,2,3,4,5,6,7,8,9,10\n奇数 = 2\n偶数 = 1\n和值大于 = 10\n"
                           "和值小于 = 20\n分解数 = 11\n条件 exclude = 3\n条件 span =\n";
    const std::vector<std::string> typed = {"--candidates", "1,2,3,4,5,6,7,8,9,10", "--odd", "2", "--even", "1",
                                            "--lower", "10", "--upper", "20", "--target", "11"};
    std::vector<std::string> withExclude = typed;
    withExclude.insert(withExclude.end(), {"--exclude", "3"});
    const Printed planned = rows({"--plan", path});
    EXPECT_EQ(planned.status, 0) << planned.err;
    EXPECT_EQ(planned.out, rows(withExclude).out);
    // An option beside the plan wins: a text, and a condition's kind.
    std::vector<std::string> otherTarget = withExclude;
    // Element 11 is the value after --target.
    otherTarget[11] = "13";
    EXPECT_EQ(rows({"--plan", path, "--target", "13"}).out, rows(otherTarget).out);
    std::vector<std::string> otherExclude = typed;
    otherExclude.insert(otherExclude.end(), {"--exclude", "5"});
    // --exclude 5 replaces the plan's exclude 3 rather than adding to it, unlike a repeated
    // --exclude on the command line.
    EXPECT_EQ(rows({"--plan", path, "--exclude", "5"}).out, rows(otherExclude).out);
    // The plan's texts are taken as they stand: @ is no file there.
    std::ofstream(path, std::ios::trunc) << "分解数 = @/nonexistent\n";
    const Printed verbatim = Cli({"--plan", path});
    EXPECT_EQ(verbatim.err, "");
    // Taken as it stands, @/nonexistent is a target that is no number, handled as any such text
    // is.
    EXPECT_EQ(verbatim.out, Cli({"--target", "no number"}).out);
    // A plan that cannot be used names the line, and nothing runs.
    std::ofstream(path, std::ios::trunc) << "号码 = 1\n容错 = 一\n";
    const Printed bad = Cli({"--plan", path});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "xuanhao-cli: 方案 " + path + " 第 2 行：容错须为 0 到 99 的整数，而不是 “一”（用 xuanhao-cli --help 查看用法）\n");
    std::remove(path.c_str());
}

// A small game worked by hand: two lines, each played with two second-zone
// numbers, over two draws; and its odds over every draw it can make.
TEST(CliMain, AGameSaysWhatTheLinesCostWouldHaveWonAndTheirOdds) {
    const std::string game = ::testing::TempDir() + "small-game.txt";
    const std::string draws = ::testing::TempDir() + "small-draws.txt";
    std::ofstream(game) << "名称 = 小\n号码 = 1-5 开 3 选 3\n第二区 = 1-3 开 1 选 1\n单价 = 2\n"
                           "奖级 甲 = 3+1 100\n奖级 乙 = 3+0, 2+1 10.25\n";
    std::ofstream(draws) << "2026001 1 2 3 + 1\n2026002 2 4 5 3\n";  // the second zone after + or last
    const std::vector<std::string> run = {"--candidates", "1,2,3,4,5", "--odd", "2", "--even", "1",
                                          "--lower", "0", "--upper", "100", "--target", "3"};  // {1,2,3}, {1,2,5}
    std::vector<std::string> args = run;
    // --second 2,1 plays each of the two lines with each second-zone number: 4 注 at 2 元.
    args.insert(args.end(), {"--game", game, "--second", "2,1", "--history", draws, "--prizes", "--odds"});
    const Printed printed = Cli(args);
    EXPECT_EQ(printed.status, 0) << printed.err;
    const std::size_t from = printed.out.find("费用：");
    ASSERT_NE(from, std::string::npos) << printed.out;
    // Draw 2026001 is 1 2 3 + 1: {1,2,3}+1 wins 甲, {1,2,3}+2 is 3+0 and {1,2,5}+1 is 2+1, both 乙,
    // and {1,2,5}+2 wins nothing. Draw 2026002 is 2 4 5 with second 3, where no line reaches a
    // tier. 100 + 2 × 10.25 = 120.5 over 16 invested gives 753.1%, and 甲 is 1 in C(5,3) × 3 = 30.
    EXPECT_EQ(printed.out.substr(from),
              "费用：4 注，8 元\n"
              "奖级 甲：1 注次，100 元\n"
              "奖级 乙：2 注次，20.5 元\n"
              "投入：4 注 × 2 期 = 16 元；奖金 120.5 元（税后 120.5 元）；回报率 753.1%\n"
              "概率 甲：至少一注 0.133333，平均 0.133333 注，单注 1/30\n"
              "概率 乙：至少一注 0.666667，平均 1.06667 注，单注 1/4\n"
              "概率 任一奖级：至少一注 0.666667，单注 1/3\n"
              "期望奖金：每注 6.07 元，共 24.27 元\n");  // 100 / 30 + 10.25 × 8 / 30 a ticket
    // Without the second zone's numbers the figures ask for them; a game whose
    // lines are not the run's groups says which differs; either is no success.
    std::vector<std::string> unpicked = run;
    unpicked.insert(unpicked.end(), {"--game", game, "--odds"});
    const Printed asks = Cli(unpicked);
    EXPECT_EQ(asks.status, 1);
    // Without --second the lines cannot be priced; the message asks for them, with status 1.
    EXPECT_NE(asks.out.find("游戏：请用 --second 选第二区（1-3）的号码，每注配 1 个\n"), std::string::npos) << asks.out;
    const Printed other = Cli({"--game", "双色球", "--second", "1", "--odds"});
    EXPECT_EQ(other.status, 1);
    // 双色球 lines hold 6 numbers, but the texts at start make groups of 7.
    EXPECT_NE(other.out.find("游戏：双色球每注 6 个号码，而每组是 7 个（奇数个数 + 偶数个数），算不了费用和奖金\n"),
              std::string::npos)
        << other.out << other.err;
    // Each of these is a usage error, checked only for its message within stderr.
    const std::pair<std::vector<std::string>, const char*> usage[] = {
        {{"--prizes"}, "--prizes 只能与 --game 一起用"},
        {{"--game", game, "--prizes"}, "--prizes 只能与 --history 一起用"},
        {{"--game", game, "--second", "1,4"}, "--second：第二区的号码 4 不在 1-3 里"},
        {{"--game", "49选6", "--second", "1"}, "--second：49选6没有第二区"},
    };
    ExpectUsageErrors(usage);
    const Printed unknown = Cli({"--game", "没有这个游戏"});
    EXPECT_EQ(unknown.status, 1);
    // A name that is neither a game nor a file fails with status 1 and lists the games on offer.
    EXPECT_NE(unknown.err.find("没有名为 “没有这个游戏” 的游戏，也没有这个文件（可用的有："), std::string::npos) << unknown.err;
    std::remove(game.c_str());
    std::remove(draws.c_str());
}

// 快乐8 draws 20 numbers: a wheel keeps 中 P 保 T for P past the line's size,
// up to the candidates, and its lines pass a plain check of every P of them.
TEST(CliMain, AWheelForAGameDrawingMoreThanALineKeepsItsGuaranteeForEveryDraw) {
    const std::vector<std::string> run = {"--candidates", testing_support::NumbersUpTo(12), "--odd", "2", "--even", "2",
                                          "--lower", "0", "--upper", "100", "--target", "7", "--game", "快乐8选四",
                                          "--cover", "3", "--cover-all", "--effort", "1"};
    const Printed wheel = Cli(run, {"--match", "6", "--rows"});
    ASSERT_EQ(wheel.status, 0) << wheel.err;
    std::vector<std::int32_t> lines;  // the rows' numbers, one after another
    std::istringstream rows(wheel.out);
    // Splitting on commas alone, the field at a row's end holds two numbers around the newline, so
    // each field is read with >> until it runs out.
    for (std::string number; std::getline(rows, number, ',');) {
        std::istringstream parts(number);  // "4\n7" where a row ends
        for (std::int32_t n = 0; parts >> n;) lines.push_back(n);
    }
    ASSERT_FALSE(lines.empty());
    // Four numbers a line, so the total must be a multiple of 4.
    ASSERT_EQ(lines.size() % 4, 0U);
    std::vector<std::int32_t> draws;  // every 6 of the 12
    ForEachCombination(12, 6, [&](const std::vector<std::uint32_t>& pick) {
        // Picks are 0-based and are shifted to 1 to 12.
        for (const std::uint32_t n : pick) draws.push_back(static_cast<std::int32_t>(n + 1));
        return true;
    });
    // The draws of 6 that no line of 4 meets in 3 members; there must be none.
    EXPECT_TRUE(testing_support::MissedPlainly(draws, 6, lines, 4, 3).empty());
    EXPECT_NE(wheel.err.find("覆盖：" + std::to_string(lines.size() / 4) + " 注\n"), std::string::npos) << wheel.err;

    // The check reads the lines back over the same draws.
    const std::string file = ::testing::TempDir() + "kl8-wheel.txt";
    std::ofstream(file) << wheel.out;
    const Printed checked = Cli(run, {"--match", "6", "--check", file});
    EXPECT_EQ(checked.status, 0) << checked.err;
    // All C(12,6) = 924 draws are covered.
    EXPECT_NE(checked.out.find("，覆盖 924 / 924 组，漏 0 组\n"), std::string::npos) << checked.out;
    std::remove(file.c_str());

    // Under 快乐8选四, --match may reach the 12 candidates, so 13 is refused; without a game it stops
    // at the group size 4.
    const std::pair<std::vector<std::string>, const char*> usage[] = {
        {{"--candidates", testing_support::NumbersUpTo(12), "--odd", "2", "--even", "2", "--game", "快乐8选四",
          "--cover", "3", "--cover-all", "--match", "13"},
         "--match 须为保号数 3 到 12 的整数（快乐8选四每期开 20 个号码，候选号码 12 个），而不是 '13'"},
        {{"--candidates", testing_support::NumbersUpTo(12), "--odd", "2", "--even", "2", "--cover", "3", "--cover-all",
          "--match", "5"},
         "--match 须为保号数 3 到组选数 4 的整数，而不是 '5'"},
    };
    ExpectUsageErrors(usage);
}

// The 大乐透 that ships over a history spanning its change of rules at
// 第26014期, worked by hand: each draw priced by the tiers of its 期.
// Under a game a line that can be none of its draws is skipped and counted
// by why; one of the reds alone is a draw whose blue is unknown, left out of
// the prizes; a file with neither 期号 nor dates is read as --order says.
TEST(CliMain, AHistoryIsReadAsTheGameDrawsAndInTheOrderAsked) {
    const std::string path = ::testing::TempDir() + "ssq-draws.txt";
    std::ofstream(path, std::ios::trunc) << "2023080 01 05 12 20 31 33 07\n2023081 02 06 13 21 32 33\n"
                                            "2023082 01 05 12 20 31 33 99\n";
    // The six candidates split into 4 odd (1, 5, 31, 33) and 2 even (12, 20), so there is one
    // line, and 1 + 12 = 13 meets the target. Played with blue 7, it costs 2 元 for the one draw
    // priced.
    const std::vector<std::string> run = {"--candidates", "1,5,12,20,31,33", "--odd", "4", "--even", "2",
                                          "--lower", "0", "--upper", "200", "--target", "13"};
    std::vector<std::string> args = run;
    for (const char* more : {"--game", "双色球", "--second", "7", "--history", path.c_str(), "--prizes"})
        args.push_back(more);
    const Printed printed = Cli(args);
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "历史：按期号，文件从旧到新\n历史：1 期只有红球，不知蓝球，不算奖金\n历史：跳过 1 行\n"
                           "历史：跳过原因：蓝球不在 1-16 里 1 行\n");
    EXPECT_NE(printed.out.find("投入：1 注 × 1 期 = 2 元；奖金 0 元（税后 0 元）；回报率 0.0%（浮动奖按设定金额计）；"
                               "另有 1 期不知第二区，不算\n"),
              std::string::npos)
        << printed.out;

    // Without 期号 the order comes from --order, and auto takes the file as oldest first.
    std::ofstream(path, std::ios::trunc) << "01 05 12 20 31 33 07\n02 06 13 21 32 33 08\n";
    for (const auto& [order, says] : {std::pair{"auto", "历史：按文件顺序，从旧到新\n"},
                                      {"oldest-first", "历史：按文件顺序，从旧到新\n"},
                                      {"newest-first", "历史：按文件顺序，从新到旧，已倒过来\n"}}) {
        SCOPED_TRACE(order);
        std::vector<std::string> ordered = run;
        for (const char* more : {"--history", path.c_str(), "--stats", "--order", order}) ordered.push_back(more);
        const Printed read = Cli(ordered);
        EXPECT_EQ(read.err, says);
        // The latest draw holds 2 or 1: 号码 1 was last drawn 0 or 1 draws ago.
        const bool newestFirst = std::string(order) == "newest-first";
        // 1 is on the first line only. Read oldest first, that draw is older than the latest, one
        // miss; reversed, it is the latest, none.
        EXPECT_NE(read.out.find(newestFirst ? "号码 1：出现 1 次，当前遗漏 0 期" : "号码 1：出现 1 次，当前遗漏 1 期"),
                  std::string::npos)
            << read.out;
    }
    const std::pair<std::vector<std::string>, const char*> usage[] = {
        {{"--history", path, "--order", "sideways"}, "--order 只能是 oldest-first、newest-first 或 auto，而不是 'sideways'"},
        {{"--order", "auto"}, "--order 只能与 --history 一起用"},
    };
    ExpectUsageErrors(usage);
    std::remove(path.c_str());
}

TEST(CliMain, AHistorySpanningAChangeOfRulesIsPricedDrawByDraw) {
    const std::string draws = ::testing::TempDir() + "daletou-draws.txt";
    std::ofstream(draws) << "26016 03 11 19 27 33 + 04 09\n26015 01 02 15 22 30 + 05 11\n"
                            "26014 03 11 19 27 35 + 04 10\n26013 03 11 19 27 33 + 04 09\n"
                            "26012 02 05 07 20 31 + 01 12\n";
    // Four lines, each holding 3 and 11; every pair of 4, 9 and 10 behind them.
    const Printed printed = Cli({"--candidates", "3,11,19,27,33,35", "--odd", "5", "--even", "0", "--lower", "0",
                                 "--upper", "200", "--target", "14", "--game", "大乐透", "--second", "4,9,10",
                                 "--history", draws, "--prizes"});
    // Lines of 5 from the six candidates holding both 3 and 11 take 3 of the other 4, C(4,3) = 4
    // lines. The 3 pairs from 4, 9 and 10 make 12 注 at 2 元, and 5 draws make 120 元.
    EXPECT_EQ(printed.status, 0) << printed.err;
    const std::size_t from = printed.out.find("费用：");
    ASSERT_NE(from, std::string::npos) << printed.out;
    // 26013 (old rules) as 26016: one line holds all five, three hold four.
    // After tax: 26014 and 26016 pay 16,800 元 each, taxed at 20 % of the whole; 26013 10,800 元.
    EXPECT_EQ(printed.out.substr(from),
              "费用：12 注，24 元（奖池不足 8 亿元）\n"
              "规则 第19019期起：2 期\n"
              "奖级 一等奖：1 注次，0 元\n奖级 二等奖：2 注次，0 元\n奖级 三等奖：0 注次，0 元\n"
              "奖级 四等奖：3 注次，9000 元\n奖级 五等奖：6 注次，1800 元\n奖级 六等奖：0 注次，0 元\n"
              "奖级 七等奖：0 注次，0 元\n奖级 八等奖：0 注次，0 元\n奖级 九等奖：0 注次，0 元\n"
              "规则 第26014期起：3 期\n"
              "奖级 一等奖：2 注次，0 元\n奖级 二等奖：4 注次，0 元\n奖级 三等奖：6 注次，30000 元\n"
              "奖级 四等奖：12 注次，3600 元\n奖级 五等奖：0 注次，0 元\n奖级 六等奖：0 注次，0 元\n"
              "奖级 七等奖：0 注次，0 元\n"
              "投入：12 注 × 5 期 = 120 元；奖金 44400 元（税后 35520 元）；回报率 37000.0%（浮动奖按设定金额计）\n");
    // A pool of 8亿 or more pays the 2026 rules' fixed tiers more; 追加 costs
    // 1 元 a line more (the 浮动 tiers it raises have no figure here).
    std::vector<std::string> args = {"--candidates", "3,11,19,27,33,35", "--odd", "5", "--even", "0", "--lower", "0",
                                     "--upper", "200", "--target", "14", "--game", "大乐透", "--second", "4,9,10",
                                     "--history", draws, "--prizes", "--big-pool", "--add-on"};
    const Printed big = Cli(args);
    EXPECT_EQ(big.status, 0) << big.err;
    EXPECT_NE(big.out.find("费用：12 注，36 元（奖池 8 亿元及以上，追加）\n"), std::string::npos) << big.out;
    EXPECT_NE(big.out.find("奖级 三等奖：6 注次，39996 元\n奖级 四等奖：12 注次，4560 元\n"), std::string::npos) << big.out;
    EXPECT_NE(big.out.find("投入：12 注 × 5 期 = 180 元；奖金 55356 元（税后 44284.8 元）；"), std::string::npos) << big.out;
    const std::pair<std::vector<std::string>, const char*> usage[] = {
        {{"--big-pool"}, "--big-pool 只能与 --game 一起用"},
        {{"--game", "49选6", "--big-pool"}, "--big-pool：49选6的奖金不看奖池"},
        {{"--game", "49选6", "--add-on"}, "--add-on：49选6没有追加"},
    };
    ExpectUsageErrors(usage);
    std::remove(draws.c_str());
}

// The 七乐彩 that ships: a history's eighth number is the special number,
// after + or in the last column; worked by hand over twelve lines of 1 to 9.
TEST(CliMain, ASpecialNumberIsReadAfterTheMainOnesAndPricedBesideThem) {
    const std::string draws = ::testing::TempDir() + "qilecai-draws.txt";
    std::ofstream(draws) << "2026001 01 02 03 04 05 06 07 + 08\n2026002 01 02 03 04 05 06 08 09\n";
    // 1 to 9 hold five odd and four even numbers. With 4 odd and 3 even, a row holding 1 and 2 (1
    // + 2 = 3) takes 3 of the other four odd and 2 of the other three even: 4 × 3 = 12 lines, 24
    // 元, 48 元 over 2 draws.
    const Printed printed = Cli({"--candidates", "1,2,3,4,5,6,7,8,9", "--odd", "4", "--even", "3", "--lower", "0",
                                 "--upper", "200", "--target", "3", "--game", "七乐彩", "--history", draws, "--prizes"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    const std::size_t from = printed.out.find("费用：");
    ASSERT_NE(from, std::string::npos) << printed.out;
    // 2026001 (special 8): 1-7 itself; six and the 8 twice, six without it
    // three times, five and the 8 six times. 2026002 (special 9): six and the
    // 9 three times, six without it three times, five and the 9 six times.
    EXPECT_EQ(printed.out.substr(from),
              "费用：12 注，24 元\n"
              "奖级 一等奖：1 注次，0 元\n奖级 二等奖：5 注次，0 元\n奖级 三等奖：6 注次，0 元\n"
              "奖级 四等奖：12 注次，2400 元\n奖级 五等奖：0 注次，0 元\n奖级 六等奖：0 注次，0 元\n"
              "奖级 七等奖：0 注次，0 元\n"
              "投入：12 注 × 2 期 = 48 元；奖金 2400 元（税后 2400 元）；回报率 5000.0%（浮动奖按设定金额计）\n");
    std::remove(draws.c_str());
}

// A ticket as the slip writes it is priced instead of the lines: what it is,
// its cost, what it would have won, its odds.
TEST(CliMain, ATicketIsPricedAsTheSlipWritesIt) {
    const std::string draws = ::testing::TempDir() + "ticket-draws.txt";
    // 2026001 holds six of the seven and the blue 05: one line wins 一等奖 with
    // 05 and 二等奖 with 09, the six lines holding five of them 三等奖 and 四等奖.
    std::ofstream(draws) << "2026001 01 03 07 12 18 22 + 05\n";
    const Printed printed =
        Cli({"--game", "双色球", "--ticket", "01 03 07 12 18 22 29 + 05 09", "--history", draws, "--prizes", "--odds"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    const std::size_t from = printed.out.find("票：");
    ASSERT_NE(from, std::string::npos) << printed.out;
    // 7 reds and 2 blues make C(7,6) × 2 = 14 注, 28 元. The text compared stops before 概率规则.
    EXPECT_EQ(printed.out.substr(from, printed.out.find("概率规则") - from),
              "票：复式 7+2：14 注，28 元（奖池不足 15 亿元）\n"
              "规则 首期起：1 期\n"
              "奖级 一等奖：1 注次，0 元\n奖级 二等奖：1 注次，0 元\n奖级 三等奖：6 注次，18000 元\n"
              "奖级 四等奖：6 注次，1200 元\n奖级 五等奖：0 注次，0 元\n奖级 六等奖：0 注次，0 元\n"
              "规则 第2026014期起：0 期\n"
              "奖级 一等奖：0 注次，0 元\n奖级 二等奖：0 注次，0 元\n奖级 三等奖：0 注次，0 元\n"
              "奖级 四等奖：0 注次，0 元\n奖级 五等奖：0 注次，0 元\n奖级 六等奖：0 注次，0 元\n"
              "投入：14 注 × 1 期 = 28 元；奖金 19200 元（税后 15360 元）；回报率 68571.4%（浮动奖按设定金额计）\n");
    // A single line's 一等奖 odds are 1 in C(33,6) × 16 = 1,107,568 × 16 = 17,721,088.
    EXPECT_NE(printed.out.find("概率 一等奖：至少一注 0.000000790019，平均 0.000000790019 注，单注 1/17,721,088\n"),
              std::string::npos)
        << printed.out;
    // All 80 numbers under 快乐8选十 make C(80,10) lines, past the 1,000,000,000 the message names.
    const std::pair<std::vector<std::string>, const char*> usage[] = {
        {{"--ticket", "01 02 03 04 05 06"}, "--ticket 只能与 --game 一起用"},
        {{"--game", "双色球", "--ticket", "01 02 03"}, "--ticket：有 3 个号码，每注应为 6 个"},
        {{"--game", "双色球", "--ticket", "01 02 03 04 05 40 + 01"}, "--ticket：号码 40 不在双色球的号码 1-33 里"},
        {{"--game", "双色球", "--ticket", "01 02 03 04 05 06"}, "--ticket：第二区至少要选 1 个号码"},
        {{"--game", "双色球", "--ticket", "01 02 03 04 05 06 + 1", "--second", "2"}, "--second 不能与 --ticket 一起用"},
        {{"--game", "快乐8选十", "--ticket", [] {
              std::string every;
              for (int n = 1; n <= 80; ++n) every += std::to_string(n) + ' ';
              return every;
          }()},
         "--ticket：这张票多于 1,000,000,000 注，算不了"},
    };
    ExpectUsageErrors(usage);
    std::remove(draws.c_str());
}

// --lift: each stage and each condition, what it keeps of the combinations
// beside what it kept of the draws. Worked by hand: of C(13,6) = 1,716
// combinations of 1..13, 700 hold three odd and three even, 150 also 1 and
// 2; 杀号 13 keeps 100 of those 150.
TEST(CliMain, LiftTellsWhatEachStageAndConditionIsWorthByTheHistory) {
    const std::string draws = ::testing::TempDir() + "lift-draws.txt";
    // Three draws among 1..13, one of them through every stage; one beyond.
    std::ofstream(draws) << "2026001 01 02 03 04 05 06\n2026002 01 02 07 09 11 13\n"
                            "2026003 03 05 07 09 11 20\n2026004 01 02 04 06 08 10\n";
    const Printed printed = Cli({"--candidates", "1,2,3,4,5,6,7,8,9,10,11,12,13", "--odd", "3", "--even", "3",
                                 "--lower", "0", "--upper", "100", "--target", "3", "--exclude", "13",
                                 "--history", draws, "--lift"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    const std::size_t from = printed.out.find("提升·");
    ASSERT_NE(from, std::string::npos) << printed.out;
    // Lift is the history's share over the combinations' share. 奇偶比 keeps 700 of 1,716, 40.8%,
    // while 1 of the 3 draws within the candidates passes, 33.3%, giving 0.82. 杀号 keeps 100 of
    // 150, 66.7%, against the one draw that reached it, giving 1.50. In these rows, 无优势 marks each
    // interval whose lower end is below 1.
    EXPECT_EQ(printed.out.substr(from),
              "提升·奇偶比：组合 40.8%，历史 33.3%（1/3 期），提升 0.82（95% 0.15–1.94，无优势）\n"
              "提升·和值：组合 40.8%，历史 33.3%（1/3 期），提升 0.82（95% 0.15–1.94，无优势）\n"
              "提升·分解数：组合 8.7%，历史 33.3%（1/3 期），提升 3.81（95% 0.70–9.06，无优势）\n"
              "提升·更多条件：组合 5.8%，历史 33.3%（1/3 期），提升 5.72（95% 1.06–13.60）\n"
              "提升·杀号：组合 66.7%，历史 100.0%（1/1 期），提升 1.50（95% 0.31–1.50，无优势）\n");
    // --lift alone is a usage error.
    const Printed refused = Cli({"--lift"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--lift 只能与 --history 一起用"), std::string::npos) << refused.err;
    std::remove(draws.c_str());
}

TEST(CliMain, AHistoryFileThatCannotBeUsedIsAMessageNamingIt) {
    const std::string path = ::testing::TempDir() + "no-draws.txt";
    std::ofstream(path) << "期号 号码\n";
    const Printed none = Cli({"--history", path});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err.rfind("xuanhao-cli: " + path + " 里没有开奖号码", 0), 0U) << none.err;
    // Exactly one line on stderr.
    EXPECT_EQ(std::count(none.err.begin(), none.err.end(), '\n'), 1);
    const Printed missing = Cli({"--history", "/nonexistent/draws.txt"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "xuanhao-cli: 无法读取 /nonexistent/draws.txt：没有这个文件或文件夹\n");
    EXPECT_EQ(Cli({"--history", ""}).err, "xuanhao-cli: 无法读取：文件名是空的\n");
    // The first number is read as the 期号, and the seven after it, one of the survivors at start,
    // pass the candidate stage.
    const Printed fromStdin = Cli({"--history", "-"}, "1 11 12 14 22 24 26 88\n");
    EXPECT_EQ(fromStdin.status, 0);
    EXPECT_NE(fromStdin.out.find("历史：1 期\n历史·候选：1 期（单独 1 期）\n"), std::string::npos) << fromStdin.out;
    // --verbose lists every line skipped, with its line number and why.
    std::ofstream(path, std::ios::trunc) << "期号 开奖号码\n2026001 01 02 03 04 05 06 07\n"
                                            "2026002 01 02 03 04\n2026003 01 02 03 04 05 06 07\n不是号码\n";
    const Printed verbose = Cli({"--history", path, "--verbose"});
    EXPECT_EQ(verbose.status, 0);
    // Lines of words alone (a header, a note) are no lines of numbers skipped.
    EXPECT_EQ(verbose.err, "历史：按期号，文件从旧到新\n历史：跳过 1 行\n历史：跳过原因：号码不够 1 行\n"
                           "历史：第 3 行跳过：号码不够：从第 2 个数起只有 4 个号码，每期 7 个号码\n");
    // A refused count of hits still leaves the statistics, and the status says it was refused.
    std::string forty = "1";
    for (int n = 2; n <= 40; ++n) forty += "," + std::to_string(n);
    // 40 candidates in groups of 7 leave 2,810,100 survivors, more than the 2,000,000 the hit
    // count accepts. The hits are refused, the per-number statistics still follow, and the status
    // is 1.
    const Printed refused = Cli({"--candidates", forty, "--odd", "4", "--even", "3", "--lower", "0", "--upper",
                                 "1000", "--target", "41", "--history", path, "--hits", "--stats"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("命中：结果共 2810100 组，多于 2000000 组，不统计；请先用更多条件缩小，或用 --cover\n"
                               "号码 1：出现 2 次，当前遗漏 0 期，最大遗漏 0 期\n"),
              std::string::npos)
        << refused.out;
    // --hits and --stats each need --history.
    for (const char* alone : {"--hits", "--stats"}) {
        const Printed usage = Cli({alone});
        EXPECT_EQ(usage.status, 2);
        EXPECT_NE(usage.err.find(std::string(alone) + " 只能与 --history 一起用"), std::string::npos);
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace xuanhao
