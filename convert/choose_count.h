#pragma once

#include <cstdint>

namespace xuanhao {

// How many ways there are to choose k of n: exact below 2^64, else
// 2^64 - 1 (as many as can be said).
std::uint64_t ChooseCount(std::uint64_t n, std::uint64_t k);

}  // namespace xuanhao
