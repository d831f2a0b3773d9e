#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conditions/conditions.h"
#include "convert/outcome.h"
#include "engine/pruned_search.h"
#include "filter/run_texts.h"

namespace xuanhao {

// How many combinations each stage of a run leaves, where known exactly.
struct Funnel {
    std::optional<std::uint64_t> combinations;  // every combination; none beyond 64 bits
    std::optional<std::uint64_t> oddEven;       // with the wanted odd count; none when not counted
    std::optional<std::uint64_t> sum;           // and a sum inside the bounds; likewise
    std::uint64_t target = 0;                   // and a pair: the run's survivors
    std::optional<std::uint64_t> conditions;    // and the further conditions, when there are any
};

struct NarrowOptions {
    std::int64_t keptRowLimit = 1000000;  // rows passing the conditions to keep
    ProgressCheck progress;               // asked every few thousand steps; false cancels
    RowStream onRows;                     // when set, every passing row goes here, none is kept
};

struct NarrowResult {
    bool opened = false;  // false: the texts do not open a run (its message was shown)
    Funnel funnel;
    std::vector<std::int32_t> keptRows;  // the first passing rows, in the run's order
};

// The survivors of a run over `texts` that also pass `conditions`, counted
// exactly, with the funnel of the run's stages. `survivors` is the run's own
// count. Counts by sums where the values allow it (exclusion included), and
// otherwise by the pruned search with the conditions; the progress check may
// cancel. Touches no window.
Outcome<NarrowResult> NarrowRun(const RunTexts& texts, std::int32_t groupSize, std::uint64_t survivors,
                       const Conditions& conditions, const NarrowOptions& options = {});

}  // namespace xuanhao
