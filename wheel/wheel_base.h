#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/outcome.h"
#include "convert/result.h"
#include "run/gather_survivors.h"
#include "wheel/cover.h"
#include "wheel/memory_estimate.h"

namespace xuanhao {

// What a wheel covers: the survivors of a run as narrowed by further
// conditions, or every combination of its candidates (a plain wheel over the
// chosen numbers, 全部组合).
enum class WheelBase { kSurvivors, kAllCombinations };

// The rows the base holds: the record's count, or every combination of the
// candidates; nothing beyond 64 bits or when the texts open no run.
std::optional<std::uint64_t> BaseRows(const RunRecord& record, WheelBase base);

// Whether a wheel over the base with guarantee t can be computed, told
// before anything is gathered: among other things, whether its memory would
// pass the machine's (`machineBytes`; 0: no such limit).
Result<void> CheckWheel(const RunRecord& record, WheelBase base, std::int32_t t,
                        std::uint64_t machineBytes = MachineMemoryBytes());

// The wheel over the base. Gathering the survivors is the first tenth of the
// progress; a stop cancels.
Outcome<Wheel> WheelOver(const RunRecord& record, WheelBase base, const CoverOptions& options);

// A player's lines as a file holds them, read as a history is (UTF-8 with or
// without a byte order mark, or the Chinese code page; full-width digits):
// one line per row, its numbers separated by commas or white space; blank
// lines are skipped. A field that is no number, a number given twice in a
// line, or a line of another size is a failure naming `name`, the line and
// why. `goOn` is asked now and then, and may cancel.
Outcome<std::vector<std::int32_t>> ParseLines(std::string_view text, std::int32_t lineSize,
                                              const std::string& name,
                                              const std::function<bool()>& goOn = {});

// Names the numbers of the lines that are not among the record's candidates
// (ascending, the first ten): "号码 40、41 不在候选号码里"; empty when there
// are none.
std::string NumbersOutsideNote(std::span<const std::int32_t> lines, const RunRecord& record);

struct LinesChecked {
    std::uint64_t lines = 0;    // the lines checked
    std::uint64_t rows = 0;     // the rows of the base
    std::uint64_t covered = 0;  // those that share t members with a line
};

// Receives rows a line misses, a batch of whole rows at a time; false stops.
using MissedRows = std::function<bool(std::span<const std::int32_t> rows)>;

// Whether checking lines against the base with guarantee t can be done, up front.
Result<void> CheckCheckable(const RunRecord& record, WheelBase base, std::int32_t t);

// Checks the lines against every row of the base: how many rows share t
// members with one of them, and (to `missed`, when set) which do not. A
// receiver of missed rows that stops is a failure; the progress check cancels.
Outcome<LinesChecked> CheckLines(const RunRecord& record, WheelBase base, std::int32_t t,
                                std::span<const std::int32_t> lines, const ProgressCheck& progress,
                                const MissedRows& missed);

}  // namespace xuanhao
