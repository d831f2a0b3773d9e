#pragma once

#include <cstdint>
#include <span>

namespace xuanhao {

// The plain greedy wheel, for comparison: every pair of rows compared member
// by member, the line of the greatest gain taken each time (ties to the
// earlier), nothing improved. Quadratic in the rows. Returns its number of lines.
std::size_t PlainGreedyCover(std::span<const std::int32_t> rows, std::int32_t lineSize,
                             std::int32_t guarantee);

// How many members two sorted rows share, as multisets of values.
std::int32_t SharedMembers(std::span<const std::int32_t> a, std::span<const std::int32_t> b);

}  // namespace xuanhao
