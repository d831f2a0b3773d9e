#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "convert/progress_check.h"
#include "convert/outcome.h"
#include "history/draw_history.h"

namespace xuanhao {

// Reads the history file at `path` (`-`: the stream `in`) as ReadDrawHistory
// does, a chunk at a time: `name` names it in messages. A file over the
// history's size limit is refused naming the limit, and one whose first
// megabytes hold no number at all (or are no text) is refused there, not
// read to its end; draws after a long preamble are read. `progress`
// hears the reading and then the share of lines read, and may cancel.
Outcome<DrawHistory> ReadDrawHistoryFile(const std::string& path, std::istream& in, const DrawShape& shape,
                                        const std::string& name, const ProgressCheck& progress = {},
                                        const HistoryOptions& options = {});

}  // namespace xuanhao
