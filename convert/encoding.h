#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xuanhao {

// Whether the bytes are well-formed UTF-8 (plain ASCII is).
bool IsUtf8(std::string_view bytes);

// Text in the Chinese code page (GBK, or GB18030 which holds it) as UTF-8;
// nothing when the bytes are not such text.
std::optional<std::string> ChineseCodePageToUtf8(std::string_view bytes);

// UTF-16 text (without its byte order mark) as UTF-8; nothing when the
// bytes are no such text (an odd count, a surrogate half alone).
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// UTF-8 text in the Chinese code page (GB18030, which GBK text is part of);
// nothing when the bytes are no UTF-8.
std::optional<std::string> Utf8ToChineseCodePage(std::string_view utf8);

// UTF-8 text as UTF-16 (no byte order mark), little or big endian.
std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian);

// Text as players keep it, as UTF-8: UTF-16 after its byte order mark
// converted, UTF-8 as it is, else the Chinese code page converted; nothing
// when it is none of these.
std::optional<std::string> AsUtf8(std::string_view bytes);

}  // namespace xuanhao
