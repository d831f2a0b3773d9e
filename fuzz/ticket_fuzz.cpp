// A slip's rows on any bytes: ReadTicket and the lines it makes, each checked
// against what a ticket must be; and a file of such rows read for a check.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ticket/ticket.h"
#include "wheel/wheel_base.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::int32_t lineSize = 1 + data[0] % 10;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view row = text.substr(0, text.find('\n'));
    if (const xuanhao::Result<xuanhao::Ticket> ticket = xuanhao::ReadTicket(row, lineSize)) {
        // 胆 fewer than a line, enough numbers for one, none twice, each part ascending.
        Require(ticket->banker.size() < static_cast<std::size_t>(lineSize));
        Require(ticket->banker.size() + ticket->drag.size() >= static_cast<std::size_t>(lineSize));
        std::set<std::int32_t> main(ticket->banker.begin(), ticket->banker.end());
        main.insert(ticket->drag.begin(), ticket->drag.end());
        Require(main.size() == ticket->banker.size() + ticket->drag.size());
        Require(std::set<std::int32_t>(ticket->second.begin(), ticket->second.end()).size() == ticket->second.size());
        for (const auto* part : {&ticket->banker, &ticket->drag, &ticket->second})
            Require(std::is_sorted(part->begin(), part->end()));
        // Written as a slip writes it, it reads back the same.
        const xuanhao::Result<xuanhao::Ticket> again = xuanhao::ReadTicket(xuanhao::SlipText(*ticket), lineSize);
        Require(again && again->banker == ticket->banker && again->drag == ticket->drag &&
                again->second == ticket->second);
        // Its lines, where few: as many as counted, each holding every 胆.
        const std::uint64_t count = xuanhao::LinesOfTicket(*ticket, lineSize);
        Require(count >= 1);
        if (count <= 2000) {
            std::vector<std::int32_t> lines;
            xuanhao::AppendTicketLines(*ticket, lineSize, lines);
            Require(lines.size() == count * static_cast<std::size_t>(lineSize));
            for (std::size_t at = 0; at < lines.size(); at += static_cast<std::size_t>(lineSize)) {
                const auto first = lines.begin() + static_cast<std::ptrdiff_t>(at);
                for (const std::int32_t banker : ticket->banker) Require(std::find(first, first + lineSize, banker) != first + lineSize);
            }
        }
    }
    // A file of rows, as 检查… reads it: whole lines, or a failure.
    const xuanhao::Outcome<std::vector<std::int32_t>> read = xuanhao::ParseLines(text, lineSize, "注.txt");
    if (read.Done()) Require(!read->empty() && read->size() % static_cast<std::size_t>(lineSize) == 0);
    return 0;
}
