#pragma once

#include <string>

#include "game/game.h"
#include "game/odds.h"
#include "game/prizes.h"

namespace xuanhao {

// The command line's lines about a game's money, plain numbers without
// separators, as --help documents them.

// 奖级 NAME：C 注次，X 元 for each tier in the file's order, then
// 投入：L 注 × P 期 = S 元；奖金 W 元（税后 V 元）；回报率 R% (元 with their 角
// and 分 where not zero: 4.5; V each draw's winnings less its tax). A game with several rule sets heads the tiers of each that
// priced draws, and those in force, with 规则 第N期起：D 期.
std::string PrizeLines(const Game& game, const PrizeTally& tally);

// 概率 NAME：至少一注 p，平均 e 注，单注 1/N for each tier, then 概率 任一奖级：
// 至少一注 p，单注 1/N, then 期望奖金：每注 X 元，共 Y 元 (2 decimals; where a 浮动
// tier counts at the file's figure or is left out for want of one, it says so);
// p as a decimal fraction of 6 significant digits, 约 p ± h where sampled;
// by the rules in force, named first (概率规则：第N期起) where there are several.
std::string OddsLines(const Game& game, const Odds& odds);

}  // namespace xuanhao
