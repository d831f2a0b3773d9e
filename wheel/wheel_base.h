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

// The guarantee a wheel keeps, 中 p 保 t: whenever p of the drawn numbers
// are among the base's, some line holds t of them. Over the survivors p is
// always the line size (a row is a whole draw); over every combination it
// may be less (0: the line size).
struct WheelGuarantee {
    std::int32_t match = 0;
    std::int32_t t = 1;
};

// The p a guarantee over the base keeps for the record's lines.
std::int32_t MatchOver(const RunRecord& record, WheelBase base, const WheelGuarantee& guarantee);

// The rows the base holds: the record's count, or every combination of the
// candidates (taken `match` at a time; 0: the line size); nothing beyond 64
// bits or when the texts open no run.
std::optional<std::uint64_t> BaseRows(const RunRecord& record, WheelBase base,
                                      std::int32_t match = 0);

// Whether a wheel over the base with the guarantee can be computed, told
// before anything is gathered: among other things, whether its memory would
// pass the machine's (`machineBytes`; 0: no such limit). A wheel over every
// combination needs no survivors: it depends only on the numbers.
Result<void> CheckWheel(const RunRecord& record, WheelBase base, const WheelGuarantee& guarantee,
                        std::uint64_t machineBytes = MachineMemoryBytes());

// The wheel over the base (options.match is heeded over every combination
// only). Gathering the survivors is the first tenth of the progress; a stop
// cancels.
Outcome<Wheel> WheelOver(const RunRecord& record, WheelBase base, const CoverOptions& options);

// A player's lines as a file holds them, read as a history is (UTF-8 with or
// without a byte order mark, or the Chinese code page; full-width digits):
// one ticket per row as a slip writes it (a line, a 复式 of more numbers, or
// 胆 … 拖 …; numbers separated by commas or white space; the second zone
// after + left aside), each standing for every line it makes (10 million in
// all at most); blank lines are skipped. A row that is no ticket (a field
// that is no number, a number given twice, fewer numbers than a line) is a
// failure naming `name`, the line and why. `goOn` is asked now and then, and
// may cancel.
Outcome<std::vector<std::int32_t>> ParseLines(std::string_view text, std::int32_t lineSize,
                                              const std::string& name,
                                              const std::function<bool()>& goOn = {});

// Names the numbers of the lines that are not among the record's candidates
// (ascending, the first ten): "号码 40、41 不在候选号码里"; empty when there
// are none.
std::string NumbersOutsideNote(std::span<const std::int32_t> lines, const RunRecord& record);

struct LinesChecked {
    std::uint64_t lines = 0;    // the lines checked
    std::uint64_t rows = 0;     // the rows of the base (draws of p over every combination)
    std::uint64_t covered = 0;  // those that share t members with a line
};

// Receives rows a line misses, a batch of whole rows at a time; false stops.
using MissedRows = std::function<bool(std::span<const std::int32_t> rows)>;

// Whether checking lines against the base with the guarantee can be done, up front.
Result<void> CheckCheckable(const RunRecord& record, WheelBase base,
                            const WheelGuarantee& guarantee);

// Checks the lines against every row of the base (over every combination,
// every draw of p of the candidates): how many share t members with one of
// them, and (to `missed`, when set, p values a row) which do not. A
// receiver of missed rows that stops is a failure; the progress check cancels.
Outcome<LinesChecked> CheckLines(const RunRecord& record, WheelBase base,
                                const WheelGuarantee& guarantee,
                                std::span<const std::int32_t> lines, const ProgressCheck& progress,
                                const MissedRows& missed);

}  // namespace xuanhao
