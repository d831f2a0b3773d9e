#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wheel/line_search.h"
#include "wheel/member_rows.h"
#include "wheel/work_meter.h"

namespace xuanhao {

// A lotto design L(v, k, p, t): lines of k numbers among 0..v-1 such that any
// p of the v numbers share at least t with some line (a covering design where
// p = t); p may pass k, as where a game draws more numbers than a line holds. Searched among every
// line of k numbers, with every p numbers as the rows to cover: where both are at most `mostLines`
// and their parts fit the index. `start` (k numbers a line, each ascending) is where the search
// begins when smaller than its own greedy cover.
struct LottoSearch {
    std::uint32_t v = 0, k = 0, p = 0, t = 0;
    std::vector<std::uint32_t> start;
    // A design the annealing also starts from, as it is (k numbers a line).
    std::vector<std::uint32_t> secondStart;
    SearchBudget budget;
    std::uint64_t knownBound = 0;
};

// Whether the search can be held, told before anything is built.
bool LottoDesignSearchable(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t,
                           double mostLines, double mostIndexEntries);

// The lines (k numbers a line, each ascending) and what the search knew;
// nothing when stopped. The work takes the progress share from `from` to `to`.
std::optional<Searched> LottoDesign(const LottoSearch& search, double from, double to,
                                    WorkMeter& meter, std::vector<std::uint32_t>& lines);

// Every choice of `size` of 0..v-1, in order, as member rows: the lines
// and rows the search is over.
MemberRows EveryChoice(std::uint32_t v, std::uint32_t size);

// The place of a line of k ascending numbers among 0..v-1 in the order in
// which every choice of k is visited (lexicographic).
std::uint64_t LineRank(std::uint32_t v, const std::uint32_t* line, std::uint32_t k);

}  // namespace xuanhao
