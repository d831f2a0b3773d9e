#include "cli/text_source.h"

#include "input/input_limits.h"

namespace xuanhao {

Result<BytesRead> ResolveText(const std::string& text, std::istream& in,
                              const ProgressCheck& progress) {
    if (text.empty() || text[0] != '@') return BytesRead{false, text};
    ReadBounds bounds;
    bounds.mostBytes = kMostTextBytes;
    Result<BytesRead> contents = ReadBounded(text.substr(1), in, bounds, progress);
    if (!contents || contents->cancelled) return contents;
    std::string& resolved = contents->bytes;
    if (resolved.rfind("\xEF\xBB\xBF", 0) == 0) resolved.erase(0, 3);
    while (!resolved.empty() && (resolved.back() == '\n' || resolved.back() == '\r'))
        resolved.pop_back();
    return contents;
}

}  // namespace xuanhao
