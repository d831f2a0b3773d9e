#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

#include "convert/fatal_stop.h"
#include "convert/message_box.h"
#include "convert/tick_count.h"
#include "tests/support/recording_boxes.h"

namespace xuanhao {
namespace {

using testing_support::RecordingBoxes;

TEST(ShowMessage, UsesTheDefaultCaptionWithoutTitle) {
    RecordingBoxes boxes;
    ShowMessage("组选数 超出范围!");
    ShowMessage("x", 0, "标题");
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[0].caption, "信息：");
    EXPECT_EQ(boxes.shown[0].text, "组选数 超出范围!");
    EXPECT_EQ(boxes.shown[0].flags, 0);
    EXPECT_EQ(boxes.shown[1].caption, "标题");
}

void NoteExitRoutine() { std::fputs("exit routine ran\n", stderr); }

// Reports on stderr what the error box said, so that a death test can see it.
class EchoingBoxes : public RecordingBoxes {
  public:
    void ShowFatalError(const std::string& text) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
    }
};

void StopWithCode(int code, MessageBoxPort* boxes) {
    std::atexit(NoteExitRoutine);
    InstallMessageBoxPort(boxes);
    RunTimeError(code);
}

TEST(RunTimeErrorDeathTest, ShowsTheBoxAndEndsWithoutTheExitRoutine) {
    EchoingBoxes boxes;
    // The whole of stderr must match: the exit routine's note would break the match.
    EXPECT_EXIT(
        StopWithCode(kIndexAboveSize, &boxes), testing::ExitedWithCode(255),
        "^xuanhao: 运行时错误，代码 1：下标大于其维度的大小。\nbox: 运行时错误，代码 1：[^\n]*\n$");
    EXPECT_EXIT(StopWithCode(kIndexBelowOne, nullptr), testing::ExitedWithCode(255),
                "^xuanhao: 运行时错误，代码 4：下标小于 1。\n$");
}

// A box that runs out of memory while it is being built: the stop is entered
// again, and ends at once instead of building another box.
class BoxesOutOfMemory : public MessageBoxPort {
  public:
    void ShowInformation(const std::string&, const std::string&, int) override {}
    void ShowFatalError(const std::string&) override { OutOfMemoryStop(4096); }
};

TEST(RunTimeErrorDeathTest, GivesTheBytesRequestedAndIsSafeToEnterAgain) {
    EXPECT_EXIT(
        {
            InstallMessageBoxPort(nullptr);
            OutOfMemoryStop(123456);
        },
        testing::ExitedWithCode(255), "^xuanhao: 内存不足：请求了 123456 字节。\n$");
    BoxesOutOfMemory boxes;
    EXPECT_EXIT(StopWithCode(kIndexAboveSize, &boxes), testing::ExitedWithCode(255),
                "^xuanhao: 运行时错误，代码 1：[^\n]*\nxuanhao: 内存不足。\n$");
}

TEST(TickCount, ElapsedIsRightAcrossTheWrap) {
    EXPECT_EQ(ElapsedMs(5, 5), 0U);
    EXPECT_EQ(ElapsedMs(static_cast<std::int32_t>(4294967290U), 10), 16U);
    EXPECT_EQ(ElapsedMs(2147483647, std::numeric_limits<std::int32_t>::min()), 1U);
    const std::int32_t first = TickCountMs();
    EXPECT_LT(ElapsedMs(first, TickCountMs()), 1000U);
}

}  // namespace
}  // namespace xuanhao
