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

// A label's 期号: a field that is a plain number, or 第N期, as digits without
// leading zeros. Nothing for any other field.
std::optional<std::string> IssueOfField(std::string_view field);

}  // namespace xuanhao
