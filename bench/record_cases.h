#pragma once

#include <cstdint>

namespace xuanhao {

// Which cells of the table of best known covering designs to measure.
struct RecordSelection {
    std::int32_t fewestV = 0;  // cells from this many numbers
    std::int32_t mostV = 22;   // up to this many
    double mostRecord = 1e18;  // whose record is at most this
    std::int32_t tableV = 22;  // each printed up to this many; the rest summed up only
    std::int32_t k = 0;        // lines of this size only; 0: every size
    bool lotto = true;         // and the lotto designs beside their lower bound
};

// Wheels over every combination beside the smallest sizes published: the
// covering designs C(v, k, t) (中 t 保 t) of bench/covering-records.csv, one
// row each and a summary by class, and lotto designs (中 p 保 t, t < p < k)
// beside their lower bound.
void RecordCases(const RecordSelection& selection);

}  // namespace xuanhao
