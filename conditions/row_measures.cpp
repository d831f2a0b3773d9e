#include "conditions/row_measures.h"

#include <algorithm>
#include <vector>

namespace xuanhao {

std::int64_t SpanOf(std::span<const std::int32_t> row) {
    if (row.empty()) return 0;
    const auto [least, greatest] = std::minmax_element(row.begin(), row.end());
    return std::int64_t{*greatest} - *least;
}

std::int64_t LongestRunOf(std::span<const std::int32_t> row) {
    std::vector<std::int64_t> values(row.begin(), row.end());
    std::sort(values.begin(), values.end());
    std::int64_t longest = values.empty() ? 0 : 1, current = 1;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] == values[i - 1]) continue;
        current = values[i] == values[i - 1] + 1 ? current + 1 : 1;
        longest = std::max(longest, current);
    }
    return longest;
}

std::int64_t AcValueOf(std::span<const std::int32_t> row) {
    std::vector<std::int64_t> differences;
    for (std::size_t i = 0; i < row.size(); ++i) {
        for (std::size_t j = i + 1; j < row.size(); ++j) {
            const std::int64_t d = std::int64_t{row[i]} - row[j];
            if (d != 0) differences.push_back(d < 0 ? -d : d);
        }
    }
    std::sort(differences.begin(), differences.end());
    const auto distinct = std::unique(differences.begin(), differences.end()) - differences.begin();
    return static_cast<std::int64_t>(distinct) - (static_cast<std::int64_t>(row.size()) - 1);
}

}  // namespace xuanhao
