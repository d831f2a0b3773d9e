#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xuanhao {

// One line of a history as the draw finder sees it: its numbers in order,
// with what stands before each, and its 期号 and date where the line says
// them. Columns (cells) are split at commas, tabs and semicolons outside
// quotes, as spreadsheets write them (RFC 4180: a quoted cell may hold
// several numbers, "" is a quote); within a cell, numbers are split at white
// space (the ideographic space too), 、 and, inside quotes, commas.
struct LineScan {
    static constexpr std::uint8_t kMarkBefore = 1;  // a second-zone mark (+ | \ / :, 蓝球, 后区) comes right before
    static constexpr std::uint8_t kTextBefore = 2;  // a word, a date or a 期号 comes between it and the number before

    std::vector<std::int64_t> numbers;       // a number of more than 18 digits reads as kHuge
    std::vector<std::uint8_t> before;        // per number: kMarkBefore | kTextBefore
    std::vector<std::uint32_t> cellOf;       // per number: its column, from 0
    std::vector<std::string_view> textOf;    // per number: its digits as written
    std::vector<std::size_t> offsetOf;       // per number: where it starts in the line
    std::string markedIssue;                 // the digits of 第N期, N期 or (N), the first of the line
    std::string date;                        // the first date, as YYYYMMDD
    std::string_view dateText;               // that date as written, a weekday after it included
    std::size_t dateOffset = 0;              // where it starts in the line
    std::uint32_t dateCell = 0;
    std::uint32_t cells = 0;                 // the line's columns
    bool hardCells = false;                  // split by commas, tabs or semicolons

    static constexpr std::int64_t kHuge = 1'000'000'000'000'000'000;
    void Clear();
};

// Scans `line` into `scan` (its buffers reused).
void ScanLine(std::string_view line, LineScan& scan);

// The columns a header line names, by their cells: -1 where it names none.
struct HeaderColumns {
    std::int64_t issue = -1, date = -1, main = -1, second = -1;
    bool Named() const { return main >= 0 || issue >= 0; }
};

// A line of column names (期号, 开奖日期, 红球, 蓝球, 前区, 后区, 号码1, 特别号 …)
// split at commas, tabs or semicolons; nothing named for any other line.
HeaderColumns HeaderOf(std::string_view line);

// A cell's text without its quotes and surrounding blanks.
std::string_view CellText(std::string_view cell);

}  // namespace xuanhao
