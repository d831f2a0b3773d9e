#include "history/draw_history_file.h"

#include "input/bounded_read.h"
#include "input/input_limits.h"

namespace xuanhao {

Result<DrawHistory> ReadDrawHistoryFile(const std::string& path, std::istream& in,
                                        std::int32_t drawSize, const std::string& name,
                                        const ProgressCheck& progress) {
    ReadBounds bounds;
    bounds.mostBytes = kMostHistoryBytes;
    bounds.lookAfter = kHistoryLookAfter;
    bounds.look = [&](std::string_view lines) -> Result<void> {
        const Result<DrawHistory> first = ReadDrawHistory(lines, drawSize, name, progress);
        if (!first) return Failure{first.Message()};
        return {};
    };
    Result<BytesRead> read = ReadBounded(path, in, bounds, progress);
    if (!read) return Failure{read.Message()};
    if (read->cancelled) {
        DrawHistory cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    return ReadDrawHistory(read->bytes, drawSize, name, progress);
}

}  // namespace xuanhao
