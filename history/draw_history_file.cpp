#include "history/draw_history_file.h"

#include "input/bounded_read.h"
#include "input/input_limits.h"

namespace xuanhao {

Outcome<DrawHistory> ReadDrawHistoryFile(const std::string& path, std::istream& in,
                                        std::int32_t drawSize, const std::string& name,
                                        const ProgressCheck& progress, std::size_t skippedKept,
                                        std::int32_t secondSize) {
    ReadBounds bounds;
    bounds.mostBytes = kMostHistoryBytes;
    bounds.lookAfter = kHistoryLookAfter;
    bounds.look = [&](std::string_view lines) -> Result<void> {
        const Outcome<DrawHistory> first = ReadDrawHistory(lines, drawSize, name, progress, kSkippedShown, secondSize);
        if (first.Failed()) return Failure{first.Message()};
        return {};
    };
    Outcome<std::string> read = ReadBounded(path, in, bounds, progress);
    if (read.WasCancelled()) return Cancelled{};
    if (!read) return Failure{read.Message()};
    return ReadDrawHistory(*read, drawSize, name, progress, skippedKept, secondSize);
}

}  // namespace xuanhao
