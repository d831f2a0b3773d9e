#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert/result.h"
#include "conditions/count_range.h"

namespace xuanhao {

// The parts a condition's text is made of. A set is numbers separated by
// commas (、 and ， too) or spaces, as sites print a draw ("01 05 12" is 1, 5
// and 12, never 10512); a range is MIN:MAX with either bound left empty, or
// one number N for N:N; an empty text is off. Full-width digits, commas,
// colons and minus signs count as their half-width forms. On a text that is
// none of these, the failure is one line naming the condition (`name`), the
// text and the part of it that is no number.
Result<std::vector<std::int64_t>> ParseNumberSet(const std::string& text, const std::string& name);
Result<CountRange> ParseCountRange(const std::string& text, const std::string& name);

// A text that is one whole number, in the same forms as the numbers of a set.
std::optional<std::int64_t> ParseWholeNumber(const std::string& text);

// Ratios as players write them: counts joined by colons, several patterns
// separated by commas ("3:2,2:3"). Each pattern has `parts` counts; one
// number N stands for N at every part. With `parts` 0 the first pattern sets
// the number of parts (at least 2) and the others must have as many. Empty
// is no pattern (off).
Result<std::vector<std::vector<std::int64_t>>> ParsePatterns(const std::string& text, const std::string& name,
                                                             std::size_t parts);

// Checks read patterns against a line of `lineSize` members: a pattern
// counting more members than a line holds, or, where every member falls in
// one of the classes (`everyMemberCounted`), fewer, fits no line. The failure
// names the condition, the text and that pattern.
Result<void> CheckPatternsFit(const std::vector<std::vector<std::int64_t>>& patterns, const std::string& text,
                              const std::string& name, std::int64_t lineSize, bool everyMemberCounted);

// Splits "A:B" at its first colon (full-width forms taken as half-width);
// without a colon, B is empty.
std::pair<std::string, std::string> SplitAtFirstColon(const std::string& text);

// Whether a text holds anything but spaces and tabs.
bool HasText(const std::string& text);

}  // namespace xuanhao
