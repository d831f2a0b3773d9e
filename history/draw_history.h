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
    std::vector<std::int32_t> second{};  // the second zone's (the blue ball, the 后区), when read with one
    std::string issue{};                 // its 期号 as digits without leading zeros, empty when the line has none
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
    std::vector<SkippedLine> firstSkipped;   // the first of them (as many as asked), with the reason
    bool reversed = false;                   // the file lists the newest first
    std::string orderedBy;                   // what told the order: 期号, 日期, or nothing (the file's)
};

inline constexpr std::size_t kSkippedShown = 5;  // the skipped lines kept to show
inline constexpr std::size_t kEverySkipped = static_cast<std::size_t>(-1) / 2;

// Reads a history file as players keep it or copy it from a lottery site:
// UTF-8 (with or without a byte order mark) or the Chinese code page, any
// line ending. A line is split into fields at white space (the ideographic
// space too), commas, semicolons and 、; whatever follows "+" or "|" (a
// special number) is left out. A date (2024-01-02, 2024/1/2, 2024.01.02,
// 2024年1月2日, a weekday after it) is never a number of the draw, wherever it
// stands. A field is a number when it is all digits, ASCII or full-width (03
// is 3). A line is a draw when its last `drawSize` numbers (dates aside) end
// it and at most one more number comes right before them (a 期号): the other
// fields are its label. A line with more numbers than that, or fewer, is a
// draw of another size and is skipped; so is a line of numbers alone whose
// first is a 期号 (10000 or more) in a file whose draws have 期号: a number is
// missing. Every other line that is not blank is skipped too, and the first
// `skippedKept` skipped are kept with the reason. Draws are taken oldest first: the
// 期号 (a plain number or 第N期) tell the order where every draw has one, else
// the dates where every draw has one; falling down the file, it is newest
// first and reversed. `name` names the file in messages; a file with no draw
// is a failure that says what a draw line must look like, and so is one that
// is neither UTF-8 nor the Chinese code page. `progress` hears the share read
// now and then, and may cancel.
// With `secondSize`, a game's second zone is read too: the numbers after
// "+" or "|", or else the last `secondSize` numbers of the line.
Outcome<DrawHistory> ReadDrawHistory(std::string_view bytes, std::int32_t drawSize,
                                    const std::string& name, const ProgressCheck& progress = {},
                                    std::size_t skippedKept = kSkippedShown, std::int32_t secondSize = 0);

}  // namespace xuanhao
