#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "convert/outcome.h"
#include "history/draw_history.h"
#include "run/gather_survivors.h"

namespace xuanhao {

// How many past draws shared each count of members at best with one line:
// byMatch[j] draws had a line sharing j members and none sharing more, for j
// from 0 to the line size.
struct HitDistribution {
    std::vector<std::uint64_t> byMatch;
    std::uint64_t draws = 0;  // the draws of the lines' size
    std::uint64_t lines = 0;
};

// For each past draw, the most members it shares with any one of the lines
// (as multisets of values), counted by that number. Lines are `lineSize`
// values each; draws of another size are left out. `progress` hears the
// share done now and then, and may cancel.
Outcome<HitDistribution> CountHits(const DrawList& draws,
                                         std::span<const std::int32_t> lines,
                                         std::int32_t lineSize,
                                         const ProgressCheck& progress = {});

// Survivors beyond this many, not all kept, are too many to match every draw against.
inline constexpr std::uint64_t kMostHitRows = 2000000;

// Whether the record's rows are too many to count hits of (see kMostHitRows).
bool TooManyForHits(const RunRecord& lines);

// CountHits over a record's rows: those it kept, or where it did not keep
// them all, every one gathered again (the first half of the progress).
Outcome<HitDistribution> CountHitsOf(const DrawList& draws, const RunRecord& lines,
                                           std::int32_t lineSize,
                                           const ProgressCheck& progress = {});

}  // namespace xuanhao
