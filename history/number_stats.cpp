#include "history/number_stats.h"

#include <algorithm>

namespace xuanhao {

namespace {

constexpr std::int64_t kMostTabledRange = 1 << 22;

// A value's misses, draw by draw, as the draws that held it come: how many
// shown held it, the longest stretch of draws without it that the chart's
// cells show so far, and where the current stretch began (the draw after the
// last that held it, shown or not).
struct MissRun {
    std::uint64_t firstShown = 0;
    std::uint64_t appeared = 0, longest = 0, after = 0;
    std::uint64_t run = 0, longestRun = 0;  // shown draws in a row that held it: now, and at most
    bool came = false;

    void Held(std::uint64_t draw) {
        if (came && draw + 1 == after) return;  // held twice in one draw
        if (draw >= firstShown) {
            run = appeared > 0 && draw == after ? run + 1 : 1;
            longestRun = std::max(longestRun, run);
            ++appeared;
            // The stretch before this draw is in cells shown when the draw before it is.
            if (draw > firstShown) longest = std::max(longest, draw - after);
        }
        came = true;
        after = draw + 1;
    }
    // The misses at the end of `draws` draws: the current stretch, and the longest one shown.
    std::uint64_t Current(std::uint64_t draws) const { return draws - after; }
    std::uint64_t Longest(std::uint64_t draws) const {
        return draws > firstShown ? std::max(longest, Current(draws)) : longest;
    }
};

}  // namespace

std::vector<NumberStats> StatsOfNumbers(const DrawList& draws,
                                        const std::vector<std::int32_t>& candidates, std::size_t firstShown) {
    firstShown = std::min(firstShown, draws.size());
    // Values index a table from the least of them where their range is
    // small, as lottery numbers are; otherwise a sorted list of them.
    std::int64_t least = INT64_MAX, greatest = INT64_MIN;
    const auto see = [&](std::int32_t v) {
        least = std::min<std::int64_t>(least, v);
        greatest = std::max<std::int64_t>(greatest, v);
    };
    for (const std::int32_t v : candidates) see(v);
    for (std::size_t d = firstShown; d < draws.size(); ++d)
        for (const std::int32_t v : draws[d].numbers) see(v);
    if (least > greatest) return {};
    const bool tabled = greatest - least < kMostTabledRange;
    std::vector<std::int32_t> values;
    if (!tabled) {
        values = candidates;
        for (std::size_t d = firstShown; d < draws.size(); ++d)
            values.insert(values.end(), draws[d].numbers.begin(), draws[d].numbers.end());
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    const std::size_t slots =
        tabled ? static_cast<std::size_t>(greatest - least + 1) : values.size();
    constexpr std::size_t kNoSlot = SIZE_MAX;  // a number drawn only before the draws shown
    const auto slotOf = [&](std::int32_t v) {
        if (v < least || v > greatest) return kNoSlot;
        if (tabled) return static_cast<std::size_t>(v - least);
        const auto at = std::lower_bound(values.begin(), values.end(), v);
        return at != values.end() && *at == v ? static_cast<std::size_t>(at - values.begin()) : kNoSlot;
    };
    std::vector<MissRun> runs(slots, MissRun{.firstShown = firstShown});
    std::vector<std::uint8_t> present(slots, 0);
    for (const std::int32_t v : candidates) present[slotOf(v)] = 1;
    for (std::uint64_t d = 0; d < draws.size(); ++d) {
        for (const std::int32_t number : draws[d].numbers) {
            const std::size_t slot = slotOf(number);
            if (slot == kNoSlot) continue;
            if (d >= firstShown) present[slot] = 1;
            runs[slot].Held(d);
        }
    }
    const std::uint64_t shown = draws.size() - firstShown;
    std::vector<NumberStats> all;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (!present[slot]) continue;
        NumberStats stats;
        stats.value = tabled ? static_cast<std::int32_t>(least + static_cast<std::int64_t>(slot))
                             : values[slot];
        stats.appeared = runs[slot].appeared;
        stats.currentMiss = runs[slot].Current(draws.size());
        stats.longestMiss = runs[slot].Longest(draws.size());
        stats.longestRun = runs[slot].longestRun;
        // The stretches without it among the draws shown: before it first
        // came, between its draws, and now.
        stats.averageMiss = static_cast<double>(shown - stats.appeared) / static_cast<double>(stats.appeared + 1);
        all.push_back(stats);
    }
    return all;
}

MissTable::MissTable(const DrawList& draws, const std::vector<std::int32_t>& values, std::size_t firstShown)
    : firstShown_(std::min(firstShown, draws.size())), heldIn_(values.size()) {
    std::vector<std::pair<std::int32_t, std::size_t>> columns;  // (value, column), by value
    columns.reserve(values.size());
    for (std::size_t c = 0; c < values.size(); ++c) columns.emplace_back(values[c], c);
    std::sort(columns.begin(), columns.end());
    for (std::size_t d = 0; d < draws.size(); ++d) {
        for (const std::int32_t number : draws[d].numbers) {
            auto at =
                std::lower_bound(columns.begin(), columns.end(), std::pair{number, std::size_t{0}});
            for (; at != columns.end() && at->first == number; ++at) {
                std::vector<std::uint32_t>& held = heldIn_[at->second];
                if (!held.empty() && held.back() == d) continue;
                // Before the draws shown, only the last that held it counts.
                if (d < firstShown_ && !held.empty()) held.pop_back();
                held.push_back(static_cast<std::uint32_t>(d));
            }
        }
    }
}

std::uint32_t MissTable::At(std::size_t shown, std::size_t column) const {
    // The run of the draws up to this one that held the value.
    const std::size_t draw = firstShown_ + shown;
    const std::vector<std::uint32_t>& held = heldIn_[column];
    const auto end = std::upper_bound(held.begin(), held.end(), draw);
    MissRun run;
    if (end != held.begin()) run.Held(*(end - 1));
    return static_cast<std::uint32_t>(run.Current(draw + 1));
}

QuickSets QuickSetsOf(const DrawList& draws, std::span<const NumberStats> stats,
                      std::size_t count) {
    QuickSets sets;
    if (!draws.empty()) {
        sets.last.assign(draws.back().numbers.begin(), draws.back().numbers.end());
        std::sort(sets.last.begin(), sets.last.end());
        sets.last.erase(std::unique(sets.last.begin(), sets.last.end()), sets.last.end());
    }
    const auto firstOf = [&](auto before) {
        std::vector<NumberStats> order(stats.begin(), stats.end());
        std::stable_sort(order.begin(), order.end(), before);
        std::vector<std::int32_t> values;
        for (std::size_t i = 0; i < std::min(count, order.size()); ++i)
            values.push_back(order[i].value);
        std::sort(values.begin(), values.end());
        return values;
    };
    sets.hot =
        firstOf([](const NumberStats& a, const NumberStats& b) { return a.appeared > b.appeared; });
    sets.cold = firstOf(
        [](const NumberStats& a, const NumberStats& b) { return a.currentMiss > b.currentMiss; });
    return sets;
}

DrawList SecondZonesOf(const DrawList& draws) {
    std::size_t numbers = 0;
    for (const DrawView draw : draws) numbers += draw.second.size();
    DrawList seconds;
    seconds.reserve(draws.size(), numbers);
    for (const DrawView draw : draws) seconds.push_back(DrawView({}, draw.second, {}, {}));
    return seconds;
}

}  // namespace xuanhao
