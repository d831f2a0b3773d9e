#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "convert/outcome.h"
#include "convert/progress_check.h"
#include "engine/pruned_search.h"
#include "run/run_record.h"

namespace xuanhao {

// Streams every survivor the record stands for by running its filters (and
// conditions) again, a batch at a time; `streamed` tells how many rows went
// out so far, for the progress, and `goOn` is asked now and then. True when
// all of them went out.
bool StreamSurvivors(const RunRecord& record, const RowStream& onRows,
                     const std::function<bool()>& goOn, std::uint64_t& streamed);

// Every surviving combination in memory, in the run's order: from the record
// where it kept them all, otherwise by running its filters again.
Outcome<std::vector<std::int32_t>> GatherSurvivors(const RunRecord& record,
                                                   const ProgressCheck& progress = {});

}  // namespace xuanhao
