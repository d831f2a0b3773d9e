/*
 * Checks the condition layer on rows and on what players type. ParseConditions reads
 * ConditionTexts, each a kind key with its field texts and an optional must flag, into Conditions,
 * optionally guided by a ConditionSetting that holds the largest candidate, the last draw, the
 * line size and whether every candidate lies within the largest. PassesConditions tests a row
 * against the parsed set, and DrawPassesConditions tests a past draw against the draw before it.
 * The kind registry behind ConditionKinds and FindConditionKind is checked for completeness and
 * for ratio texts that read back. The text readers, DescribeConditions and WhyNoRowPasses are
 * checked on sample inputs.
 */
#include "conditions/conditions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"
#include "conditions/row_measures.h"

namespace xuanhao {
namespace {

// Each case is parsed with no setting. A range "a:b" may leave either side open, and a single
// number n means n:n.
TEST(Conditions, EachConditionOnRows) {
    struct Case {
        const char* name;
        ConditionTexts texts;
        std::vector<std::int32_t> row;
        bool passes;
    };
    // A group counts row members, so 7 7 9 holds two members of the group {7}. A run passes
    // through a repeated value, so 4 5 5 6 is a run of 3.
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
    // Every case must parse before its pass or fail is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<Conditions> conditions = ParseConditions(c.texts);
        ASSERT_TRUE(conditions) << conditions.Message();
        EXPECT_EQ(PassesConditions(*conditions, c.row), c.passes);
    }
    // The AC value is not clamped at zero: 3 3 5 gives -1, which is why ":0" passes it in the
    // table above.
    EXPECT_EQ(AcValueOf(std::vector<std::int32_t>{3, 3, 5}), -1);  // {2} minus 2
    // Runs count through zero and negative values, so -1 0 1 is one run of 3.
    EXPECT_EQ(LongestRunOf(std::vector<std::int32_t>{-1, 0, 1}), 3);
}

// The conditions players use, over 1..33 (大 from 17) and the last draw 1 5 9 20 33.
TEST(Conditions, TheConditionsPlayersUseOnRows) {
    // The largest candidate sets the default split for 大 and the zones in these cases, and the
    // last draw feeds 重号 and 邻号.
    ConditionSetting setting;
    setting.largest = 33;
    setting.lastDraw = std::vector<std::int64_t>{1, 5, 9, 20, 33};
    struct Case {
        const char* name;
        ConditionText text;
        std::vector<std::int32_t> row;
        bool passes;
    };
    // With the split at 17, the row 1 2 17 20 33 has three big numbers (17, 20, 33) and two small
    // ones, so 3:2 passes and neither 4:1 nor 2:3 does. With the split at 21, only 33 is big,
    // giving 1:4.
    const Case cases[] = {
        {"大小比 3:2 with 17 as the split", {"big-small", {"3:2"}}, {1, 2, 17, 20, 33}, true},
        {"大小比, one of the patterns", {"big-small", {"4:1,2:3"}}, {1, 2, 17, 20, 33}, false},
        {"大小比, a split of its own", {"big-small", {"1:4", "21"}}, {1, 2, 17, 20, 33}, true},
        {"大小比, a value twice counts twice", {"big-small", {"2:1"}}, {20, 20, 3}, true},
        {"质合比: 1 is 质, 0 and 9 合", {"prime-composite", {"3:2"}}, {0, 1, 2, 9, 13}, true},
        {"012路比 with −1 in 2路", {"road012", {"1:1:2"}}, {-1, 3, 4, 8}, true},
        {"区间比 of 1..33 in 3: 11|22|33", {"zones", {"1:2:1"}}, {11, 12, 22, 23}, true},
        {"区间比, a member below 1 is in no zone", {"zones", {"1:1:1"}}, {0, 1, 12, 23}, true},
        {"区间比 of 1..33 in 4: 9 9 8 8", {"zones", {"1:1:1:1"}}, {9, 10, 18, 26}, true},
        {"区间比 of 1..33 in 4, a boundary", {"zones", {"2:0:1:1"}}, {9, 10, 18, 26}, false},
        {"断区: the middle zone empty", {"empty-zones", {"1"}}, {1, 5, 23, 30}, true},
        {"断区 of 2 zones", {"empty-zones", {"0", "2"}}, {1, 5, 23, 30}, true},
        {"和值尾 of 1+2+20 = 23", {"sum-tail", {"3,8"}}, {1, 2, 20}, true},
        {"和值尾 of a negative sum", {"sum-tail", {"7"}}, {-10, 3}, true},
        {"首号", {"first", {"1:5"}}, {6, 9, 30}, false},
        {"尾号", {"last", {"28:35"}}, {6, 9, 30}, true},
        {"尾数个数: 1 11 21 2 have two", {"tails", {"2"}}, {1, 11, 21, 2}, true},
        {"同尾: three share 1", {"same-tail", {":2"}}, {1, 11, 21, 2}, false},
        {"连号个数: 1,2,3 holds two", {"pairs", {"2"}}, {1, 2, 3, 7}, true},
        {"连号个数: a value twice pairs twice", {"pairs", {"2"}}, {4, 5, 5, 9}, true},
        {"重号: 5 and 20", {"repeat", {"2"}}, {5, 6, 20, 31}, true},
        {"邻号: 6 beside 5, 21 beside 20, 2 beside 1", {"neighbours", {"3"}}, {2, 6, 21, 25}, true},
        {"邻号: a number drawn is no neighbour", {"neighbours", {"0"}}, {5, 9, 13}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each text is read alone with the setting, and Any() confirms that it turned a condition
        // on rather than being read as off.
        const Result<Conditions> conditions = ParseConditions({c.text}, setting);
        ASSERT_TRUE(conditions) << conditions.Message();
        ASSERT_TRUE(conditions->Any());
        EXPECT_EQ(PassesConditions(*conditions, c.row), c.passes);
    }
}

// 容错 forgives failed conditions up to its count, never one marked 必须;
// each group counts as one.
TEST(Conditions, TheToleranceForgivesAllButTheConditionsMarkedMust) {
    const std::vector<std::int32_t> row = {1, 2, 3};  // fails the span, the 胆码 and both groups
    struct Case {
        const char* name;
        std::int64_t tolerance;
        bool mustSpan;
        bool passes;
    };
    const Case cases[] = {
        {"no tolerance", 0, false, false},     {"three of four forgiven", 3, false, false},
        {"four forgiven", 4, false, true},     {"a must that fails", 4, true, false},
        {"more than enough", 9, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The span of 1 2 3 is 2, short of 5. The 胆码 9 is absent. The first group allows none of
        // 1,2,3 but gets three, and the second wants at least one of 7,8 but gets none. That makes
        // four failures, so a tolerance of 3 leaves one and 4 forgives all, unless the span is
        // marked must.
        ConditionTexts texts = {{"span", {"5:"}, c.mustSpan},
                                {"include", {"9"}},
                                {"group", {"1,2,3", "0"}},
                                {"group", {"7,8", "1:"}},
                                {"ac", {"0:"}}};  // passes
        Result<Conditions> conditions = ParseConditions(texts);
        ASSERT_TRUE(conditions) << conditions.Message();
        // The tolerance is set on the parsed conditions, not read from the texts.
        conditions->tolerance = c.tolerance;
        EXPECT_EQ(PassesConditions(*conditions, row), c.passes);
        // With no draw before, DrawPassesConditions gives the same answer as PassesConditions
        // here, since none of these conditions looks at a last draw.
        EXPECT_EQ(DrawPassesConditions(*conditions, row, std::nullopt), c.passes);
    }
    Result<Conditions> countable = ParseConditions({{"include", {"9"}}, {"group", {"1,2,3", "0"}}});
    ASSERT_TRUE(countable);
    EXPECT_TRUE(countable->ForSums(3));
    countable->tolerance = 1;
    EXPECT_FALSE(countable->ForSums(3)) << "a tolerance makes them one test, counted by search";
}

// The defaults players expect: 大号起点 from the largest candidate.
TEST(Conditions, TheSplitOfBigAndSmallFollowsTheLargestCandidate) {
    // The split is half the largest, rounded down, plus one: 33 gives 17, 35 gives 18, 15 gives 8
    // and 80 gives 41. The pattern 1:0 on a single-member row passes only for a big number.
    for (const auto& [largest, split] : {std::pair{33, 17}, {35, 18}, {15, 8}, {80, 41}}) {
        SCOPED_TRACE(largest);
        ConditionSetting setting;
        setting.largest = largest;
        const auto allBig = ParseConditions({{"big-small", {"1:0"}}}, setting);
        ASSERT_TRUE(allBig) << allBig.Message();
        EXPECT_TRUE(PassesConditions(*allBig, std::vector<std::int32_t>{split}));
        EXPECT_FALSE(PassesConditions(*allBig, std::vector<std::int32_t>{split - 1}));
    }
}

// A chart's ratio of a draw is the pattern its condition passes it with.
TEST(ConditionKinds, ARatioIsThePatternItsConditionPasses) {
    ConditionSetting setting;
    setting.largest = 33;
    // With largest 33, this draw gives the following ratios. Big from 17 gives 3:3. 质 counts 1, 2,
    // 3 and 17 against 18 and 33, giving 4:2. Remainders 0, 1 and 2 hold 3 18 33, then 1, then 2
    // 17, giving 3:1:2. Zones 1..11, 12..22 and 23..33 hold three, two and one, giving 3:2:1.
    const std::vector<std::int32_t> draw = {1, 2, 3, 17, 18, 33};
    const std::pair<const char*, const char*> ratios[] = {
        {"big-small", "3:3"}, {"prime-composite", "4:2"}, {"road012", "3:1:2"}, {"zones", "3:2:1"}};
    std::set<std::string> withRatio;
    for (const ConditionKind* kind : ConditionKinds())
        if (kind->ratio != nullptr) withRatio.insert(std::string(kind->key));
    // Exactly these four kinds offer a ratio, and every other kind leaves it null.
    EXPECT_EQ(withRatio.size(), std::size(ratios));
    std::mt19937 random(5);
    for (const auto& [key, ratio] : ratios) {
        SCOPED_TRACE(key);
        const ConditionKind* kind = FindConditionKind(key);
        ASSERT_NE(kind, nullptr);
        ASSERT_NE(kind->ratio, nullptr);
        EXPECT_EQ(kind->ratio(draw, setting), ratio);
        // Each round builds a random row of six values from -3 to 40, with repeats and
        // out-of-range values allowed. A kind's ratio text, read back as its condition, must pass
        // the very row it came from.
        for (int round = 0; round < 200; ++round) {
            std::vector<std::int32_t> any;
            for (int m = 0; m < 6; ++m) any.push_back(std::uniform_int_distribution<int>(-3, 40)(random));
            const std::string text = kind->ratio(any, setting);
            const auto passes = ParseConditions({{key, {text}}}, setting);
            ASSERT_TRUE(passes) << passes.Message();
            EXPECT_TRUE(PassesConditions(*passes, any)) << text;
        }
    }
    // Without a largest candidate there is no split, and the ratio text is empty.
    EXPECT_EQ(FindConditionKind("big-small")->ratio(draw, ConditionSetting{}), "") << "no largest, no split";
}

// 重号 and 邻号 need a last draw; past draws are tested against the one before.
TEST(Conditions, TheLastDrawIsNeededAndPastDrawsTakeTheOneBefore) {
    // 重号 parsed without a last draw is refused, with a message that starts with its name.
    const auto none = ParseConditions({{"repeat", {"1"}}});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.Message().rfind("重号：没有上期号码", 0), 0U) << none.Message();
    ConditionSetting setting;
    setting.lastDraw = std::vector<std::int64_t>{1, 2, 3};
    const auto repeat = ParseConditions({{"repeat", {"1"}}, {"neighbours", {"0"}}}, setting);
    ASSERT_TRUE(repeat) << repeat.Message();
    // Against the draw before, 10 20 30, the draw 10 15 25 repeats one number and has no
    // neighbour, so both conditions pass. Against the last draw 1 2 3, it repeats none.
    const std::vector<std::int32_t> before = {10, 20, 30}, draw = {10, 15, 25};
    EXPECT_FALSE(PassesConditions(*repeat, draw)) << "against the last draw 1 2 3";
    EXPECT_TRUE(DrawPassesConditions(*repeat, draw, std::span<const std::int32_t>(before)));
    EXPECT_FALSE(DrawPassesConditions(*repeat, std::vector<std::int32_t>{11, 15, 25},
                                      std::span<const std::int32_t>(before)))
        << "11 is beside 10";
    EXPECT_TRUE(DrawPassesConditions(*repeat, draw, std::nullopt)) << "the first draw passes them";
}



TEST(ConditionTexts, ReadsSetsAndRangesAsPlayersTypeThem) {
    // Full-width digits and commas and the ideographic space are read like their ASCII forms, and
    // the set comes back sorted ascending.
    const auto set = ParseNumberSet("３， 1 , 2　", "胆码");  // spaces around the numbers
    ASSERT_TRUE(set) << set.Message();
    EXPECT_EQ(*set, (std::vector<std::int64_t>{1, 2, 3}));
    // As a site prints a draw: apart by spaces, 、 or full-width commas, zero-padded.
    for (const char* printed : {"01 05  12 33", "01、05、12、33", "01，05 12,33", "\t01\t05 12\n33 "}) {
        SCOPED_TRACE(printed);
        const auto draw = ParseNumberSet(printed, "上期号码");
        ASSERT_TRUE(draw) << draw.Message();
        EXPECT_EQ(*draw, (std::vector<std::int64_t>{1, 5, 12, 33}));
    }
    // An open side is an empty optional, so "10:" has least 10 and no most.
    const auto open = ParseCountRange("10:", "跨度");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->least, 10);
    EXPECT_FALSE(open->most);
    const auto one = ParseCountRange(" 3 ", "连号");  // one number: 3:3
    ASSERT_TRUE(one);
    EXPECT_EQ(one->least, 3);
    EXPECT_EQ(one->most, 3);
    // A full-width colon and digit come back as ASCII, and only the first colon splits, so the
    // second part keeps the other colon: "7,8:：１" gives "7,8" and ":1".
    EXPECT_EQ(SplitAtFirstColon("7,8:：１"), (std::pair<std::string, std::string>{"7,8", ":1"}));
    // With no colon, the second part is empty.
    EXPECT_EQ(SplitAtFirstColon("6,9"), (std::pair<std::string, std::string>{"6,9", ""}));

    // Those that restrict nothing are off: an empty text, a group with no count.
    const ConditionTexts texts = {
        {"include", {"３， 1 , 2　"}}, {"exclude", {"-4"}},   {"group", {"1,2,3", "1:2"}},
        {"group", {"7,8", ":1"}},     {"group", {"", ""}},   {"group", {"4,5", ":"}},
        {"group", {"6,9", ""}},       {"span", {"10:"}},     {"run", {" 3 "}},
        {"ac", {""}}};
    const auto conditions = ParseConditions(texts);
    ASSERT_TRUE(conditions) << conditions.Message();
    EXPECT_TRUE(ParseConditions(ConditionTexts(9, {"group", {"1", "1:"}}))) << "as many groups as given";
    std::vector<std::string> inUse;
    for (const ConditionInUse& condition : conditions->inUse) inUse.push_back(condition.rowName);
    // Row names follow the order the texts were given, and the run is listed as 最长连号 although its
    // errors are named 连号.
    EXPECT_EQ(inUse, (std::vector<std::string>{"胆码", "杀号", "号码组1", "号码组2", "跨度", "最长连号"}));
}

TEST(ConditionTexts, ABadTextNamesItsCondition) {
    struct Case {
        const char* name;
        ConditionTexts texts;
        const char* says;
    };
    // Groups are named by their place among the groups given, so the first one is 号码组1, and its
    // count range is named "号码组1 的个数".
    const Case cases[] = {
        {"letters in a set", {{"include", {"1,a"}}}, "胆码"},
        {"an empty item", {{"exclude", {"1,,2"}}}, "杀号"},
        {"a number too large", {{"exclude", {"99999999999999999999"}}}, "杀号"},
        {"a word among numbers apart by spaces", {{"include", {"01 05 x 12"}}},
         "胆码：“01 05 x 12” 不是以逗号或空格分隔的整数（“x” 不是整数）"},
        {"two commas with nothing between", {{"include", {"1, ,2"}}},
         "胆码：“1, ,2” 不是以逗号或空格分隔的整数（两个逗号之间是空的）"},
        {"a space inside a bound", {{"span", {"1 0:20"}}}, "跨度"},
        {"a space inside one number", {{"ac", {"1 0"}}}, "AC 值"},
        {"a range of three parts", {{"run", {"1:2:3"}}}, "连号"},
        {"least above most", {{"ac", {"5:2"}}}, "AC 值"},
        {"a group without numbers", {{"group", {"", "1:2"}}}, "号码组1"},
        {"a group's bad range", {{"group", {"1", "x"}}}, "号码组1 的个数"},
        {"a ratio of three parts for two", {{"big-small", {"3:1:1"}}}, "大小比：“3:1:1” 要有 2 个"},
        {"a negative count", {{"road012", {"2:-1:1"}}}, "012路比"},
        {"zones of different lengths", {{"zones", {"2:2:1,3:2"}}}, "区间比"},
        {"a split that is no number", {{"big-small", {"3:2", "x"}}}, "大小比 的大号起点"},
        {"a tail that is no digit", {{"sum-tail", {"3,10"}}}, "和值尾"},
        {"no zone count", {{"empty-zones", {"1", "0"}}}, "断区 的区数"},
    };
    ConditionSetting setting;
    setting.largest = 33;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto conditions = ParseConditions(c.texts, setting);
        ASSERT_FALSE(conditions);
        // Every message must start with the expected text and fit on one line.
        EXPECT_EQ(conditions.Message().rfind(c.says, 0), 0U) << conditions.Message();
        EXPECT_EQ(conditions.Message().find('\n'), std::string::npos);
    }
}

// Given a line size, a ratio pattern whose counts cannot make a line is refused. For example, 2:5
// counts 7 numbers where a line holds 6, and a single number stands for every part, so "80" is
// 80:80. Zones that fall short of a line are allowed only where members may lie outside every
// zone.
TEST(ConditionTexts, ARatioNoLineCanShowIsRefused) {
    struct Case {
        const char* name;
        ConditionText text;
        std::int32_t lineSize;
        bool everyCandidateInAZone;
        const char* says;  // empty: read
    };
    const Case cases[] = {
        {"one number stands for it at every part", {"prime-composite", {"80"}}, 5, true,
         "质合比：“80” 中的 80:80 共 160 个号码，每注是 5 个号码，没有一注能符合"},
        {"one of several patterns too few", {"big-small", {"3:2,2:2"}}, 5, true,
         "大小比：“3:2,2:2” 中的 2:2 共 4 个号码，每注是 5 个号码，没有一注能符合"},
        {"more than a line", {"zones", {"2:5"}}, 6, true, "区间比：“2:5” 中的 2:5 共 7 个号码"},
        {"too few where every member has its road", {"road012", {"1:1:1"}}, 5, true, "012路比：“1:1:1” 中的 1:1:1"},
        {"counts past any sum", {"big-small", {"9223372036854775807:1"}}, 5, true,
         "大小比：“9223372036854775807:1” 中的 9223372036854775807:1 多于每注的 5 个号码，没有一注能符合"},
        {"one number that fits", {"big-small", {"3"}}, 6, true, ""},
        {"patterns that fit", {"prime-composite", {"3:2,2:3"}}, 5, true, ""},
        {"zones short of a line where members may lie outside them", {"zones", {"2:2"}}, 5, false, ""},
        {"zones short of a line where every member is in one", {"zones", {"2:2"}}, 5, true, "区间比"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionSetting setting;
        setting.largest = 33;
        setting.lineSize = c.lineSize;
        setting.candidatesWithinLargest = c.everyCandidateInAZone;
        const auto conditions = ParseConditions({c.text}, setting);
        // An empty expected message means the text must be read.
        if (*c.says == '\0') {
            EXPECT_TRUE(conditions) << conditions.Message();
            continue;
        }
        ASSERT_FALSE(conditions);
        EXPECT_EQ(conditions.Message().rfind(c.says, 0), 0U) << conditions.Message();
        // Where no run sets the line, the same text is read.
        setting.lineSize.reset();
        EXPECT_TRUE(ParseConditions({c.text}, setting));
    }
}

// What every kind must be, whatever it tests: findable by its option, off
// while its texts are empty, and naming itself when a text cannot be read.
TEST(ConditionKinds, EachIsDescribedWhole) {
    // Keys and labels are collected across all kinds to prove that each one is unique.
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
        // Reading as many empty fields as the kind has must succeed with a null condition, which
        // is what off means. Filling every field with "x" must fail with a message that starts
        // with the name handed to read.
        const std::vector<std::string> empty(kind->fields.size());
        const auto off = kind->read(empty, "名", {});
        ASSERT_TRUE(off) << off.Message();
        EXPECT_EQ(*off, nullptr) << "off while empty";
        const std::vector<std::string> bad(kind->fields.size(), "x");
        const auto refused = kind->read(bad, "名", {});
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.Message().rfind("名", 0), 0U) << refused.Message();
    }
    // An unknown key finds no kind.
    EXPECT_EQ(FindConditionKind("rows"), nullptr);
}

TEST(ConditionTexts, DescribesWhatIsTyped) {
    // Off conditions are left out and the rest are joined by "；". The group with numbers is 号码组2
    // because the empty group before it keeps number 1, and its count follows 个数.
    EXPECT_EQ(DescribeConditions({}), "");
    EXPECT_EQ(DescribeConditions({{"include", {"3,17"}},
                                  {"group", {"", " "}},
                                  {"group", {"1,2", "2"}},
                                  {"span", {"20:30"}},
                                  {"run", {""}}}),
              "胆码 3,17；号码组2 1,2 个数 2；跨度 20:30");
}

TEST(WhyNoRowPasses, NamesThePlainReasons) {
    // The candidates are 1..10 and rows hold three numbers. The reasons come back as a list, which
    // is empty where none of these plain contradictions holds.
    const std::vector<std::int32_t> candidates = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* name;
        ConditionTexts texts;
        std::vector<std::string> reasons;
    };
    // A group counts only those of its numbers that are candidates, so 1,2,30 has two, short of
    // the three asked. A group's least is also weighed against the row size, as 4 is against 3.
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
