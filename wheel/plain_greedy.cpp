#include "wheel/plain_greedy.h"

#include <algorithm>
#include <vector>

namespace xuanhao {

std::int32_t SharedMembers(std::span<const std::int32_t> a, std::span<const std::int32_t> b) {
    std::int32_t shared = 0;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] < b[j]) {
            ++i;
        } else if (b[j] < a[i]) {
            ++j;
        } else {
            ++shared, ++i, ++j;
        }
    }
    return shared;
}

std::size_t PlainGreedyCover(std::span<const std::int32_t> rows, std::int32_t lineSize,
                             std::int32_t guarantee) {
    const auto g = static_cast<std::size_t>(lineSize);
    const std::size_t n = rows.size() / g;
    std::vector<std::int32_t> sorted(rows.begin(), rows.end());
    for (std::size_t r = 0; r < n; ++r)
        std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(r * g),
                  sorted.begin() + static_cast<std::ptrdiff_t>((r + 1) * g));
    std::vector<std::vector<std::uint32_t>> covers(n);
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = 0; b < n; ++b) {
            if (SharedMembers({&sorted[a * g], g}, {&sorted[b * g], g}) >= guarantee)
                covers[a].push_back(static_cast<std::uint32_t>(b));
        }
    }
    std::vector<bool> covered(n, false);
    std::size_t left = n, lines = 0;
    while (left > 0) {
        std::size_t best = 0, bestGain = 0;
        for (std::size_t a = 0; a < n; ++a) {
            std::size_t gain = 0;
            for (const std::uint32_t b : covers[a]) gain += covered[b] ? 0 : 1;
            if (gain > bestGain) best = a, bestGain = gain;
        }
        for (const std::uint32_t b : covers[best]) {
            if (!covered[b]) covered[b] = true, --left;
        }
        ++lines;
    }
    return lines;
}

}  // namespace xuanhao
