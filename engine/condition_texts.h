#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/conditions.h"

namespace xuanhao {

// The further conditions as typed: a set is numbers separated by commas, a
// range is MIN:MAX with either bound left empty; an empty text is off.
// Full-width digits, commas, colons and minus signs count as their half-width forms.
struct ConditionTexts {
    std::string include, exclude;
    struct Group {
        std::string numbers, members;
    };
    std::vector<Group> groups;
    std::string span, longestRun, ac;
};

// Checks every text. On a text that is not a set, a range or a number, returns
// nothing and sets `error` to one line naming the condition and the text.
std::optional<Conditions> ParseConditions(const ConditionTexts& texts, std::string& error);

// The parts, for a text that stands alone; `name` is the condition's name in messages.
std::optional<std::vector<std::int64_t>> ParseNumberSet(const std::string& text,
                                                        const std::string& name,
                                                        std::string& error);
std::optional<CountRange> ParseCountRange(const std::string& text, const std::string& name,
                                          std::string& error);

// A text that is one whole number, in the same forms as the numbers of a set.
std::optional<std::int64_t> ParseWholeNumber(const std::string& text);

// Splits "SET:MIN:MAX" at its first colon into a group's texts.
ConditionTexts::Group SplitGroupText(const std::string& text);

}  // namespace xuanhao
