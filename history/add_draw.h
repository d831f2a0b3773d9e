#pragma once

#include <string>
#include <string_view>

#include "convert/result.h"
#include "history/draw_history.h"

namespace xuanhao {

// A draw a player types to add to a history (录入开奖): its 期号, its numbers
// and, where given, its date.
struct TypedDraw {
    Draw draw;
    std::string date;  // YYYYMMDD, empty when not typed
};

// Reads what the player typed as a line of a history is read: 期号 first
// (2026143 or 第2026143期), a date if wanted, then the numbers, the second
// zone after + or in its place. Refused naming why: no 期号, no draw of the
// shape, the second zone missing.
Result<TypedDraw> ReadTypedDraw(std::string_view typed, const DrawShape& shape);

// The history file's bytes with the typed draw added, in the file's own
// layout: a line made like the latest draw's (its 期号, date and numbers in
// their places and forms, the columns after the draw left empty), put after
// that line, or before it in a file that lists the newest first; in the
// file's encoding and line ending. `today` (YYYYMMDD) dates a draw typed
// without a date where the file's lines carry one. Refused naming why: a
// JSON export, a history without 期号, a 期号 already there or not after the
// latest.
Result<std::string> FileWithDraw(std::string_view bytes, const DrawHistory& history, const TypedDraw& typed,
                                 const std::string& today);

// The line FileWithDraw adds, as UTF-8, to show the player before it is written.
Result<std::string> LineOfDraw(std::string_view bytes, const DrawHistory& history, const TypedDraw& typed,
                               const std::string& today);

}  // namespace xuanhao
