#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "history/draw_list.h"
#include "history/draw_shape.h"

namespace xuanhao {

// A line of the file that holds numbers but no draw, and why.
struct SkippedLine {
    std::size_t line = 0;  // from 1
    std::string reason;
};

// How many skipped lines share a kind of reason (蓝球不在 1-16 里).
struct SkippedKind {
    std::string kind;
    std::size_t lines = 0;
};

// The order of a file whose draws carry neither 期号 nor dates, as the player says.
enum class FileOrder { kAuto, kOldestFirst, kNewestFirst };

// The draws of a history file (开奖历史), oldest first.
struct DrawHistory {
    DrawList draws;
    DrawShape shape;                         // what a draw was read as: a game's, or numbers as many as a line
    std::size_t skipped = 0;                 // lines that hold numbers but no draw
    std::vector<SkippedLine> firstSkipped;   // the first of them (as many as asked), with the reason
    std::vector<SkippedKind> skippedKinds;   // all of them by kind, the commonest first
    std::size_t numberLines = 0;             // lines that hold numbers: the draws' and the skipped
    std::size_t merged = 0;                  // draws listed twice (the same 期号 and numbers), counted once
    std::size_t mainOnly = 0;                // draws the file gives without their second zone
    bool reversed = false;                   // the file lists the newest first
    bool sorted = false;                     // the file's draws were out of order (pages appended), now sorted
    std::string orderedBy;                   // what told the order: 期号, 日期, or nothing (the file's)
    FileOrder fileOrder = FileOrder::kAuto;  // with nothing to tell, the order taken (never kAuto then)
    bool json = false;                       // read from JSON: a "line" is a draw's place in it
    std::size_t latestLine = 0;              // the line of the latest draw, from 0

    // Whether more than 1 % of the lines holding numbers were skipped.
    bool ManySkipped() const { return skipped * 100 > numberLines; }
    // What set the order: "按期号，文件从新到旧，已按从旧到新排列", "按文件顺序，从旧到新".
    std::string OrderText() const;
    // The skipped lines' kinds with their counts: "蓝球不在 1-16 里 3 行；…".
    std::string SkippedKindsText() const;
};

inline constexpr std::size_t kSkippedShown = 5;  // the skipped lines kept to show
inline constexpr std::size_t kEverySkipped = static_cast<std::size_t>(-1) / 2;

// How a history is read beyond its draw's shape.
struct HistoryOptions {
    std::size_t skippedKept = kSkippedShown;
    FileOrder order = FileOrder::kAuto;
    bool refuseEmpty = true;  // a text without a draw is refused (else read as none, with why)
};

// Reads a history as sites, spreadsheets and players keep it: text in
// UTF-8, the Chinese code page or UTF-16 after its byte order mark, any
// line ending, columns split by white space, commas, tabs, semicolons or 、
// (quoted as spreadsheets write them), or a JSON export. Each line is
// scanned for its numbers; dates, weekdays, 第N期, words and zone names
// (红球, 蓝球, 前区, 后区) are no numbers of the draw, and the second zone
// follows + | \ / : or a zone's name, or comes in its own columns. The
// draw is found in the same column on every line: where a header names the
// columns, there; else where most lines hold numbers that are a draw of
// `shape` (its pools, no number twice). Numbers after it (出球顺序, sales,
// prizes) are no part of it, where most lines have such. A line holding
// numbers that are no draw there is skipped and kept with why (the first
// `skippedKept`), and so is one that is too long; a line of the main
// numbers alone is a draw with its second zone unknown. The 期号 is 第N期,
// N期, (N), the header's column, or the last number of five digits or more
// before the draw. Draws are put oldest first by 期号 where every draw has
// one, else by date where every draw has one, else in the file's order as
// `options.order` says (auto: as listed); the same 期号 twice with the same
// numbers counts once, with other numbers the file is refused naming both
// lines. A file with no draw is refused saying what a draw line holds, and
// the commonest reason its lines were skipped. `name` names the file in
// messages; `progress` hears the share read now and then, and may cancel.
Outcome<DrawHistory> ReadDrawHistory(std::string_view bytes, const DrawShape& shape, const std::string& name,
                                    const ProgressCheck& progress = {}, const HistoryOptions& options = {});
// The same, letting go of the bytes as soon as they are converted: a large
// file in the Chinese code page or UTF-16 is never held twice.
Outcome<DrawHistory> ReadOwnedDrawHistory(std::string&& bytes, const DrawShape& shape, const std::string& name,
                                    const ProgressCheck& progress = {}, const HistoryOptions& options = {});

}  // namespace xuanhao
