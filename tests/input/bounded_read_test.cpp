// Reading within a limit: sources that never end are refused at the limit
// (or at the early look), a stop is heard, and a failure names the source.
#include "input/bounded_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "history/draw_history_file.h"
#include "input/input_limits.h"

namespace xuanhao {
namespace {

// A stream that never ends: `line` again and again, counting what was taken.
class Endless : public std::streambuf {
  public:
    explicit Endless(std::string line) : line_(std::move(line)) {}
    std::size_t taken = 0;

  protected:
    int_type underflow() override {
        buffer_.clear();
        while (buffer_.size() < 4096) buffer_ += line_;
        taken += buffer_.size();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    std::string line_, buffer_;
};

ReadBounds Limit(std::size_t bytes) {
    ReadBounds bounds;
    bounds.mostBytes = bytes;
    return bounds;
}

TEST(ReadBounded, ReadsASourceWhole) {
    std::istringstream in("1 2 3\n4 5 6\n");
    const Outcome<std::string> read = ReadBounded("-", in, Limit(12));
    ASSERT_TRUE(read.Done()) << read.Message();
    EXPECT_EQ(*read, "1 2 3\n4 5 6\n");

    const std::string path = testing::TempDir() + "bounded_read_3mb.txt";
    const std::string large(3 << 20, 'x');  // over a chunk
    std::ofstream(path, std::ios::binary) << large;
    std::istringstream unused;
    const Outcome<std::string> file = ReadBounded(path, unused, Limit(3 << 20));
    ASSERT_TRUE(file.Done()) << file.Message();
    EXPECT_EQ(*file, large);
    std::remove(path.c_str());
}

// A file whose size tells it is over the limit is refused before a byte of it is read.
TEST(ReadBounded, RefusesAFileOverItsLimitUnread) {
    const std::string path = testing::TempDir() + "large_sparse.txt";
    { std::ofstream(path, std::ios::trunc) << "2026001 01 02 03\n"; }
    std::filesystem::resize_file(path, std::uintmax_t{100} << 20);  // sparse: no disk taken
    std::istringstream unused;
    int asked = 0;
    const Outcome<std::string> read =
        ReadBounded(path, unused, Limit(std::size_t{64} << 20), [&asked](double, std::uint64_t) { return ++asked > 0; });
    ASSERT_FALSE(read.Done());
    EXPECT_EQ(read.Message(), "读不了 " + path + "：超过 64 MB 的上限");
    EXPECT_EQ(asked, 0) << "nothing read";
    std::remove(path.c_str());
}

TEST(ReadBounded, RefusesWhatCannotBeReadNamingIt) {
    struct Case {
        const char* name;
        std::string path;
        std::size_t limit;
        const char* says;
    };
    const std::string missing = testing::TempDir() + "no_such_file.txt";
    const Case cases[] = {
        {"no such file", missing, 100, nullptr},
        {"a folder", testing::TempDir(), 100, "这是一个文件夹"},
        {"no name", "", 100, "无法读取：文件名是空的"},
        {"a device that never ends", "/dev/zero", 3 << 20, "读不了 /dev/zero：超过 3 MB 的上限"},
        {"a small limit", "/dev/zero", 1000, "读不了 /dev/zero：超过 1000 字节 的上限"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream unused;
        const Outcome<std::string> read = ReadBounded(c.path, unused, Limit(c.limit));
        ASSERT_FALSE(read.Done());
        const std::string says =
            c.says != nullptr ? c.says : "无法读取 " + missing + "：没有这个文件或文件夹";
        EXPECT_NE(read.Message().find(says), std::string::npos) << read.Message();
    }
    Endless endless("no end ");
    std::istream in(&endless);
    const Outcome<std::string> read = ReadBounded("-", in, Limit(2 << 20));
    ASSERT_FALSE(read.Done());
    EXPECT_EQ(read.Message(), "读不了 标准输入：超过 2 MB 的上限");
    EXPECT_LT(endless.taken, std::size_t{4} << 20) << "read no further than the limit and a chunk";
}

TEST(ReadBounded, LooksOnceAtTheFirstLinesAndStopsWhenAsked) {
    Endless endless("2026001 junk\n");
    std::istream in(&endless);
    ReadBounds bounds = Limit(64 << 20);
    bounds.lookAfter = 1 << 20;
    int looks = 0;
    bounds.look = [&looks](std::string_view lines) -> Result<void> {
        ++looks;
        EXPECT_GT(lines.size(), (std::size_t{1} << 20) - 100) << "the first megabyte";
        EXPECT_EQ(lines.back(), '\n') << "whole lines";
        return Failure{"不是开奖历史"};
    };
    const Outcome<std::string> refused = ReadBounded("-", in, bounds);
    ASSERT_FALSE(refused.Done());
    EXPECT_EQ(refused.Message(), "不是开奖历史");
    EXPECT_EQ(looks, 1);
    EXPECT_LT(endless.taken, std::size_t{3} << 20);

    Endless again("1 2 3\n");
    std::istream more(&again);
    int asked = 0;
    const Outcome<std::string> stopped = ReadBounded(
        "-", more, Limit(64 << 20), [&asked](double, std::uint64_t) { return ++asked < 3; });
    EXPECT_TRUE(stopped.WasCancelled());
}

// A history is refused at its limit, and junk (no number at all) after the
// first megabytes of it; draws after a long preamble are read.
TEST(ReadDrawHistoryFile, RefusesEndlessAndJunkSourcesEarly) {
    Endless junk("这一行没有号码\n");
    std::istream in(&junk);
    const Outcome<DrawHistory> refused = ReadDrawHistoryFile("-", in, DrawShape::Plain(3), "标准输入");
    ASSERT_FALSE(refused.Done());
    EXPECT_NE(refused.Message().find("标准输入 里没有开奖号码"), std::string::npos)
        << refused.Message();
    EXPECT_LT(junk.taken, kHistoryLookAfter + (std::size_t{2} << 20));

    Endless draws("2026001 01 02 03\n");
    std::istream endless(&draws);
    const Outcome<DrawHistory> tooLarge = ReadDrawHistoryFile("-", endless, DrawShape::Plain(3), "标准输入");
    ASSERT_FALSE(tooLarge.Done());
    EXPECT_EQ(tooLarge.Message(), "读不了 标准输入：超过 64 MB 的上限");

    // Draws after a preamble longer than the first look are read.
    std::string preamble;
    while (preamble.size() < kHistoryLookAfter + (std::size_t{1} << 20)) preamble += "第 12 段说明文字，没有开奖号码。\n";
    std::istringstream late(preamble + "2026001 01 02 03\n");
    const Outcome<DrawHistory> lateDraws = ReadDrawHistoryFile("-", late, DrawShape::Plain(3), "标准输入");
    ASSERT_TRUE(lateDraws.Done()) << lateDraws.Message();
    EXPECT_EQ(lateDraws->draws.size(), 1U);

    std::istringstream plain("2026001 01 02 03\n2026002 04 05 06\n");
    const Outcome<DrawHistory> read = ReadDrawHistoryFile("-", plain, DrawShape::Plain(3), "标准输入");
    ASSERT_TRUE(read.Done()) << read.Message();
    EXPECT_EQ(read->draws.size(), 2U);
}

}  // namespace
}  // namespace xuanhao
