#pragma once

namespace xuanhao {

// The money table: the exact odds of 21,445 lines of a 35选7 game over all
// of its 6,724,520 draws, and what 10,000 快乐8 选十 lines would have won over
// 10,000 past draws, beside plain loops doing the same.
void GameCases();

}  // namespace xuanhao
