#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pruned_search.h"
#include "output/atomic_file.h"
#include "output/block_sink.h"
#include "output/row_format.h"
#include "run/run_record.h"

namespace xuanhao {

// Writes every surviving combination, the start of the format first. Where
// the record kept them all they come from it; otherwise the same filters (and
// conditions) run again over the record's texts and the rows are streamed as
// they are found.
// `progress` hears the share of the found rows written and their number, now
// and then, and may cancel. A sink that fails is a failure. `rowEnd` ends
// every row (a slip's "+ 05 09"); `twoDigits` writes 3 as 03.
Outcome<void> WriteSurvivors(BlockSink& sink, RowFormat format, const RunRecord& record,
                             const ProgressCheck& progress = {}, std::string_view rowEnd = {}, bool twoDigits = false);

// WriteSurvivors into a file, atomically: complete, or cancelled, or a
// failure whose reason names the file.
Outcome<void> SaveSurvivors(const std::string& path, RowFormat format, const RunRecord& record,
                            const ProgressCheck& progress = {}, std::string_view rowEnd = {}, bool twoDigits = false);

}  // namespace xuanhao
