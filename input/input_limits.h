#pragma once

#include <cstddef>

namespace xuanhao {

// The most a source may hold, by what it is. Each is far above what a player
// hands the program, and far below what would exhaust the machine.
inline constexpr std::size_t kMostTextBytes = std::size_t{16} << 20;  // a box's text from @PATH
// A draw history: 10,000 draws of 20 numbers take about 1 MB.
inline constexpr std::size_t kMostHistoryBytes = std::size_t{64} << 20;
// A player's lines: a million lines of 7 numbers take about 21 MB.
inline constexpr std::size_t kMostLinesBytes = std::size_t{256} << 20;
// A history with no draw in its first this many bytes is refused there.
inline constexpr std::size_t kHistoryLookAfter = std::size_t{4} << 20;

}  // namespace xuanhao
