#include "cli/terminal_progress.h"

#include <cstdio>

namespace xuanhao {

void TerminalProgress::Show(std::uint64_t done, std::uint64_t total) {
    if (!enabled_) return;
    const Clock::time_point now = Clock::now();
    if (now - start_ < std::chrono::milliseconds(500) ||
        now - lastDrawn_ < std::chrono::milliseconds(200)) {
        return;
    }
    lastDrawn_ = now;
    const double percent = total > 0 ? 100.0 * static_cast<double>(done) / total : 100.0;
    char line[96];
    std::snprintf(line, sizeof line, "\r已写出 %llu / %llu 组（%.1f%%）",
                  static_cast<unsigned long long>(done), static_cast<unsigned long long>(total),
                  percent);
    err_ << line << std::flush;
    shown_ = true;
}

void TerminalProgress::Erase() {
    if (!shown_) return;
    err_ << "\r\033[K" << std::flush;
    shown_ = false;
}

}  // namespace xuanhao
