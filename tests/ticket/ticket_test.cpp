/*
 * Tests reading and expanding tickets. ReadTicket turns a row as a player writes it into 胆, 拖 and
 * second-zone numbers, or fails with a message saying why. SlipText writes a ticket back so that
 * reading it again gives the same numbers, and TicketKind names its shape. AppendTicketLines
 * expands a ticket into flat lines, checked against a brute-force listing over every subset of its
 * numbers. LinesOfTicket counts those lines and tops out at UINT64_MAX.
 */
#include "ticket/ticket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace xuanhao {
namespace {

TEST(ReadTicket, ReadsSlipsAsPlayersWriteThemAndSaysWhyARowIsNone) {
    struct Case {
        const char* row;
        std::vector<std::int32_t> banker, drag, second;
        const char* kind;  // with one second-zone number a line
        const char* failure;
    };
    const Case cases[] = {
        {"01 08 12 20 29 33 + 09", {}, {1, 8, 12, 20, 29, 33}, {9}, "单式", ""},
        {"01 03 07 12 18 22 29 + 05 09", {}, {1, 3, 7, 12, 18, 22, 29}, {5, 9}, "复式 7+2", ""},
        {"29,22,18,12,07,03,01", {}, {1, 3, 7, 12, 18, 22, 29}, {}, "复式 7", ""},
        {"胆 03 07 拖 12 18 22 29 31 + 05", {3, 7}, {12, 18, 22, 29, 31}, {5}, "胆拖 2胆5拖", ""},
        {"胆03、07 拖12、18、22、29|05", {3, 7}, {12, 18, 22, 29}, {5}, "胆拖 2胆4拖", ""},
        {"０１ ０２ ０３ ０４ ０５ ０６+０７", {}, {1, 2, 3, 4, 5, 6}, {7}, "单式", ""},
        {"０１ ０２ ０３ ０４ ０５ ０６ ＋ ０７ ０８", {}, {1, 2, 3, 4, 5, 6}, {7, 8}, "复式 6+2", ""},
        {"01 02 03 04 05 06 07｜08", {}, {1, 2, 3, 4, 5, 6, 7}, {8}, "复式 7", ""},
        {"01 02 03 04 05", {}, {}, {}, "", "有 5 个号码，每注应为 6 个"},
        {"01 02 03 04 05 05", {}, {}, {}, "", "5 出现了两次"},
        {"胆 01 拖 01 02 03 04 05 06", {}, {}, {}, "", "1 出现了两次"},
        {"01 02 03 04 05 06 + 07 07", {}, {}, {}, "", "第二区 7 出现了两次"},
        {"01 02 03 04 05 x6", {}, {}, {}, "", "“x6” 不是号码"},
        {"胆 01 02 03 04 05 06 拖 07", {}, {}, {}, "", "胆有 6 个，应少于每注的 6 个"},
        {"胆 01 02 03 04 05 06 07", {}, {}, {}, "", "有 “胆” 没有 “拖”"},
        {"拖 01 02 03 04 05 06 07", {}, {}, {}, "", "“拖” 应在 “胆” 的号码之后，且只写一次"},
        {"01 胆 02 拖 03 04 05 06 07", {}, {}, {}, "", "“胆” 应写在最前面，且只写一次"},
        {"+ 01", {}, {}, {}, "", "没有号码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A line is 6 first-zone numbers here, so a row of 5 fails with "有 5 个号码，每注应为 6 个".
        const Result<Ticket> ticket = ReadTicket(c.row, 6);
        if (std::string(c.failure).empty()) {
            ASSERT_TRUE(ticket) << ticket.Message();
            EXPECT_EQ(ticket->banker, c.banker);
            EXPECT_EQ(ticket->drag, c.drag);
            EXPECT_EQ(ticket->second, c.second);
            // With 6 per line and 1 second-zone number per line, the second zone shows in the kind
            // only when it holds more than one number: 7+2 gives "复式 7+2", while 7 numbers with
            // one or no second-zone number give "复式 7".
            EXPECT_EQ(TicketKind(*ticket, 6, 1), c.kind);
            // Written as the slip writes it, and read back the same.
            const Result<Ticket> again = ReadTicket(SlipText(*ticket), 6);
            ASSERT_TRUE(again) << SlipText(*ticket);
            EXPECT_EQ(again->banker, ticket->banker);
            EXPECT_EQ(again->drag, ticket->drag);
            EXPECT_EQ(again->second, ticket->second);
        } else {
            ASSERT_FALSE(ticket);
            EXPECT_EQ(ticket.Message(), c.failure);
        }
    }
    // Numbers written without a leading zero still read, and the slip writes them back padded to
    // two digits.
    EXPECT_EQ(SlipText(*ReadTicket("胆 3 7 拖 12 18 22 29 31 + 5", 6)), "胆 03 07 拖 12 18 22 29 31 + 05");
}

// The lines a ticket makes: as many as counted, each a line of distinct
// numbers holding every 胆, no two alike; beside a plain listing of every set
// of its numbers that holds the 胆.
TEST(TicketLines, AreEveryLineOfItsNumbersHoldingEveryBanker) {
    // A fixed seed makes all 200 rounds the same on every run.
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const int lineSize = 1 + static_cast<int>(random() % 6);
        std::vector<std::int32_t> pool(14);
        for (int n = 0; n < 14; ++n) pool[static_cast<std::size_t>(n)] = n + 1;
        std::shuffle(pool.begin(), pool.end(), random);
        Ticket ticket;
        // The banker takes 0 to lineSize - 1 distinct numbers from the shuffled pool of 1..14, so
        // it is always fewer than a line.
        ticket.banker.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(random() % static_cast<unsigned>(lineSize)));
        // The drag fills at least one line, and banker plus drag come to lineSize + 0..4, at most
        // 10 numbers, which keeps the subset loop below 2^10.
        const std::size_t drag = lineSize - ticket.banker.size() + random() % 5;
        ticket.drag.assign(pool.begin() + static_cast<std::ptrdiff_t>(ticket.banker.size()),
                           pool.begin() + static_cast<std::ptrdiff_t>(ticket.banker.size() + drag));
        // The listed lines go into the set unsorted while the plain lines are sorted, so each line
        // AppendTicketLines emits must already be sorted to match.
        std::sort(ticket.banker.begin(), ticket.banker.end());
        std::sort(ticket.drag.begin(), ticket.drag.end());
        std::vector<std::int32_t> lines;
        AppendTicketLines(ticket, lineSize, lines);
        std::set<std::vector<std::int32_t>> listed;
        for (std::size_t at = 0; at < lines.size(); at += static_cast<std::size_t>(lineSize))
            listed.emplace(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(at) + lineSize);
        std::set<std::vector<std::int32_t>> plain;
        std::vector<std::int32_t> all = ticket.banker;
        all.insert(all.end(), ticket.drag.begin(), ticket.drag.end());
        // Every subset of banker and drag is tried; only those of exactly lineSize numbers that
        // hold every banker count.
        for (unsigned mask = 0; mask < (1U << all.size()); ++mask) {
            std::vector<std::int32_t> line;
            for (std::size_t i = 0; i < all.size(); ++i)
                if ((mask >> i) & 1U) line.push_back(all[i]);
            if (line.size() != static_cast<std::size_t>(lineSize)) continue;
            if (!std::all_of(ticket.banker.begin(), ticket.banker.end(),
                             [&](std::int32_t b) { return std::find(line.begin(), line.end(), b) != line.end(); }))
                continue;
            std::sort(line.begin(), line.end());
            plain.insert(line);
        }
        EXPECT_EQ(listed, plain);
        // Both sides are sets, so their equality alone would hide a line given twice; comparing
        // the flat length with the count catches it.
        EXPECT_EQ(lines.size(), plain.size() * static_cast<std::size_t>(lineSize)) << "no line twice";
        EXPECT_EQ(LinesOfTicket(ticket, lineSize), plain.size());
    }
    Ticket huge;
    for (int n = 1; n <= 80; ++n) huge.drag.push_back(n);
    // No banker and 80 drag numbers in lines of 10: C(80, 10) = 1646492110120.
    EXPECT_EQ(LinesOfTicket(huge, 10), 1646492110120ULL);
    for (int n = 81; n <= 200; ++n) huge.drag.push_back(n);
    // C(200, 100) is far beyond 2^64, so the count stays at UINT64_MAX.
    EXPECT_EQ(LinesOfTicket(huge, 100), UINT64_MAX) << "beyond 64 bits: as many as can be said";
}

}  // namespace
}  // namespace xuanhao
