#include "game/game.h"

#include <algorithm>

namespace xuanhao {

int Game::TierOf(std::int32_t mainMatches, std::int32_t secondMatches) const {
    for (std::size_t t = 0; t < tiers.size(); ++t)
        for (const auto& [m, s] : tiers[t].matches)
            if (m == mainMatches && s == secondMatches) return static_cast<int>(t);
    return -1;
}

std::uint64_t Combinations(std::uint64_t n, std::uint64_t k) {
    if (k > n) return 0;
    k = std::min(k, n - k);
    std::uint64_t result = 1;
    for (std::uint64_t i = 1; i <= k; ++i)  // exact at each step; the product may pass 64 bits
        result = static_cast<std::uint64_t>(static_cast<unsigned __int128>(result) * (n - k + i) / i);
    return result;
}

std::uint64_t VariantsPerLine(const Game& game, std::size_t secondPicked) {
    if (!game.second) return 1;
    return Combinations(secondPicked, static_cast<std::uint64_t>(game.second->picked));
}

}  // namespace xuanhao
