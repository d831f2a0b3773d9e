#pragma once

#include <string>
#include <string_view>

#include "convert/result.h"
#include "game/game.h"

namespace xuanhao {

// Reads a game as a plain text file a player can read and write (UTF-8 or
// GBK, one item a line, `#` starting a comment):
//   名称 = 双色球
//   号码 = 1-33 开 6 选 6
//   第二区 = 1-16 开 1 选 1
//   单价 = 2
//   奖级 四等奖 = 5+0, 4+1 200
//   奖级 一等奖 = 6+1 浮动 5000000
//   规则 = 第2026014期起
//   奖级 …
// A tier's matches are main+second (main alone without a second zone); its
// amount is in 元 (4.5 allowed), or 浮动 with the player's figure or none.
// `特别号 = 1` draws a special number after the main ones from the rest of
// their pool (七乐彩); a tier then names it as 6+特, and matches written
// without it (5) win whether the line holds it or not.
// `大奖池 = 8 亿元` says that amounts depend on the pool before the draw: a
// tier's amount may be followed by `大奖池 6666` (its amount at the threshold
// or above), or the tier by `仅大奖池` (paid only then). `追加 = 1` lets a
// line cost that much more, and a tier followed by `追加 80%` then pays that
// much more.
// `规则 = 第N期起` starts the tiers that price the draws from that 期号 on
// (a change of a game's rules); the tiers before it price the earlier ones.
// A line that cannot be used is a failure naming `name`, the line and why.
Result<Game> ReadGame(std::string_view bytes, const std::string& name);

}  // namespace xuanhao
