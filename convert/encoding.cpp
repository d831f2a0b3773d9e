#include "convert/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include "convert/utf8.h"

namespace xuanhao {

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = CharLength(bytes, at);
        if (length == 1 && static_cast<unsigned char>(bytes[at]) >= 0x80) return false;
        at += length;
    }
    return true;
}

namespace {

// The bytes converted by iconv from one encoding to another; nothing when
// they are no text of the first.
std::optional<std::string> Converted(std::string_view bytes, const char* from, const char* to) {
    const iconv_t convert = ::iconv_open(to, from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the failure value iconv_open documents
    if (convert == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // A GB18030 character takes at most half as many bytes again in UTF-8
    // (2 → 3, 4 → 4); a larger need is met as it comes.
    std::string out(bytes.size() + bytes.size() / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    bool ok = true;
    while (inLeft > 0) {
        if (::iconv(convert, &in, &inLeft, &at, &outLeft) != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(at - out.data());
            out.resize(out.size() * 2);
            at = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        ok = false;  // a byte sequence that is no character
        break;
    }
    ::iconv_close(convert);
    if (!ok) return std::nullopt;
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

}  // namespace

std::optional<std::string> ChineseCodePageToUtf8(std::string_view bytes) { return Converted(bytes, "GB18030", "UTF-8"); }

std::optional<std::string> Utf8ToChineseCodePage(std::string_view utf8) { return Converted(utf8, "UTF-8", "GB18030"); }

std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    const auto unit = [&out, bigEndian](std::uint32_t u) {
        const auto high = static_cast<char>(u >> 8U), low = static_cast<char>(u & 0xFFU);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = CharLength(utf8, at);
        auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[at]));
        if (length > 1) {
            code &= 0xFFU >> (length + 1);
            for (std::size_t i = 1; i < length; ++i) code = code << 6U | (static_cast<unsigned char>(utf8[at + i]) & 0x3FU);
        }
        at += length;
        if (code < 0x10000) {
            unit(code);
        } else {
            code -= 0x10000;
            unit(0xD800 + (code >> 10U));
            unit(0xDC00 + (code & 0x3FFU));
        }
    }
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    const auto unit = [&](std::size_t at) {
        const auto high = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        const auto low = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return static_cast<std::uint32_t>(high << 8U | low);
    };
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        std::uint32_t code = unit(at);
        if (code >= 0xDC00 && code <= 0xDFFF) return std::nullopt;  // a second half alone
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (at + 2 >= bytes.size()) return std::nullopt;
            const std::uint32_t next = unit(at + 2);
            if (next < 0xDC00 || next > 0xDFFF) return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10U) + (next - 0xDC00);
            at += 2;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6U);
            out += static_cast<char>(0x80 | (code & 0x3FU));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12U);
            out += static_cast<char>(0x80 | (code >> 6U & 0x3FU));
            out += static_cast<char>(0x80 | (code & 0x3FU));
        } else {
            out += static_cast<char>(0xF0 | code >> 18U);
            out += static_cast<char>(0x80 | (code >> 12U & 0x3FU));
            out += static_cast<char>(0x80 | (code >> 6U & 0x3FU));
            out += static_cast<char>(0x80 | (code & 0x3FU));
        }
    }
    return out;
}

std::optional<std::string> AsUtf8(std::string_view bytes) {
    // A spreadsheet's "Unicode text" is UTF-16 after its byte order mark.
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(bytes.substr(2), true);
    if (IsUtf8(bytes)) return std::string(bytes);
    return ChineseCodePageToUtf8(bytes);
}

}  // namespace xuanhao
