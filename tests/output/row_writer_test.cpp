#include "output/row_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>

#include "tests/support/failing_sink.h"

namespace xuanhao {
namespace {

// The plain way: a stream insertion per number.
std::string WrittenPlainly(RowFormat format, std::int32_t groupSize,
                           const std::vector<std::int32_t>& values, const std::string& rowEnd) {
    std::ostringstream out;
    const char separator = format == RowFormat::kSpaced || format == RowFormat::kSlip ? ' ' : ',';
    if (format == RowFormat::kCsv) {
        out << "\xEF\xBB\xBF序号";
        for (std::int32_t c = 1; c <= groupSize; ++c) out << ",号码" << c;
        out << '\n';
    }
    std::uint64_t number = 0;
    for (std::size_t at = 0; at < values.size(); at += static_cast<std::size_t>(groupSize)) {
        if (format == RowFormat::kCsv) out << ++number << separator;
        for (std::int32_t c = 0; c < groupSize; ++c) {
            if (c > 0) out << separator;
            const std::int32_t value = values[at + static_cast<std::size_t>(c)];
            if (format == RowFormat::kSlip && value >= 0 && value < 10) out << '0';
            out << value;
        }
        if (!rowEnd.empty()) out << ' ' << rowEnd;
        out << '\n';
    }
    return out.str();
}

std::string WrittenFast(RowFormat format, std::int32_t groupSize,
                        const std::vector<std::int32_t>& values, const std::string& rowEnd) {
    std::string text = "seeded";
    text.clear();
    StringSink sink(text);
    RowWriter writer(format, groupSize, sink, rowEnd);
    writer.Header();
    writer.Rows(values);
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.RowsWritten(), values.size() / static_cast<std::size_t>(groupSize));
    return text;
}

// The rows told as the search tells them: each by the depth of a member from
// which on it is written out, at most its first member differing from the row
// before (the search may tell a member as changed that came back the same).
std::string WrittenTold(RowFormat format, std::int32_t groupSize,
                        const std::vector<std::int32_t>& values, const std::string& rowEnd, std::mt19937& random) {
    std::vector<std::int32_t> told;
    const auto g = static_cast<std::size_t>(groupSize);
    for (std::size_t at = 0; at < values.size(); at += g) {
        std::size_t differs = 0;
        while (at > 0 && differs + 1 < g && values[at + differs] == values[at - g + differs])
            ++differs;
        const auto from = std::uniform_int_distribution<std::size_t>(0, differs)(random);
        told.push_back(static_cast<std::int32_t>(from));
        told.insert(told.end(), values.begin() + static_cast<std::ptrdiff_t>(at + from),
                    values.begin() + static_cast<std::ptrdiff_t>(at + g));
    }
    std::string text;
    StringSink sink(text);
    RowWriter writer(format, groupSize, sink, rowEnd);
    writer.Header();
    writer.ToldRows(told);
    EXPECT_TRUE(writer.Flush());
    return text;
}

TEST(RowWriter, WritesTheBytesOfAStreamPerNumber) {
    std::mt19937 random(7);
    const auto rowsOf = [&](std::int32_t groupSize, std::size_t rows, std::int32_t low,
                            std::int32_t high) {
        std::uniform_int_distribution<std::int32_t> value(low, high);
        std::vector<std::int32_t> values(rows * static_cast<std::size_t>(groupSize));
        for (auto& v : values) v = value(random);
        return values;
    };
    struct Case {
        const char* name;
        std::int32_t groupSize;
        std::vector<std::int32_t> values;
    };
    const Case cases[] = {
        {"no rows", 3, {}},
        {"one member", 1, {7, -7, 0}},
        {"negatives and extremes", 4, {INT32_MIN, -1, 0, INT32_MAX, -2147483647, 10, -10, 99}},
        {"small values, rows numbered past 9, 99 and 999", 7, rowsOf(7, 1200, 1, 35)},
        {"a hundred members", 100, rowsOf(100, 50, -1000, 1000)},
        // Far apart values fall outside the table of member texts.
        {"values far apart", 5, rowsOf(5, 3000, INT32_MIN, INT32_MAX)},
        // More than the buffer holds, so that it is handed on in several blocks.
        {"many rows", 15, rowsOf(15, 100000, 1, 30)},
        // Rows that share their first members, as the search finds them.
        {"shared first members", 6,
         [&] {
             std::vector<std::int32_t> values;
             for (std::int32_t a = 1; a <= 40; ++a)
                 for (std::int32_t b = 1; b <= 40; ++b)
                     for (std::int32_t c = -20; c <= 20; ++c)
                         values.insert(values.end(), {-1000000, a, a, b, c, c % 3});
             return values;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A slip's rows end in its second zone, or in nothing.
        const std::pair<RowFormat, std::string> styles[] = {{RowFormat::kSpaced, ""},
                                                            {RowFormat::kComma, ""},
                                                            {RowFormat::kCsv, ""},
                                                            {RowFormat::kSlip, ""},
                                                            {RowFormat::kSlip, "+ 05 09"}};
        for (const auto& [format, rowEnd] : styles) {
            SCOPED_TRACE(static_cast<int>(format));
            SCOPED_TRACE(rowEnd);
            const std::string plainly = WrittenPlainly(format, c.groupSize, c.values, rowEnd);
            EXPECT_EQ(WrittenFast(format, c.groupSize, c.values, rowEnd), plainly);
            EXPECT_EQ(WrittenTold(format, c.groupSize, c.values, rowEnd, random), plainly) << "told";
        }
    }
}

TEST(RowWriter, StopsHandingOnBlocksOnceTheSinkFails) {
    testing_support::FailingSink sink;
    RowWriter writer(RowFormat::kComma, 2, sink);
    const std::vector<std::int32_t> values(400000, 12);
    writer.Rows(values);
    EXPECT_FALSE(writer.Ok());
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(sink.writes, 1);
}

}  // namespace
}  // namespace xuanhao
