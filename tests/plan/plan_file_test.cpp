#include "plan/plan_file.h"

#include <gtest/gtest.h>

#include <random>

#include "conditions/condition_kinds.h"
#include "convert/encoding.h"

namespace xuanhao {
namespace {

// A text a player, a paste or a file might give a box: any bytes, the ones a
// line or an editor would lose among them.
std::string AnyText(std::mt19937& random) {
    static const std::string pieces[] = {"",  "1,2,3", "-5", " ", "\\", "|",  "\n", "\r\n", "\t", "=", " = ",
                                         "#", "１２", "，", "\xFF", "\xE4\xB8", "\\x41", "条件 ", "01 02"};
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 4)(random);
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    return text;
}

Plan AnyPlan(std::mt19937& random) {
    Plan plan;
    const auto maybe = [&random] { return std::uniform_int_distribution<int>(0, 3)(random) > 0; };
    for (const auto member : {&Plan::candidates, &Plan::odd, &Plan::even, &Plan::lower, &Plan::upper, &Plan::target})
        if (maybe()) plan.*member = AnyText(random);
    if (maybe()) {
        plan.conditions.emplace();
        for (const ConditionKind* kind : ConditionKinds()) {
            const int copies = kind->repeated ? std::uniform_int_distribution<int>(0, 3)(random) : maybe();
            for (int c = 0; c < copies; ++c) {
                ConditionText text{std::string(kind->key), {}, maybe() && maybe() ? false : true};
                for (std::size_t f = 0; f < kind->fields.size(); ++f) text.fields.push_back(AnyText(random));
                plan.conditions->push_back(std::move(text));
            }
        }
    }
    if (maybe()) plan.tolerance = std::uniform_int_distribution<int>(0, 99)(random);
    if (maybe()) plan.lastDraw = AnyText(random);
    if (maybe()) plan.wheelBase = std::uniform_int_distribution<int>(0, 1)(random);
    if (maybe()) plan.match = std::uniform_int_distribution<int>(1, 64)(random);
    if (maybe()) plan.guarantee = std::uniform_int_distribution<int>(1, 64)(random);
    if (maybe()) plan.effort = std::uniform_int_distribution<int>(1, 9)(random);
    if (maybe()) plan.history = "/home/玩家/开奖 " + AnyText(random) + ".txt";
    if (maybe()) plan.game = maybe() ? "双色球" : AnyText(random);
    if (maybe()) plan.second = AnyText(random);
    if (maybe()) plan.bigPool = maybe();
    if (maybe()) plan.addOn = maybe();
    return plan;
}

// Every text comes back byte for byte, and the file stays text an editor opens:
// UTF-8, one item a line, no space at a line's end.
TEST(PlanFile, EveryTextComesBackByteForByteFromAFileThatIsPlainText) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const Plan plan = AnyPlan(random);
        const std::string file = WritePlan(plan);
        ASSERT_TRUE(AsUtf8(file) == file) << "the file is UTF-8";
        std::size_t items = 0;
        for (std::size_t at = 0, end; at < file.size(); at = end + 1) {
            end = file.find('\n', at);
            ASSERT_NE(end, std::string::npos);
            const std::string line = file.substr(at, end - at);
            EXPECT_EQ(line.find('\r'), std::string::npos);
            EXPECT_FALSE(!line.empty() && (line.back() == ' ' || line.back() == '\t')) << line;
            items += line[0] != '#' ? 1 : 0;
        }
        const std::size_t wanted = [&plan] {
            std::size_t count = plan.conditions ? plan.conditions->size() : 0;
            for (const bool given : {plan.candidates.has_value(), plan.odd.has_value(), plan.even.has_value(),
                                     plan.lower.has_value(), plan.upper.has_value(), plan.target.has_value(),
                                     plan.tolerance.has_value(), plan.lastDraw.has_value(),
                                     plan.wheelBase.has_value(), plan.match.has_value(),
                                     plan.guarantee.has_value(),
                                     plan.effort.has_value(), plan.history.has_value(), plan.game.has_value(),
                                     plan.second.has_value(), plan.bigPool.has_value(), plan.addOn.has_value()})
                count += given ? 1 : 0;
            return count;
        }();
        EXPECT_EQ(items, wanted);
        if (wanted == 0) continue;
        const Result<Plan> read = ReadPlan(file, "方案.txt");
        ASSERT_TRUE(read) << read.Message() << "\n" << file;
        // An empty list of conditions is written as none.
        Plan expected = plan;
        if (expected.conditions && expected.conditions->empty()) expected.conditions.reset();
        EXPECT_TRUE(*read == expected) << file;
    }
}

TEST(PlanFile, ReadsWhatAPlayerWritesAndNamesTheLineThatCannotBeUsed) {
    const Result<Plan> written = ReadPlan(
        "\xEF\xBB\xBF# 我的方案\r\n\r\n号码 = 01 02 03 04 05 06 07 08\r\n奇数 = \r\n"
        "条件 include 必须 = 3,5\r\n条件 group = 1,2|1:2\r\n条件 group = |\r\n  # 一条注释\r\n容错 = 1\r\n",
        "方案.txt");
    ASSERT_TRUE(written) << written.Message();
    EXPECT_EQ(written->candidates, "01 02 03 04 05 06 07 08");
    EXPECT_EQ(written->odd, "");
    EXPECT_FALSE(written->even.has_value());
    ASSERT_TRUE(written->conditions.has_value());
    ASSERT_EQ(written->conditions->size(), 3U);
    EXPECT_EQ((*written->conditions)[0].fields, std::vector<std::string>{"3,5"});
    EXPECT_TRUE((*written->conditions)[0].must);
    EXPECT_EQ((*written->conditions)[1].fields, (std::vector<std::string>{"1,2", "1:2"}));
    EXPECT_EQ((*written->conditions)[2].fields, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(written->tolerance, 1);
    // The Chinese code page reads too.
    const Result<Plan> gbk = ReadPlan("\xC9\xCF\xC6\xDA\xBF\xAA\xBD\xB1 = 1,2\n", "方案.txt");  // 上期开奖
    ASSERT_TRUE(gbk) << gbk.Message();
    EXPECT_EQ(gbk->lastDraw, "1,2");

    const std::pair<const char*, const char*> faults[] = {
        {"号码 = 1\n颜色 = 红\n", "方案 方案.txt 第 2 行：没有 “颜色” 这一项"},
        {"号码=1\n", "方案 方案.txt 第 1 行：不是 “名称 = 内容” 的形式"},
        {"条件 colour = 1\n", "方案 方案.txt 第 1 行：没有条件 “colour”"},
        {"条件 include = 1|2\n", "方案 方案.txt 第 1 行：胆码只有 1 格，这里有 2 格（格间以 | 分隔，| 本身写作 \\|）"},
        {"号码 = 1\\q\n", "方案 方案.txt 第 1 行：“\\q” 不是能用的转义（\\ 本身写作 \\\\）"},
        {"号码 = 1\\\n", "方案 方案.txt 第 1 行：行末的 \\ 后面缺少字符（\\ 本身写作 \\\\）"},
        {"容错 = 100\n", "方案 方案.txt 第 1 行：容错须为 0 到 99 的整数，而不是 “100”"},
        {"努力 = x\n", "方案 方案.txt 第 1 行：努力须为 1 到 9 的整数，而不是 “x”"},
        {"旋转矩阵 = 全部\n", "方案 方案.txt 第 1 行：旋转矩阵须为 “结果” 或 “全部组合”，而不是 “全部”"},
        {"追加 = 要\n", "方案 方案.txt 第 1 行：追加须为 “是” 或 “否”，而不是 “要”"},
        {"# 只有注释\n\n", "方案 方案.txt 里什么也没有"},
        {"号码 = \xFF\xFF\n", "读不了方案 方案.txt：既不是 UTF-8 也不是 GBK 编码的文字"},
    };
    for (const auto& [file, says] : faults) {
        SCOPED_TRACE(file);
        const Result<Plan> read = ReadPlan(file, "方案.txt");
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Message(), says);
    }
}

}  // namespace
}  // namespace xuanhao
