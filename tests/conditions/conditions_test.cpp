#include "conditions/conditions.h"

#include <gtest/gtest.h>

#include <set>

#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"
#include "conditions/row_measures.h"

namespace xuanhao {
namespace {

TEST(Conditions, EachConditionOnRows) {
    struct Case {
        const char* name;
        ConditionTexts texts;
        std::vector<std::int32_t> row;
        bool passes;
    };
    const Case cases[] = {
        {"none", {}, {1, 2, 3}, true},
        {"include present", {{"include", {"2,3"}}}, {1, 2, 3}, true},
        {"include missing", {{"include", {"2,4"}}}, {1, 2, 3}, false},
        {"include a negative", {{"include", {"-5"}}}, {-5, 0, 7}, true},
        {"exclude absent", {{"exclude", {"4,5"}}}, {1, 2, 3}, true},
        {"exclude present", {{"exclude", {"3"}}}, {1, 2, 3}, false},
        {"group: duplicates count once per member", {{"group", {"7", "2:2"}}}, {7, 7, 9}, true},
        {"group: too few", {{"group", {"1,2", "3:"}}}, {1, 2, 9}, false},
        {"group: at most, open least", {{"group", {"1,2", ":1"}}}, {1, 5, 9}, true},
        {"two groups, one fails", {{"group", {"1", "1:1"}}, {"group", {"9", "0:0"}}}, {1, 5, 9}, false},
        {"span inside", {{"span", {"8:8"}}}, {1, 5, 9}, true},
        {"span of negatives", {{"span", {"10:"}}}, {-6, 4}, true},
        {"span of one member", {{"span", {":0"}}}, {4}, true},
        {"run of 3", {{"run", {"3:3"}}}, {4, 5, 6, 9}, true},
        {"run through a duplicate", {{"run", {"3:3"}}}, {4, 5, 5, 6}, true},
        {"run of one member", {{"run", {"1:1"}}}, {8}, true},
        {"run too short", {{"run", {"2:"}}}, {1, 3, 5}, false},
        // Differences 1,2,3,4,5,... of 1 2 3 4 6: {1,2,3,4,5} minus 4 = 1.
        {"ac value", {{"ac", {"1:1"}}}, {1, 2, 3, 4, 6}, true},
        {"ac of duplicates", {{"ac", {":0"}}}, {3, 3, 5}, true},
        {"ac too small", {{"ac", {"2:"}}}, {1, 2, 3, 4, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<Conditions> conditions = ParseConditions(c.texts);
        ASSERT_TRUE(conditions) << conditions.Message();
        EXPECT_EQ(PassesConditions(*conditions, c.row), c.passes);
    }
    EXPECT_EQ(AcValueOf(std::vector<std::int32_t>{3, 3, 5}), -1);  // {2} minus 2
    EXPECT_EQ(LongestRunOf(std::vector<std::int32_t>{-1, 0, 1}), 3);
}

TEST(ConditionTexts, ReadsSetsAndRangesAsPlayersTypeThem) {
    const auto set = ParseNumberSet("３， 1 , 2　", "胆码");  // spaces around the numbers
    ASSERT_TRUE(set) << set.Message();
    EXPECT_EQ(*set, (std::vector<std::int64_t>{1, 2, 3}));
    const auto open = ParseCountRange("10:", "跨度");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->least, 10);
    EXPECT_FALSE(open->most);
    const auto one = ParseCountRange(" 3 ", "连号");  // one number: 3:3
    ASSERT_TRUE(one);
    EXPECT_EQ(one->least, 3);
    EXPECT_EQ(one->most, 3);
    EXPECT_EQ(SplitAtFirstColon("7,8:：１"), (std::pair<std::string, std::string>{"7,8", ":1"}));
    EXPECT_EQ(SplitAtFirstColon("6,9"), (std::pair<std::string, std::string>{"6,9", ""}));

    // Those that restrict nothing are off: an empty text, a group with no count.
    const ConditionTexts texts = {
        {"include", {"３， 1 , 2　"}}, {"exclude", {"-4"}},   {"group", {"1,2,3", "1:2"}},
        {"group", {"7,8", ":1"}},     {"group", {"", ""}},   {"group", {"4,5", ":"}},
        {"group", {"6,9", ""}},       {"span", {"10:"}},     {"run", {" 3 "}},
        {"ac", {""}}};
    const auto conditions = ParseConditions(texts);
    ASSERT_TRUE(conditions) << conditions.Message();
    std::vector<std::string> inUse;
    for (const ConditionInUse& condition : conditions->inUse) inUse.push_back(condition.rowName);
    EXPECT_EQ(inUse, (std::vector<std::string>{"胆码", "杀号", "号码组1", "号码组2", "跨度", "最长连号"}));
}

TEST(ConditionTexts, ABadTextNamesItsCondition) {
    struct Case {
        const char* name;
        ConditionTexts texts;
        const char* says;
    };
    const Case cases[] = {
        {"letters in a set", {{"include", {"1,a"}}}, "胆码"},
        {"an empty item", {{"exclude", {"1,,2"}}}, "杀号"},
        {"a number too large", {{"exclude", {"99999999999999999999"}}}, "杀号"},
        {"a space inside a number of a set", {{"include", {"1 2"}}},
         "胆码：“1 2” 不是以逗号分隔的整数（“1 2” 中间有空格，不是一个整数）"},
        {"a space inside a bound", {{"span", {"1 0:20"}}}, "跨度"},
        {"a space inside one number", {{"ac", {"1 0"}}}, "AC 值"},
        {"a range of three parts", {{"run", {"1:2:3"}}}, "连号"},
        {"least above most", {{"ac", {"5:2"}}}, "AC 值"},
        {"a group without numbers", {{"group", {"", "1:2"}}}, "号码组1"},
        {"five groups", ConditionTexts(5, {"group", {"1", "1:"}}), "号码组5"},
        {"a group's bad range", {{"group", {"1", "x"}}}, "号码组1 的个数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto conditions = ParseConditions(c.texts);
        ASSERT_FALSE(conditions);
        EXPECT_EQ(conditions.Message().rfind(c.says, 0), 0U) << conditions.Message();
        EXPECT_EQ(conditions.Message().find('\n'), std::string::npos);
    }
}

// What every kind must be, whatever it tests: findable by its option, off
// while its texts are empty, and naming itself when a text cannot be read.
TEST(ConditionKinds, EachIsDescribedWhole) {
    std::set<std::string_view> keys, labels;
    for (const ConditionKind* kind : ConditionKinds()) {
        SCOPED_TRACE(std::string(kind->key));
        EXPECT_TRUE(keys.insert(kind->key).second) << "one option each";
        EXPECT_TRUE(labels.insert(kind->label).second) << "one row name each";
        EXPECT_EQ(FindConditionKind(kind->key), kind);
        ASSERT_FALSE(kind->fields.empty());
        ASSERT_NE(kind->read, nullptr);
        EXPECT_FALSE(kind->syntax.empty());
        EXPECT_FALSE(kind->help.empty());
        for (const ConditionField& field : kind->fields) {
            EXPECT_FALSE(field.objectName.empty());
            EXPECT_FALSE(field.placeholder.empty());
            EXPECT_FALSE(field.tooltip.empty());
        }
        const std::vector<std::string> empty(kind->fields.size());
        const auto off = kind->read(empty, "名");
        ASSERT_TRUE(off) << off.Message();
        EXPECT_EQ(*off, nullptr) << "off while empty";
        const std::vector<std::string> bad(kind->fields.size(), "x");
        const auto refused = kind->read(bad, "名");
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.Message().rfind("名", 0), 0U) << refused.Message();
    }
    EXPECT_EQ(FindConditionKind("rows"), nullptr);
}

TEST(ConditionTexts, DescribesWhatIsTyped) {
    EXPECT_EQ(DescribeConditions({}), "");
    EXPECT_EQ(DescribeConditions({{"include", {"3,17"}},
                                  {"group", {"", " "}},
                                  {"group", {"1,2", "2"}},
                                  {"span", {"20:30"}},
                                  {"run", {""}}}),
              "胆码 3,17；号码组2 1,2 个数 2；跨度 20:30");
}

TEST(WhyNoRowPasses, NamesThePlainReasons) {
    const std::vector<std::int32_t> candidates = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* name;
        ConditionTexts texts;
        std::vector<std::string> reasons;
    };
    const Case cases[] = {
        {"nothing plain", {{"include", {"3"}}, {"exclude", {"4"}}}, {}},
        {"a 胆码 that is no candidate", {{"include", {"3,40"}}}, {"胆码 40 不在候选号码里"}},
        {"a number both 胆码 and 杀号", {{"include", {"7"}}, {"exclude", {"2,7"}}}, {"7 既是胆码又是杀号"}},
        {"more 胆码 than members", {{"include", {"1,2,3,4"}}}, {"胆码有 4 个，多于每组的 3 个号码"}},
        {"a group asking for more than it has",
         {{"group", {"1,2,30", "3:"}}},
         {"号码组1 在候选号码里只有 2 个号码，却要至少 3 个"}},
        {"a group asking for more than a row holds",
         {{"group", {"", ""}}, {"group", {"1,2,3,4,5", "4:5"}}},
         {"号码组2 要至少 4 个，多于每组的 3 个号码"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<Conditions> conditions = ParseConditions(c.texts);
        ASSERT_TRUE(conditions) << conditions.Message();
        EXPECT_EQ(WhyNoRowPasses(*conditions, candidates, 3), c.reasons);
    }
}

}  // namespace
}  // namespace xuanhao
