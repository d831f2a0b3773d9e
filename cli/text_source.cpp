#include "cli/text_source.h"

#include "input/input_limits.h"

namespace xuanhao {

Outcome<std::string> ResolveText(const std::string& text, std::istream& in,
                                 const ProgressCheck& progress) {
    if (text.empty() || text[0] != '@') return text;
    ReadBounds bounds;
    bounds.mostBytes = kMostTextBytes;
    Outcome<std::string> contents = ReadBounded(text.substr(1), in, bounds, progress);
    if (!contents) return contents;
    std::string& resolved = *contents;
    if (resolved.rfind("\xEF\xBB\xBF", 0) == 0) resolved.erase(0, 3);
    while (!resolved.empty() && (resolved.back() == '\n' || resolved.back() == '\r'))
        resolved.pop_back();
    return contents;
}

}  // namespace xuanhao
