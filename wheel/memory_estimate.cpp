#include "wheel/memory_estimate.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "wheel/coverage.h"
#include "wheel/part_index.h"

namespace xuanhao {

namespace {

// The chains that race side by side, and what each holds for a row (how many
// lines cover it and their xor, where it is listed when uncovered) and for a
// line (in the cover, where listed, the rows it alone covers, the overlaps of
// a move, the marks of a cursor through the parts, the lines and the best).
constexpr double kChains = 5;
constexpr double kChainBytesPerRow = 16 + 13 + 8 + 8 + 8;

}  // namespace

std::uint64_t MachineMemoryBytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

double WheelSearchBytes(double rows, double numbers, std::uint32_t size, std::uint32_t t) {
    // The value rows, their member ids and the first value row of each.
    const double held = rows * size * 4 * 2 + rows * 8;
    if (t >= size) {
        // The lines (every row), their copy for the front end, and the
        // check's table of their keys.
        return held + rows * (size * 4.0 * 3 + 40);
    }
    const double entries = rows * Choose(size, t);  // parts of the rows, each way round
    const double parts = std::min(entries, Choose(numbers, t));
    // The rows a line can cover: those that share t or more of its members.
    double rowsOfALine = 0;
    for (std::uint32_t shared = t; shared <= size; ++shared)
        rowsOfALine += Choose(size, shared) * Choose(numbers - size, size - shared);
    // Listed where they are few. The bound is exact over every combination
    // of the numbers; over fewer rows the pairs may be fewer than it says.
    const double pairs = rows * std::min(rows, rowsOfALine);
    const bool everyCombination = rows >= Choose(numbers, size);
    const double listedPairs = pairs <= kMostListedPairs ? pairs
                               : everyCombination        ? 0
                                                         : kMostListedPairs;
    const double index = entries * 4 * 2 + (rows + parts) * 8;
    // While the index is built: the table of distinct parts and its slots.
    const double building = parts * (4.0 * t + 16);
    const double listed = listedPairs * 4 + rows * 8;
    const double chains = kChains * rows * kChainBytesPerRow;
    return held + index + std::max(building, listed + chains);
}

std::string MemoryText(double bytes) {
    char text[32];
    if (bytes >= 1e9) {
        std::snprintf(text, sizeof text, "%.1f GB", bytes / 1e9);
    } else {
        std::snprintf(text, sizeof text, "%.0f MB", std::max(1.0, bytes / 1e6));
    }
    return text;
}

}  // namespace xuanhao
