#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wheel/anneal_chain.h"
#include "wheel/member_rows.h"
#include "wheel/work_meter.h"

namespace xuanhao {

// How long a search goes on, and its random numbers.
struct SearchBudget {
    std::uint64_t steps = 0;
    std::uint64_t seed = 0;
};

// What a search found: the lines chosen (indices into the lines searched
// among), the bound it knew, the greedy cover's size and how it held the pairs.
struct Searched {
    std::vector<std::uint32_t> lines;
    std::uint64_t lowerBound = 0;
    std::uint64_t greedyLines = 0;
    bool pairsListed = false;
    double pairs = 0;
};

// The search for few lines such that every row shares t members with one of
// them: the part index, who covers whom, the greedy cover (from `start`),
// the annealing. `lines` null: the lines are the rows. `knownBound` is a
// lower bound known beforehand; the search stops on reaching it. The work
// takes the progress share from `from` to `to`. Nothing when stopped.
//
// Further, where given: `space`, the lines are every choice of k numbers,
// with moves to a neighbour; `secondStart`, a cover the annealing also
// starts from (as it is, with no greedy lines added).
struct SearchExtras {
    const ChoiceSpace* space = nullptr;
    std::vector<std::uint32_t> secondStart;
};
std::optional<Searched> SearchLines(const MemberRows& rows, const MemberRows* lines,
                                    std::uint32_t t, const std::vector<std::uint32_t>& start,
                                    SearchBudget budget, std::uint64_t knownBound, double from,
                                    double to, WorkMeter& meter, SearchExtras extras = {});

}  // namespace xuanhao
