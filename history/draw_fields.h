#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xuanhao {

// A date as lottery sites write it: 2024-01-02, 2024/1/2, 2024.01.02 or
// 2024年1月2日 (digits ASCII or full-width), a weekday such as (二), （二） or
// 星期二 right after it allowed; as YYYYMMDD, to compare. Nothing for any
// other field.
std::optional<std::string> DateOfField(std::string_view field);

// A field that is a weekday alone: (二), （二）, 星期二, 周二.
bool IsWeekdayField(std::string_view field);

// The digits (ASCII, leading zeros kept) of a field that is a 期号: a plain
// number, 第N期, N期, (N) or （N）; with `markedOnly`, only the forms that
// say they are one. Nothing for any other field.
std::optional<std::string> IssueDigitsOfField(std::string_view field, bool markedOnly);

// A 期号 field's digits without leading zeros, as a game file writes a rule's start.
std::optional<std::string> IssueOfField(std::string_view field);

// A draw's 期号 from its digits, to compare and price by: five digits are
// a two-digit year and a number (07001 is 2007001); any other count of
// digits loses its leading zeros.
std::string DrawIssueOf(const std::string& digits);

}  // namespace xuanhao
