#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/progress_check.h"
#include "convert/outcome.h"
#include "convert/result.h"

namespace xuanhao {

// A wheel (旋转矩阵, 中 g 保 t): lines such that every row to cover shares at
// least t members with one of them. Members are compared by value as
// multisets: a value held twice can be shared twice.

inline constexpr std::int32_t kLeastEffort = 1;
inline constexpr std::int32_t kDefaultEffort = 3;
inline constexpr std::int32_t kMostEffort = 9;

// A wheel made ahead of time over every combination of 1..v: its lines (k
// numbers a line among 1..v) and the effort it was searched at.
struct KnownWheel {
    std::vector<std::uint32_t> lines;
    std::int32_t effort = 0;
};
// Finds such a wheel for v, k, p and t, or nothing.
using KnownWheelLookup =
    std::function<std::optional<KnownWheel>(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t)>;

struct CoverOptions {
    std::int32_t guarantee = 1;            // t, 1..match
    // p (中 p): the guarantee holds for any p of the numbers; 0: the line
    // size. Only a wheel over every combination of the candidates takes less.
    std::int32_t match = 0;
    std::int32_t effort = kDefaultEffort;  // 1..9: each level searches twice as long
    std::uint64_t steps = 0;               // the search's steps; 0: those of the effort
    std::uint64_t seed = 0x5eed2026;  // the search's random numbers: the same seed, the same lines
    ProgressCheck progress;           // asked now and then with the share done; false stops
    // Lines to go on from (继续优化), line size values each; those that are no
    // row to cover are left out.
    std::vector<std::int32_t> start;
    // Wheels made ahead of time: over every combination of distinct numbers,
    // one made at this effort or more is taken as it is (with no lines to go
    // on from); one made at less is where the search starts.
    KnownWheelLookup library;
};

struct Wheel {
    std::vector<std::int32_t> lines;  // line size values a line, each ascending
    std::uint64_t rows = 0;           // the distinct rows covered
    std::uint64_t lowerBound = 0;     // no wheel over these rows has fewer lines
    std::uint64_t greedyLines = 0;    // lines of the first, greedy cover; 0 when none was made
    bool fromLibrary = false;         // made ahead of time (旋转矩阵库), not searched now
    // How the search went, for the bench: the steps it took in all, and
    // whether the pairs of a line and a row it covers were listed outright
    // (how many) or found through the parts each time.
    std::uint64_t steps = 0;
    bool pairsListed = false;
    double pairs = 0;
    std::uint64_t LineCount(std::int32_t lineSize) const {
        return lineSize > 0 ? lines.size() / static_cast<std::size_t>(lineSize) : 0;
    }
};

// The steps of the search at an effort: doubling with each level.
std::uint64_t EffortSteps(std::int32_t effort);

// Makes the value rows chosen as lines (indices into `values`, `size` values
// a row) a wheel of guarantee t over every row: a row that no line shares t
// members with becomes a line of its own. The check compares values, apart
// from the search. False when `progress` said stop.
bool CompleteWheel(std::span<const std::int32_t> values, std::uint32_t size, std::uint32_t t,
                   std::vector<std::size_t>& lines, const ProgressCheck& progress = {});

// Whether a wheel over that many rows of lineSize members with guarantee t
// can be computed, told before any row is gathered: a failure says why not
// and what would make it possible.
// The rows' members are drawn from `numbers` numbers (unknown: a huge count);
// where `machineBytes` is known (not 0), a wheel whose memory would pass it
// is refused with the estimate.
Result<void> CheckCoverable(std::uint64_t rows, std::int32_t lineSize, std::int32_t t,
                            double numbers = 1e18, std::uint64_t machineBytes = 0);

// A wheel over the rows (lineSize values a row, rows one after another) whose
// lines are among the rows: the greedy cover, then the search at the effort,
// then an exact check that every row shares t members with a line, which
// makes any row it finds uncovered a line of its own. The same rows, options
// and start give the same lines on any machine.
Outcome<Wheel> CoverRows(std::span<const std::int32_t> rows, std::int32_t lineSize,
                        const CoverOptions& options);

// The most 中 a wheel over every combination of `candidates` numbers takes:
// any draw of them, also past the line's size (a game may draw more numbers
// than a line holds).
std::int32_t MostMatch(std::uint64_t candidates, std::int32_t lineSize);
// The most 中 a player is offered: the line's size; where the game draws
// more numbers than a line (`gameDrawn`; 0 without a game), up to its draw
// and the candidates.
std::int32_t MostMatchOffered(std::uint64_t candidates, std::int32_t lineSize, std::int32_t gameDrawn);

// The same, told up front, for every combination of `candidates` numbers,
// 中 `match` (0: the line size) 保 t.
Result<void> CheckAllCombinationsCoverable(std::uint64_t candidates, std::int32_t lineSize,
                                           std::int32_t t, std::uint64_t machineBytes = 0,
                                           std::int32_t match = 0);

// A wheel over every combination of the candidates (values by position)
// taken lineSize at a time, 中 p 保 t (options.match, options.guarantee):
// every p of the candidates share t with a line. The smaller of the search
// (over all combinations where p is the line size, otherwise among every
// line of the candidates with every p of them as the draws to cover) and
// wheels built by splitting the numbers into parts that each draw meets in
// t numbers, each part covered on its own, or from two wheels over one
// number fewer (their parts taken from the library where it holds them,
// else searched on a share of the budget); then an exact check over every
// draw of p, which makes a draw it finds uncovered, filled with the first
// candidates it lacks, a line of its own. The same numbers in any order
// give the same lines.
Outcome<Wheel> CoverAllCombinations(std::span<const std::int32_t> candidates, std::int32_t lineSize,
                                   const CoverOptions& options);

}  // namespace xuanhao
