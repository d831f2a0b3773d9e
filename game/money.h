#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xuanhao {

// Money in 分, hundredths of a 元, so that a prize of 4.5 元 (快乐8 选一) adds
// up exactly over millions of tickets.
using Fen = std::int64_t;
inline constexpr Fen kFenPerYuan = 100;

// 元 as players write them: the whole 元, then the 角 and 分 that are not
// zero ("4.5", "0.05", "1000", "-12.3"); `grouped` puts ',' between groups of
// three digits of the whole 元 ("2,853,840").
std::string YuanText(Fen fen, bool grouped = false);

// "4.5", "1000", "0.05": 元 with at most two decimal places, as 分; none for
// any other text (a sign, a third decimal place, a bare point, 元 past
// 10^12).
std::optional<Fen> ParseYuan(std::string_view text);

}  // namespace xuanhao
