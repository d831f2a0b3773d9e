#include "ticket/ticket.h"

#include <algorithm>
#include <cstdint>

#include "convert/choose_count.h"
#include "convert/number_fields.h"

namespace xuanhao {

namespace {

constexpr std::string_view kBanker = "胆";
constexpr std::string_view kDrag = "拖";

std::string TwoDigits(std::int32_t n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

void AppendNumbers(std::string& text, const std::vector<std::int32_t>& numbers) {
    for (const std::int32_t n : numbers) {
        if (!text.empty() && text.back() != ' ') text += ' ';
        text += TwoDigits(n);
    }
}

}  // namespace

std::uint64_t LinesOfTicket(const Ticket& ticket, std::int32_t lineSize) {
    const auto banker = static_cast<std::uint64_t>(ticket.banker.size());
    const auto size = static_cast<std::uint64_t>(lineSize);
    if (banker > size) return 0;
    return ChooseCount(ticket.drag.size(), size - banker);
}

Result<Ticket> ReadTicket(std::string_view row, std::int32_t lineSize) {
    // The second zone: after the first "+" or "|", ASCII or full-width.
    std::size_t mark = std::string_view::npos, markBytes = 0;
    for (const std::string_view sign : {"+", "|", "\xEF\xBC\x8B", "\xEF\xBD\x9C"}) {
        const std::size_t at = row.find(sign);
        if (at < mark) {
            mark = at;
            markBytes = sign.size();
        }
    }
    const std::string_view main = row.substr(0, mark);
    const std::string_view second = mark == std::string_view::npos ? std::string_view{} : row.substr(mark + markBytes);
    Ticket ticket;
    std::vector<std::int32_t>* into = &ticket.drag;
    bool banked = false, dragged = false;
    const auto read = [&](std::string_view field, std::vector<std::int32_t>& numbers) -> Result<void> {
        const std::optional<std::int32_t> number = FieldNumber(field, true);  // as the candidates may be
        if (!number) return Failure{QuotedField(field) + " 不是号码"};
        numbers.push_back(*number);
        return {};
    };
    for (std::string_view field : SplitFields(main)) {
        // 胆 and 拖 may stand alone or lead the first number: 胆03.
        for (const auto& [word, isBanker] : {std::pair{kBanker, true}, std::pair{kDrag, false}}) {
            if (field.substr(0, word.size()) != word) continue;
            if (isBanker ? banked || dragged || !ticket.drag.empty() : dragged || !banked)
                return Failure{isBanker ? "“胆” 应写在最前面，且只写一次" : "“拖” 应在 “胆” 的号码之后，且只写一次"};
            (isBanker ? banked : dragged) = true;
            into = isBanker ? &ticket.banker : &ticket.drag;
            field.remove_prefix(word.size());
        }
        if (field.empty()) continue;
        if (Result<void> number = read(field, *into); !number) return Failure{number.Message()};
    }
    if (banked && !dragged) return Failure{"有 “胆” 没有 “拖”"};
    for (const std::string_view field : SplitFields(second))
        if (Result<void> number = read(field, ticket.second); !number) return Failure{"第二区 " + number.Message()};
    for (std::vector<std::int32_t>* numbers : {&ticket.banker, &ticket.drag, &ticket.second})
        std::sort(numbers->begin(), numbers->end());
    std::vector<std::int32_t> all = ticket.banker;
    all.insert(all.end(), ticket.drag.begin(), ticket.drag.end());
    std::sort(all.begin(), all.end());
    for (const std::vector<std::int32_t>* numbers : {&all, &ticket.second}) {
        const auto twice = std::adjacent_find(numbers->begin(), numbers->end());
        if (twice != numbers->end())
            return Failure{(numbers == &all ? "" : "第二区 ") + std::to_string(*twice) + " 出现了两次"};
    }
    const auto size = static_cast<std::size_t>(lineSize);
    if (all.empty()) return Failure{"没有号码"};
    if (ticket.banker.size() >= size)
        return Failure{"胆有 " + std::to_string(ticket.banker.size()) + " 个，应少于每注的 " + std::to_string(size) + " 个"};
    if (all.size() < size)
        return Failure{"有 " + std::to_string(all.size()) + " 个号码，每注应为 " + std::to_string(size) + " 个"};
    return ticket;
}

std::string TicketKind(const Ticket& ticket, std::int32_t lineSize, std::int32_t secondPerLine) {
    const auto size = static_cast<std::size_t>(lineSize);
    const bool moreSecond = ticket.second.size() > static_cast<std::size_t>(std::max(secondPerLine, 0));
    const std::string secondPart = moreSecond ? "+" + std::to_string(ticket.second.size()) : "";
    if (!ticket.banker.empty())
        return "胆拖 " + std::to_string(ticket.banker.size()) + "胆" + std::to_string(ticket.drag.size()) + "拖" + secondPart;
    if (ticket.drag.size() == size && !moreSecond) return "单式";
    return "复式 " + std::to_string(ticket.drag.size()) + secondPart;
}

void AppendTicketLines(const Ticket& ticket, std::int32_t lineSize, std::vector<std::int32_t>& lines) {
    const std::size_t count = ticket.drag.size();
    const std::size_t fromDrag = static_cast<std::size_t>(lineSize) - ticket.banker.size();
    if (fromDrag > count) return;
    // Every choice of fromDrag of the 拖, in order.
    std::vector<std::size_t> pick(fromDrag);
    for (std::size_t i = 0; i < fromDrag; ++i) pick[i] = i;
    std::vector<std::int32_t> line;
    while (true) {
        line = ticket.banker;
        for (const std::size_t p : pick) line.push_back(ticket.drag[p]);
        std::sort(line.begin(), line.end());
        lines.insert(lines.end(), line.begin(), line.end());
        std::size_t at = fromDrag;
        while (at > 0 && pick[at - 1] == count - fromDrag + at - 1) --at;
        if (at == 0) return;
        ++pick[at - 1];
        for (std::size_t j = at; j < fromDrag; ++j) pick[j] = pick[j - 1] + 1;
    }
}

std::string SlipSecondZone(const std::vector<std::int32_t>& second) {
    if (second.empty()) return {};
    std::string text = "+ ";
    AppendNumbers(text, second);
    return text;
}

std::string SlipText(const Ticket& ticket) {
    std::string text;
    if (!ticket.banker.empty()) {
        text = "胆 ";
        AppendNumbers(text, ticket.banker);
        text += " 拖 ";
    }
    AppendNumbers(text, ticket.drag);
    if (!ticket.second.empty()) text += " " + SlipSecondZone(ticket.second);
    return text;
}

}  // namespace xuanhao
