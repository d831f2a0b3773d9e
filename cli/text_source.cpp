#include "cli/text_source.h"

#include "convert/encoding.h"
#include "input/input_limits.h"

namespace xuanhao {

Outcome<std::string> ResolveText(const std::string& text, std::istream& in,
                                 const ProgressCheck& progress) {
    if (text.empty() || text[0] != '@') return text;
    ReadBounds bounds;
    bounds.mostBytes = kMostTextBytes;
    Outcome<std::string> contents = ReadBounded(text.substr(1), in, bounds, progress);
    if (!contents) return contents;
    // Read as a history is: UTF-8, or else the Chinese code page.
    std::optional<std::string> utf8 = AsUtf8(*contents);
    if (!utf8) {
        const std::string name = text == "@-" ? std::string(kStandardInputName) : text.substr(1);
        return Failure{"无法读取 " + name + "：既不是 UTF-8 也不是 GBK 编码的文字"};
    }
    std::string resolved = std::move(*utf8);
    if (resolved.rfind("\xEF\xBB\xBF", 0) == 0) resolved.erase(0, 3);
    while (!resolved.empty() && (resolved.back() == '\n' || resolved.back() == '\r'))
        resolved.pop_back();
    return resolved;
}

}  // namespace xuanhao
