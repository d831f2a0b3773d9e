#pragma once

#include <string>
#include <string_view>

#include "convert/outcome.h"
#include "convert/progress_check.h"

namespace xuanhao {

// Whether the text is JSON rather than lines: it opens with [ or {.
bool LooksLikeJson(std::string_view text);

// The draws of a JSON export as lines of text, one a draw, for the line
// reader: an array of draws, or an object holding one (the largest array
// of draws within it), each draw an object whose keys name its 期号, date,
// main numbers and second zone (期号/issue/code, 日期/date/time, 红球/前区/
// number/result, 蓝球/后区/特别号/blue), the numbers as an array or as a
// text, or each draw an array of numbers. The JSON is read as it streams
// by, never held whole. `name` names the file in messages; `progress` may
// cancel now and then.
Outcome<std::string> JsonDrawLines(std::string_view text, const std::string& name, const ProgressCheck& progress = {});

}  // namespace xuanhao
