#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/result.h"

namespace xuanhao {

// A ticket as a betting slip writes it: a line (单式), more numbers than a
// line (复式: every line of them), or 胆 and 拖 (胆拖: the 胆 in every line,
// the rest of each line from the 拖); the second-zone numbers after "+"
// (every choice of a line's worth of them).
struct Ticket {
    std::vector<std::int32_t> banker;  // 胆, ascending
    std::vector<std::int32_t> drag;    // the other main numbers (拖), ascending
    std::vector<std::int32_t> second;  // after "+", ascending
};

// The lines a ticket's main numbers make with lines of `lineSize`.
std::uint64_t LinesOfTicket(const Ticket& ticket, std::int32_t lineSize);

// Reads one row of a slip: "01 03 07 12 18 22 29 + 05 09" or
// "胆 03 07 拖 12 18 22 29 31 + 05" (numbers parted by spaces, commas or 、,
// zero-padded or not, ASCII or full-width digits; "+" or "|", ASCII or
// full-width, before the second zone, which may be absent). A row that is no ticket of lines of
// `lineSize` is a failure saying why: a field that is no number, a number
// twice, fewer numbers than a line, 胆 as many as a line or more, a 胆 without
// 拖.
Result<Ticket> ReadTicket(std::string_view row, std::int32_t lineSize);

// What kind of ticket it is, as slips and draw centres name them: "单式",
// "复式 7", "复式 7+2" (with more second-zone numbers than `secondPerLine`),
// "胆拖 2胆5拖" (then "+2" likewise).
std::string TicketKind(const Ticket& ticket, std::int32_t lineSize, std::int32_t secondPerLine);

// Appends every line of the ticket's main numbers, ascending within a line,
// to `lines`.
void AppendTicketLines(const Ticket& ticket, std::int32_t lineSize, std::vector<std::int32_t>& lines);

// The second zone as a slip writes it after a line: "+ 05 09"; empty for none.
std::string SlipSecondZone(const std::vector<std::int32_t>& second);

// A ticket's row as a slip writes it: two digits a number, the 胆 and 拖
// marked, the second zone after " + ": "胆 03 07 拖 12 18 22 + 05".
std::string SlipText(const Ticket& ticket);

}  // namespace xuanhao
