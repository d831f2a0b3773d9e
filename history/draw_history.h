#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"

namespace xuanhao {

// One past draw (开奖): its numbers in the order the file gives them, and the
// label the line gives it (期号, a date, any text; empty when none).
struct Draw {
    std::string label;
    std::vector<std::int32_t> numbers;
};

// A line of the file that holds no draw, and why.
struct SkippedLine {
    std::size_t line = 0;  // from 1
    std::string reason;
};

// The draws of a history file (开奖历史), oldest first.
struct DrawHistory {
    std::vector<Draw> draws;
    std::size_t skipped = 0;                 // lines that are neither blank nor a draw
    std::vector<SkippedLine> firstSkipped;   // the first few of them, with the reason
    bool reversed = false;                   // the file lists the newest first
};

inline constexpr std::size_t kSkippedShown = 5;

// Reads a history file as players keep it or copy it from a lottery site:
// UTF-8 (with or without a byte order mark) or the Chinese code page, any
// line ending. A line is split into fields at white space (the ideographic
// space too), commas, semicolons and 、; whatever follows "+" or "|" (a
// special number) is left out. A field is a number when it is all digits,
// ASCII or full-width (03 is 3). A line is a draw when its last `drawSize`
// fields are numbers and at most one more number comes right before them
// (a 期号): the fields before the numbers are its label. A line with more
// numbers than that is a draw of another size and is skipped, as is every
// other line that is not blank. Draws are taken oldest first: in the file's
// order, unless every label is a plain number and they fall down the file,
// which is then reversed. `name` names the file in messages; a file with
// no draw is a failure that says what a draw line must look like, and so
// is one that is neither UTF-8 nor the Chinese code page. `progress` hears
// the share read now and then, and may cancel.
Outcome<DrawHistory> ReadDrawHistory(std::string_view bytes, std::int32_t drawSize,
                                    const std::string& name, const ProgressCheck& progress = {});

}  // namespace xuanhao
