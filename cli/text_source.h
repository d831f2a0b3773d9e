#pragma once

#include <iosfwd>
#include <string>

#include "convert/progress_check.h"
#include "convert/result.h"
#include "input/bounded_read.h"

namespace xuanhao {

// The text an option stands for: itself, or for `@PATH` the contents of the
// file PATH, for `@-` standard input, within the limit of a box's text. The
// file is UTF-8 or the Chinese code page (GBK), as a history may be; a UTF-8
// byte order mark at the start and line breaks at the end are dropped,
// as an edit box would not hold them. A failure names the file and says why
// it cannot be read; `progress` may stop the read.
Outcome<std::string> ResolveText(const std::string& text, std::istream& in,
                                 const ProgressCheck& progress = {});

}  // namespace xuanhao
