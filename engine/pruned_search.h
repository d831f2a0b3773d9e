#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "convert/progress_check.h"
#include "conditions/conditions.h"
#include "engine/search_space.h"

namespace xuanhao {

// A batch of surviving rows in the order found, each told by what differs from
// the row before it: the depth d (0..groupSize-1) of its first member that
// differs, then its members from depth d on, smallest first. Rows found one
// after another mostly share all but their last members, so this is a few
// values a row where a full row would be groupSize. The first row of a batch
// is told in full (d = 0), so that each batch stands alone. A receiver that
// keeps the rows may swap `values` for another vector of the same size
// instead of copying them.
struct RowBatch {
    std::vector<std::int32_t>& values;  // the rows as told above: the first `filled` values
    std::size_t filled;
    std::size_t rows;
    std::int32_t groupSize;
};

// Appends the batch's rows in full, groupSize values each.
void AppendRows(const RowBatch& batch, std::vector<std::int32_t>& rows);

// Receives the surviving rows a batch at a time; false stops.
using RowStream = std::function<bool(RowBatch& batch)>;

struct SearchOptions {
    std::int64_t rowLimit = 0;      // rows to keep
    std::int64_t expectedRows = 0;  // room to make for the kept rows at once
    bool countBeyondLimit = true;   // go on counting once the rows are kept, or stop there
    bool requirePair = true;        // apply the pair test (off: the first two filters only)
    ProgressCheck progress;         // asked every few thousand steps
    RowStream onRows;               // when set, every row goes here and none is kept
    const Conditions* conditions = nullptr;  // further conditions every row must pass too
};

struct SearchResult {
    std::uint64_t found = 0;
    std::vector<std::int32_t>
        rows;  // the first rowLimit rows, groupSize values each, smallest first
    bool cancelled = false;
};

// Visits the combinations of groupSize positions in the order of the plain
// enumeration (depth first, each level choosing its position from high to low)
// and yields those that pass the filters. Subtrees that no row of which can pass
// are skipped: by the odd and even values still available, by the least and
// greatest sums still reachable (exactly, across the 32-bit wrap), and at the
// last member by the ranges of values that complete the sum and the pair; with
// further conditions, also by those that prune (see ConditionCheck).
SearchResult SearchCombinations(const SearchSpace& space, const SearchOptions& options);

}  // namespace xuanhao
