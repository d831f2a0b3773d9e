#pragma once

#include <string>
#include <string_view>

#include "convert/result.h"
#include "plan/plan.h"

namespace xuanhao {

// A plan as a file a player can read and edit: UTF-8, one item a line,
// `名称 = 内容`, `#` starting a comment. Every text is kept byte for byte:
// a backslash, a line break, a tab, a space ending the text and any byte
// that is not UTF-8 are written as \\, \n, \r, \t, \x20 and \xHH.
std::string WritePlan(const Plan& plan);

// Reads a plan file (UTF-8 with or without a byte order mark, or GBK; any
// line ending). A line that cannot be used is a failure naming `name`, the
// line and why; nothing of such a file is used.
Result<Plan> ReadPlan(std::string_view bytes, const std::string& name);

}  // namespace xuanhao
