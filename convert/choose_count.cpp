#include "convert/choose_count.h"

#include <algorithm>
#include <cstdint>

namespace xuanhao {

std::uint64_t ChooseCount(std::uint64_t n, std::uint64_t k) {
    if (k > n) return 0;
    k = std::min(k, n - k);
    std::uint64_t result = 1;
    for (std::uint64_t i = 1; i <= k; ++i) {
        // result * factor / i is whole; split result by i so that the product
        // stays within 64 bits while the count does.
        const std::uint64_t factor = n - k + i;
        const std::uint64_t whole = result / i, part = result % i * factor / i;
        if (whole > (UINT64_MAX - part) / factor) return UINT64_MAX;
        result = whole * factor + part;
    }
    return result;
}

}  // namespace xuanhao
