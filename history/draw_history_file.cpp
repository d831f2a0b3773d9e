#include "history/draw_history_file.h"

#include "convert/encoding.h"
#include "convert/number_fields.h"
#include "input/bounded_read.h"
#include "input/input_limits.h"

namespace xuanhao {

namespace {

// Whether the text holds a digit, ASCII or full-width.
bool HoldsDigit(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t from = at;
        if (DigitAt(text, from) >= 0) return true;
    }
    return false;
}

}  // namespace

Outcome<DrawHistory> ReadDrawHistoryFile(const std::string& path, std::istream& in, const DrawShape& shape,
                                        const std::string& name, const ProgressCheck& progress,
                                        const HistoryOptions& options) {
    ReadBounds bounds;
    bounds.mostBytes = kMostHistoryBytes;
    bounds.lookAfter = kHistoryLookAfter;
    bounds.look = [&](std::string_view lines) -> Result<void> {
        // Junk is refused early: bytes that are no text, or text without a
        // number. A preamble that holds numbers may run long before the draws.
        if (lines.substr(0, 2) == "\xFF\xFE" || lines.substr(0, 2) == "\xFE\xFF") return {};  // UTF-16: read whole
        const std::optional<std::string> text = AsUtf8(lines);
        if (text && HoldsDigit(*text)) return {};
        const Outcome<DrawHistory> first = ReadDrawHistory(lines, shape, name, progress);
        if (first.Failed()) return Failure{first.Message()};
        return {};
    };
    Outcome<std::string> read = ReadBounded(path, in, bounds, progress);
    if (read.WasCancelled()) return Cancelled{};
    if (!read) return Failure{read.Message()};
    return ReadOwnedDrawHistory(std::move(*read), shape, name, progress, options);
}

}  // namespace xuanhao
