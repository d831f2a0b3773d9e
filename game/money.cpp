/*
 * Converts between 分 amounts and the 元 text players type, exactly, in integer arithmetic.
 */
#include "game/money.h"

#include "convert/number_text.h"

namespace xuanhao {

namespace {

// Thirteen whole digits reach at most 9,999,999,999,999, which fits std::int64_t before this bound
// is checked; 10^12 元 is 10^14 分.
constexpr std::int64_t kMostYuan = 1'000'000'000'000;

}  // namespace

std::string YuanText(Fen fen, bool grouped) {
    // The magnitude in unsigned arithmetic: the least Fen has none in signed.
    const std::uint64_t magnitude = fen < 0 ? 0U - static_cast<std::uint64_t>(fen) : static_cast<std::uint64_t>(fen);
    const std::uint64_t yuan = magnitude / kFenPerYuan;
    const std::uint64_t cents = magnitude % kFenPerYuan;
    std::string text = fen < 0 ? "-" : "";
    text += grouped ? GroupedNumberText(yuan) : NumberToText(yuan);
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        // A zero 分 digit is dropped: 450 分 gives "4.5", 5 分 gives "0.05".
        if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

std::optional<Fen> ParseYuan(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Refuses an empty whole part (".5" or "") and more than 13 digits, so the digit loop cannot
    // overflow.
    if (whole.empty() || whole.size() > 13) return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 2)) return std::nullopt;
    std::int64_t yuan = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        yuan = yuan * 10 + (c - '0');
    }
    if (yuan > kMostYuan) return std::nullopt;
    Fen cents = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        // A missing second decimal reads as 0: "4.5" gives 4 元 and 50 分, 450 in all.
        const char c = i < fraction.size() ? fraction[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    return yuan * kFenPerYuan + cents;
}

}  // namespace xuanhao
