#include "convert/fatal_stop.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "convert/message_box.h"

namespace xuanhao {

std::string RunTimeErrorText(int code) {
    const char* what = "未知的检查未通过";
    switch (code) {
        case kIndexAboveSize:
            what = "下标大于其维度的大小";
            break;
        case kWrongDimensionCount:
            what = "表的下标个数不对";
            break;
        case kIndexBelowOne:
            what = "下标小于 1";
            break;
        case kDimensionNotPositive:
            what = "表的维度将为 0 或更小";
            break;
        default:
            break;
    }
    return "运行时错误，代码 " + std::to_string(code) + "：" + what + "。";
}

namespace {

std::atomic<bool> fatalStopRaised{false};

// Shows the box and ends. Entered again while the box is being built (its
// storage may be what ran out), it only writes the text and ends at once.
[[noreturn]] void Stop(const char* text) {
    const bool again = fatalStopRaised.exchange(true);
    std::fprintf(stderr, "xuanhao: %s\n", text);
    std::fflush(stderr);
    if (!again) {
        if (MessageBoxPort* port = InstalledMessageBoxPort()) port->ShowFatalError(text);
    }
    std::_Exit(-1);  // leaves without the exit routine and without any other clean-up
}

}  // namespace

bool FatalStopRaised() { return fatalStopRaised; }

void FatalStop(const std::string& text) { Stop(text.c_str()); }

void RunTimeError(int code) { FatalStop(RunTimeErrorText(code)); }

void OutOfMemoryStop(std::size_t bytesRequested) {
    // Formatted without taking storage: there may be none.
    static char text[96];
    if (fatalStopRaised) Stop("内存不足。");
    std::snprintf(text, sizeof text, "内存不足：请求了 %zu 字节。", bytesRequested);
    Stop(text);
}

}  // namespace xuanhao
