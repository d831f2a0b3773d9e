// --format json read back: on random runs, the document holds every figure
// the text prints, each line of the text written again from the document.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "game/money.h"
#include "game/odds.h"
#include "tests/support/fake_window.h"

namespace xuanhao {
namespace {

using nlohmann::json;

using testing_support::Cli;
using testing_support::Printed;

// Strings come back without their JSON quotes and every other value as its dump, so a count of 12
// reads "12", true reads "true" and the string "双色球" reads 双色球, as the text prints them.
std::string Text(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The times differ from one run to the next.
std::string WithoutTimes(const std::string& text) {
    // Only the digits after either duration label are masked, and "$1" keeps the label, so
    // "覆盖耗时：37 毫秒" in either output becomes "覆盖耗时：… 毫秒" before the two are compared.
    static const std::regex times("(耗  时：|覆盖耗时：)[0-9]+ 毫秒");
    return std::regex_replace(text, times, "$1… 毫秒");
}

// The report's text, written again from the document, the odds apart
// (they are checked line by line against the text).
std::string TextOf(const json& report) {
    std::string text;
    // Each part is written only where the document holds its key. The parts follow the order the
    // text prints them in, since the result is compared with the text as one string.
    if (report.contains("report"))
        for (const json& line : report["report"]) text += Text(line) + "\n";
    if (report.contains("message")) text += Text(report["message"]) + "\n";
    if (report.contains("conditions")) {
        const json& kept = report["conditions"];
        text += "更多条件：" + Text(kept["kept"]) + " 组";
        // A tolerance of 0 adds nothing to the line, while a tolerance of 2 gives "更多条件：N 组（容错
        // 2）".
        if (kept["tolerance"].get<std::int64_t>() > 0) text += "（容错 " + Text(kept["tolerance"]) + "）";
        text += "\n";
    }
    if (report.contains("funnel")) {
        const json& funnel = report["funnel"];
        // A null count stands for a stage that was not counted and prints 未计数, so a null 和值 gives
        // "和值：未计数" and a count of 3 gives "和值：3 组".
        const auto line = [&](const char* name, const json& count) {
            text += std::string(name) + "：" + (count.is_null() ? "未计数" : Text(count) + " 组") + "\n";
        };
        line("全部组合", funnel["combinations"]);
        line("奇偶比", funnel["odd_even"]);
        line("和值", funnel["sum"]);
        line("分解数", funnel["target"]);
        if (funnel.contains("conditions")) line("更多条件", funnel["conditions"]);
    }
    if (report.contains("wheel")) {
        const json& wheel = report["wheel"];
        // A wheel that ended with a message prints that message alone and none of the figures
        // below.
        if (wheel.contains("message")) {
            text += Text(wheel["message"]) + "\n";
        } else {
            text += "覆盖：" + Text(wheel["lines"]) + " 注\n下界：" + Text(wheel["lower_bound"]) + " 注\n覆盖耗时：" +
                    Text(wheel["milliseconds"]) + " 毫秒\n";
            if (wheel["from_library"].get<bool>()) text += "覆盖来源：旋转矩阵库\n";
            // The text prints no rows, so only their number is checked, against the line count the
            // document states.
            EXPECT_EQ(wheel["rows"].size(), wheel["lines"].get<std::size_t>());
        }
    }
    if (report.contains("history")) {
        const json& history = report["history"];
        text += "历史：" + Text(history["draws"]) + " 期\n";
        if (history.contains("stages"))
            for (const json& stage : history["stages"])
                text += "历史·" + Text(stage["stage"]) + "：" + Text(stage["draws"]) + " 期（单独 " + Text(stage["alone"]) + " 期）\n";
        if (history.contains("lift")) {
            for (const json& lift : history["lift"]) {
                // There are three cases. A lift that was not counted prints 组合未计数, a counted one
                // prints its own text, and a counted one without text prints the sentence that
                // nothing could be compared.
                text += "提升·" + Text(lift["name"]) + "：" +
                        (!lift["counted"].get<bool>() ? std::string("组合未计数")
                         : lift.contains("text")      ? Text(lift["text"])
                                                      : std::string("无从比较（没有组合或没有开奖可比）")) +
                        "\n";
            }
        }
        if (history.contains("hits_refused")) text += "命中：" + Text(history["hits_refused"]) + "\n";
        if (history.contains("hits"))
            for (const json& hit : history["hits"]["by_match"])
                text += "命中 " + Text(hit["match"]) + "：" + Text(hit["draws"]) + " 期\n";
        // Both number tables print the same line shape and differ only in their prefix, and a
        // table absent from the document is skipped.
        for (const auto& [key, name] : {std::pair{"stats", "号码 "}, {"second_stats", "第二区号码 "}}) {
            if (!history.contains(key)) continue;
            for (const json& number : history[key])
                text += name + Text(number["number"]) + "：出现 " + Text(number["appeared"]) + " 次，当前遗漏 " +
                        Text(number["current_miss"]) + " 期，最大遗漏 " + Text(number["longest_miss"]) + " 期\n";
        }
    }
    if (report.contains("game")) {
        const json& game = report["game"];
        // An empty choices text leaves out the parentheses after the cost.
        const std::string choices = Text(game["choices"]);
        if (game.contains("tickets")) {
            text += "费用：" + Text(game["tickets"]) + " 注，" + YuanText(game["cost_fen"].get<Fen>()) + " 元" +
                    (choices.empty() ? "" : "（" + choices + "）") + "\n";
        }
        if (game.contains("prizes")) {
            const json& prizes = game["prizes"];
            const json& rules = prizes["rules"];
            for (std::size_t r = 0; r < rules.size(); ++r) {
                // With a single rule, no rule heading is printed, only its tiers. With several, a
                // rule of zero draws is skipped whole, heading and tiers, unless it is the last:
                // rules of 0 and 12 draws print just "规则 …：12 期" and the second rule's tiers.
                if (rules.size() > 1) {
                    if (rules[r]["draws"].get<std::uint64_t>() == 0 && r + 1 < rules.size()) continue;
                    text += "规则 " + Text(rules[r]["from"]) + "：" + Text(rules[r]["draws"]) + " 期\n";
                }
                for (const json& tier : rules[r]["tiers"])
                    text += "奖级 " + Text(tier["name"]) + "：" + Text(tier["wins"]) + " 注次，" +
                            YuanText(tier["won_fen"].get<Fen>()) + " 元\n";
            }
            char percent[32];
            // The return is written with one decimal place, so 12.345 percent becomes 12.3.
            std::snprintf(percent, sizeof percent, "%.1f", prizes["return_percent"].get<double>());
            text += "投入：" + Text(prizes["tickets"]) + " 注 × " + Text(prizes["draws"]) + " 期 = " +
                    YuanText(prizes["spent_fen"].get<Fen>()) + " 元；奖金 " + YuanText(prizes["won_fen"].get<Fen>()) +
                    " 元（税后 " + YuanText(prizes["won_after_tax_fen"].get<Fen>()) + " 元）；回报率 " + percent + "%" +
                    (prizes["floating_won"].get<bool>() ? "（浮动奖按设定金额计）" : "") +
                    (prizes["unpriced"].get<std::uint64_t>() > 0 ? "；另有 " + Text(prizes["unpriced"]) + " 期不知第二区，不算"
                                                                 : "") +
                    "\n";
        }
        if (game.contains("refused")) text += "游戏：" + Text(game["refused"]) + "\n";
    }
    return text;
}

// The text without its odds lines, which go to `odds`.
std::string WithoutOdds(const std::string& text, std::vector<std::string>& odds) {
    // Lines that start with 概率 or 期望奖金 go to `odds` in their order, and rfind at position 0 is a
    // prefix test. Every kept line ends in a newline, even a last one that had none.
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("概率", 0) == 0 || line.rfind("期望奖金", 0) == 0) odds.push_back(line);
        else kept += line + "\n";
    }
    return kept;
}

TEST(JsonReport, HoldsEveryFigureTheTextPrintsOnRandomRuns) {
    // A fixed seed makes each run go through the same 80 cases, so a failing trial can be found
    // again by its number.
    std::mt19937 random(35);
    // Both bounds are included, so any(1, 3) gives 1, 2 or 3.
    const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::string path = ::testing::TempDir() + "json-history.txt";
    int games = 0, histories = 0, wheels = 0, messages = 0, odds = 0;
    for (int trial = 0; trial < 80; ++trial) {
        SCOPED_TRACE(trial);
        const bool game = trial % 3 == 0;  // 双色球: 6 numbers a line
        // For 双色球, odd and even always add up to 6. Otherwise each is 1 to 3, so a line holds 2 to
        // 6 numbers.
        const int odd = game ? any(2, 4) : any(1, 3);
        const int even = game ? 6 - odd : any(1, 3);
        const int last = game ? any(8, 11) : any(6, 14);
        const int lower = any(0, 30);
        // The upper sum lies 5 to 70 above the lower one, and the target is 3 to 25.
        std::vector<std::string> args = {"--candidates", testing_support::NumbersUpTo(last),
                                         "--odd", std::to_string(odd), "--even", std::to_string(even),
                                         "--lower", std::to_string(lower), "--upper", std::to_string(lower + any(5, 70)),
                                         "--target", std::to_string(any(3, 25))};
        const auto add = [&args](std::initializer_list<std::string> more) { args.insert(args.end(), more); };
        if (any(0, 2) == 0) add({"--exclude", std::to_string(any(1, last))});
        if (any(0, 2) == 0) add({"--span", std::to_string(any(2, 6)) + ":" + std::to_string(any(6, 13))});
        if (any(0, 1) == 0) add({"--tolerance", "1"});
        if (any(0, 1) == 0) add({"--funnel"});
        const bool history = any(0, 1) == 0;
        if (history) {
            ++histories;
            // The file is rewritten for each trial that reads a history. Each draw holds odd +
            // even distinct numbers, taken from 1..33 for 双色球 and from 1..last+2 otherwise, so
            // some draws hold numbers the candidates lack.
            std::ofstream file(path, std::ios::trunc);
            for (int d = 0, count = any(3, 25); d < count; ++d) {
                std::vector<int> numbers;
                while (static_cast<int>(numbers.size()) < odd + even) {
                    const int n = any(1, game ? 33 : last + 2);
                    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
                }
                file << 2026001 + d;
                for (const int n : numbers) file << ' ' << n;
                // Every fifth 双色球 draw has no second-zone number after "+", which gives the prize
                // report draws it cannot price.
                if (game && d % 5 != 4) file << " + " << any(1, 16);
                file << '\n';
            }
            add({"--history", path});
            if (any(0, 1) == 0) add({"--hits"});
            if (any(0, 1) == 0) add({"--stats"});
            if (any(0, 3) == 0) add({"--lift"});
        }
        if (game) {
            ++games;
            add({"--game", "双色球"});
            if (any(0, 4) > 0) add({"--second", std::to_string(any(1, 16))});
            // Prizes are asked for only where a history is there to price them.
            if (history && any(0, 1) == 0) add({"--prizes"});
            if (any(0, 2) == 0) add({"--odds"});
        } else if (any(0, 3) == 0) {
            ++wheels;
            // The cover size runs from 1 to the line size, and --cover-all is added only for ten
            // candidates or fewer.
            add({"--cover", std::to_string(any(1, odd + even)), "--effort", "1"});
            if (last <= 10 && any(0, 1) == 0) add({"--cover-all"});
        }
        // The same options run twice, the second time with --format json, so the two outputs
        // describe one run.
        const Printed text = Cli(args);
        args.insert(args.end(), {"--format", "json"});
        const Printed document = Cli(args);
        ASSERT_EQ(document.status, text.status) << document.err;
        const json report = json::parse(document.out);  // throws, failing the test, where it is no JSON
        EXPECT_EQ(report["exit"].get<int>(), text.status);
        messages += report.contains("message") ? 1 : 0;
        std::vector<std::string> oddsLines;
        // Durations are masked and the odds lines are taken out of the text first, since those
        // lines are checked one by one below.
        EXPECT_EQ(WithoutTimes(TextOf(report)), WithoutTimes(WithoutOdds(text.out, oddsLines))) << document.out;
        if (report.contains("game") && report["game"].contains("odds")) {
            ++odds;
            const json& odds = report["game"]["odds"];
            // Where the odds name the rule they come from and the text holds one odds line more
            // than the tiers plus two, that first line is skipped. The two lines after the tiers
            // are counted but not compared.
            std::size_t line = odds["rules_from"].is_string() && oddsLines.size() > odds["tiers"].size() + 2 ? 1 : 0;
            ASSERT_EQ(oddsLines.size(), odds["tiers"].size() + 2 + line);
            for (const json& tier : odds["tiers"]) {
                const std::string said = "概率 " + Text(tier["name"]) + "：至少一注 " +
                                         DecimalFigure(tier["at_least_one"].get<double>(), 6) + "，平均 " +
                                         DecimalFigure(tier["expected"].get<double>(), 6) + " 注，单注 " +
                                         OneInText(tier["per_ticket"].get<double>());
                EXPECT_EQ(oddsLines[line++], said);
            }
        } else {
            // Without odds in the document, the text may hold no odds line either.
            EXPECT_TRUE(oddsLines.empty());
        }
    }
    // The random runs reached each part.
    EXPECT_GT(games, 10);
    EXPECT_GT(histories, 20);
    EXPECT_GT(wheels, 3);
    EXPECT_GT(messages, 3);
    EXPECT_GT(odds, 2);
}

// What writes no report: a usage error, a file that cannot be used.
TEST(JsonReport, IsWrittenOnlyWhereTheRunReportedOrEndedWithAMessage) {
    // The fourteen entries put the upper sum "20" at index 9, which the next case changes.
    const std::vector<std::string> run = {"--candidates", "1,2,3,4,5,6", "--odd", "1", "--even", "1",
                                          "--lower", "0", "--upper", "20", "--target", "5", "--format", "json"};
    const Printed reported = Cli(run);
    EXPECT_EQ(reported.status, 0);
    EXPECT_EQ(json::parse(reported.out)["report"].size(), 2U);
    std::vector<std::string> nothing = run;
    nothing[9] = "3";  // no sum strictly between 0 and 3
    const Printed message = Cli(nothing);
    EXPECT_EQ(message.status, 1);
    EXPECT_TRUE(json::parse(message.out).contains("message"));
    std::vector<std::string> usage = run;
    usage.insert(usage.end(), {"--span", "x"});
    const Printed refused = Cli(usage);
    // A usage error exits with 2 and writes nothing to standard output, not even an empty
    // document.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    std::vector<std::string> missing = run;
    missing.insert(missing.end(), {"--history", ::testing::TempDir() + "no-such-history.txt"});
    const Printed failed = Cli(missing);
    // A history file that cannot be read exits with 1 and writes nothing to standard output, and
    // the error names the file.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find("no-such-history.txt"), std::string::npos);
    // A player's lines checked: the figures of the check's line.
    const std::string lines = ::testing::TempDir() + "json-lines.txt";
    std::ofstream(lines, std::ios::trunc) << "1 2\n3 4\n";
    std::vector<std::string> check = run;
    check.insert(check.end(), {"--cover", "1", "--check", lines});
    // Dropping the last six entries removes --format json and the four check options. The check
    // options are then added back, so the text run differs only in its format.
    std::vector<std::string> checkText(check.begin(), check.end() - 6);
    checkText.insert(checkText.end(), {"--cover", "1", "--check", lines});
    const Printed checked = Cli(check), said = Cli(checkText);
    const json figures = json::parse(checked.out)["check"];
    // The text's check line must hold the very figures of the document's check object, each dumped
    // as a number.
    EXPECT_NE(said.out.find("检查：" + figures["lines"].dump() + " 注，覆盖 " + figures["covered"].dump() + " / " +
                            figures["rows"].dump() + " 组，漏 " + figures["missed"].dump() + " 组\n"),
              std::string::npos)
        << said.out << checked.out;
    EXPECT_EQ(figures["lines"], 2);
    // A text that is no UTF-8 is written with the replacement character, never refused.
    std::vector<std::string> bytes = run;
    // A 0xFF byte makes the candidates text invalid UTF-8, yet the output must still be JSON that
    // parses.
    bytes[1] = "1,2,3,4,5,6\xFF";
    const Printed odd = Cli(bytes);
    EXPECT_TRUE(json::accept(odd.out)) << odd.out;
}

}  // namespace
}  // namespace xuanhao
