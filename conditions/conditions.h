#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition.h"
#include "convert/result.h"

namespace xuanhao {

// One condition as typed: the kind named by its option (without dashes) and
// the texts of its fields, in the kind's order of fields.
struct ConditionText {
    std::string key;
    std::vector<std::string> fields;
    bool must = false;  // 必须: 容错 never forgives it

    bool operator==(const ConditionText&) const = default;
};

// Conditions as typed, in their order; a repeated kind's texts are numbered
// in theirs.
using ConditionTexts = std::vector<ConditionText>;

// A condition in use and the name its row and its messages give it.
struct ConditionInUse {
    const ConditionKind* kind = nullptr;
    std::string rowName;  // 号码组2, 最长连号
    std::shared_ptr<const Condition> test;
    bool must = false;  // 必须: never forgiven by the tolerance
};

// The further conditions on the survivors of a run that are in use; those
// whose texts restrict nothing are off and not here.
struct Conditions {
    std::vector<ConditionInUse> inUse;
    // 容错: a row passes when it fails at most this many of the conditions
    // not marked 必须 (each group counts as one).
    std::int64_t tolerance = 0;

    bool Any() const { return !inUse.empty(); }
    // The numbers no passing row holds, ascending, each once.
    std::vector<std::int64_t> Forbidden() const;
    // What the count by sums needs to count rows that pass every condition;
    // none when one of them it cannot take.
    std::optional<SumsTerms> ForSums(std::int32_t groupSize) const;
};

// Reads every text. On a text that cannot be read, the failure is one line
// naming the condition and the text.
// `setting` gives what some conditions read beside their texts.
Result<Conditions> ParseConditions(const ConditionTexts& texts, const ConditionSetting& setting = {});

// The faults of the texts themselves, before what they read beside them
// (the candidates, the last draw) is known: read as if it were there.
Result<void> CheckConditionTexts(const ConditionTexts& texts);

// Whether a complete row passes the conditions: every one marked 必须, and
// all but at most `tolerance` of the others. The plain test.
bool PassesConditions(const Conditions& conditions, std::span<const std::int32_t> row);

// Whether a past draw passes as a row would, each condition on the last draw
// tested against the draw before it (none for the first draw: those pass).
bool DrawPassesConditions(const Conditions& conditions, std::span<const std::int32_t> draw,
                          std::optional<std::span<const std::int32_t>> before);

// Plain reasons why no row of `groupSize` members from the candidates can
// pass the conditions: a 胆码 that is no candidate, a number both 胆码 and
// 杀号, more 胆码 than a row has members, a group asking for more members
// than it has numbers among the candidates or than a row has; with a
// tolerance, of those marked 必须 only. Empty when none of these holds (the
// conditions may still leave nothing).
std::vector<std::string> WhyNoRowPasses(const Conditions& conditions,
                                        std::span<const std::int32_t> candidates,
                                        std::int32_t groupSize);

// The conditions typed, as a line says which apply: "跨度 20:30；号码组1 1,2
// 个数 2"; empty when none is typed.
std::string DescribeConditions(const ConditionTexts& texts);

// Each text's condition number among those of its kind (号码组2 is 2).
std::vector<std::size_t> NumberedByKind(const ConditionTexts& texts);

}  // namespace xuanhao
