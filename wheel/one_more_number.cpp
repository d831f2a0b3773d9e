#include "wheel/one_more_number.h"

namespace xuanhao {

bool OneNumberMoreApplies(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t) {
    return t >= 2 && k >= t && p >= t && v >= 2 && v - 1 >= k && v - 1 >= p && (t < k || p > k);
}

std::vector<std::uint32_t> WithOneNumberMore(std::uint32_t v, std::uint32_t k,
                                             std::span<const std::uint32_t> without,
                                             std::span<const std::uint32_t> with) {
    std::vector<std::uint32_t> lines(without.begin(), without.end());
    lines.reserve(without.size() + with.size() / (k - 1) * k);
    for (std::size_t at = 0; at + (k - 1) <= with.size(); at += k - 1) {
        lines.insert(lines.end(), with.begin() + static_cast<std::ptrdiff_t>(at),
                     with.begin() + static_cast<std::ptrdiff_t>(at + k - 1));
        lines.push_back(v - 1);  // above every number of the smaller wheel
    }
    return lines;
}

}  // namespace xuanhao
