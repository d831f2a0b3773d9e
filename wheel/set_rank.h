#pragma once

#include <array>
#include <cstdint>

namespace xuanhao {

// Sets of up to this many numbers are ranked through a table of binomials.
inline constexpr std::uint32_t kMostRankedNumbers = 32;

// C(n, r) for n up to kMostRankedNumbers, exact; 0 for r > n.
inline std::uint64_t Binomial(std::uint32_t n, std::uint32_t r) {
    static const auto table = [] {
        std::array<std::array<std::uint64_t, kMostRankedNumbers + 1>, kMostRankedNumbers + 1> of{};
        for (std::uint32_t m = 0; m <= kMostRankedNumbers; ++m) {
            of[m][0] = 1;
            for (std::uint32_t s = 1; s <= m; ++s) of[m][s] = of[m - 1][s - 1] + of[m - 1][s];
        }
        return of;
    }();
    return r > n ? 0 : table[n][r];
}

// The place of an ascending set in the colexicographic order of the sets of
// its size: dense from 0.
inline std::uint64_t ColexRank(const std::uint32_t* set, std::uint32_t size) {
    std::uint64_t rank = 0;
    for (std::uint32_t i = 0; i < size; ++i) rank += Binomial(set[i], i + 1);
    return rank;
}

// The place of an ascending set of 0..v-1 in the lexicographic order (the
// order every choice is visited in): the sets after it, reflected, come
// before the reflected set in the colexicographic order.
inline std::uint64_t LexRank(const std::uint32_t* set, std::uint32_t size, std::uint32_t v) {
    std::uint64_t reflected = 0;
    for (std::uint32_t i = 0; i < size; ++i)
        reflected += Binomial(v - 1 - set[size - 1 - i], i + 1);
    return Binomial(v, size) - 1 - reflected;
}

}  // namespace xuanhao
