#include "history/number_stats.h"

#include <algorithm>

namespace xuanhao {

namespace {
constexpr std::int64_t kMostTabledRange = 1 << 22;
}  // namespace

std::vector<NumberStats> StatsOfNumbers(const std::vector<Draw>& draws,
                                        const std::vector<std::int32_t>& candidates) {
    std::vector<std::int32_t> values = candidates;
    for (const Draw& draw : draws) values.insert(values.end(), draw.numbers.begin(), draw.numbers.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    const MissTable misses(draws, values);
    std::vector<NumberStats> all(values.size());
    for (std::size_t c = 0; c < values.size(); ++c) {
        all[c].value = values[c];
        all[c].appeared = misses.Appeared(c);
        all[c].currentMiss = misses.CurrentMiss(c);
        all[c].longestMiss = misses.LongestMiss(c);
    }
    return all;
}

MissTable::MissTable(const std::vector<Draw>& draws, const std::vector<std::int32_t>& values)
    : heldIn_(values.size()), draws_(draws.size()) {
    // Each drawn number's columns: through a table from the least value where
    // the values span a small range, as lottery numbers do; otherwise by a
    // search of the values sorted.
    std::vector<std::pair<std::int32_t, std::size_t>> columns;  // (value, column), by value
    columns.reserve(values.size());
    for (std::size_t c = 0; c < values.size(); ++c) columns.emplace_back(values[c], c);
    std::sort(columns.begin(), columns.end());
    const bool tabled = !columns.empty() &&
                        std::int64_t{columns.back().first} - columns.front().first < kMostTabledRange;
    const std::int32_t least = columns.empty() ? 0 : columns.front().first;
    std::vector<std::uint32_t> firstAt;  // by value - least: the index in `columns` of its first column + 1
    if (tabled) {
        firstAt.assign(static_cast<std::size_t>(std::int64_t{columns.back().first} - least + 1), 0);
        for (std::size_t at = columns.size(); at-- > 0;)
            firstAt[static_cast<std::size_t>(std::int64_t{columns[at].first} - least)] = static_cast<std::uint32_t>(at + 1);
    }
    for (std::size_t d = 0; d < draws.size(); ++d) {
        for (const std::int32_t number : draws[d].numbers) {
            std::size_t at = columns.size();
            if (tabled) {
                const std::int64_t slot = std::int64_t{number} - least;
                if (slot >= 0 && slot < static_cast<std::int64_t>(firstAt.size()) && firstAt[static_cast<std::size_t>(slot)] > 0)
                    at = firstAt[static_cast<std::size_t>(slot)] - 1;
            } else {
                at = static_cast<std::size_t>(
                    std::lower_bound(columns.begin(), columns.end(), std::pair{number, std::size_t{0}}) -
                    columns.begin());
            }
            for (; at < columns.size() && columns[at].first == number; ++at) {
                std::vector<std::uint32_t>& held = heldIn_[columns[at].second];
                if (held.empty() || held.back() != d) held.push_back(static_cast<std::uint32_t>(d));
            }
        }
    }
}

std::uint32_t MissTable::At(std::size_t draw, std::size_t column) const {
    const std::vector<std::uint32_t>& held = heldIn_[column];
    const auto after = std::upper_bound(held.begin(), held.end(), draw);
    if (after == held.begin()) return static_cast<std::uint32_t>(draw + 1);
    return static_cast<std::uint32_t>(draw - *(after - 1));
}

std::uint64_t MissTable::CurrentMiss(std::size_t column) const {
    return draws_ == 0 ? 0 : At(draws_ - 1, column);
}

std::uint64_t MissTable::LongestMiss(std::size_t column) const {
    // The misses grow by one a draw and start again at each draw that holds
    // the value: the longest is the one just before such a draw, or the current.
    std::uint64_t longest = CurrentMiss(column);
    for (const std::uint32_t d : heldIn_[column])
        if (d > 0) longest = std::max<std::uint64_t>(longest, At(d - 1, column));
    return longest;
}

QuickSets QuickSetsOf(const std::vector<Draw>& draws, const std::vector<NumberStats>& stats,
                      std::size_t count) {
    QuickSets sets;
    if (!draws.empty()) {
        sets.last = draws.back().numbers;
        std::sort(sets.last.begin(), sets.last.end());
        sets.last.erase(std::unique(sets.last.begin(), sets.last.end()), sets.last.end());
    }
    const auto firstOf = [&](auto before) {
        std::vector<NumberStats> order = stats;
        std::stable_sort(order.begin(), order.end(), before);
        std::vector<std::int32_t> values;
        for (std::size_t i = 0; i < std::min(count, order.size()); ++i) values.push_back(order[i].value);
        std::sort(values.begin(), values.end());
        return values;
    };
    sets.hot = firstOf([](const NumberStats& a, const NumberStats& b) { return a.appeared > b.appeared; });
    sets.cold = firstOf([](const NumberStats& a, const NumberStats& b) { return a.currentMiss > b.currentMiss; });
    return sets;
}

}  // namespace xuanhao
