#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wheel/anneal_chain.h"
#include "wheel/coverage.h"
#include "wheel/work_meter.h"

namespace xuanhao {

struct AnnealOptions {
    std::uint64_t steps = 0;       // the budget, in steps of the work meter
    std::uint64_t seed = 1;        // the same seed and budget give the same lines
    std::uint64_t lowerBound = 0;  // no cover is smaller: stop on reaching it
    // Where the lines are every choice of k numbers: the moves to a neighbour too.
    const ChoiceSpace* space = nullptr;
    // A second cover the race also starts from (a design of whole orbits):
    // every temperature races from each and the smallest goes on, one from
    // the second start only where it has left that start behind.
    std::vector<std::uint32_t> secondStart;
};

// Makes a complete cover smaller by simulated annealing over a fixed number of
// lines with the rows no line covers as the cost. A step takes a row that no
// line covers and a line that would cover it, and moves onto that line the
// line whose rows it covers best (the one whose loss it makes smallest); a
// move that uncovers d more rows than it covers is taken with probability
// exp(-d / T). Each time every row is covered the cover is kept and the line
// whose rows the others cover best leaves. A few temperatures race on short
// budgets first; the winner goes on beside a twin with random numbers of its
// own, and after each round the one behind takes over the other's lines.
// Chains run side by side where the machine has the cores; the result is the
// same either way. A line named twice in a start counts once. Returns the
// smallest complete cover met (`start` itself, or the second start where
// complete and smaller, at worst); nothing when stopped.
std::optional<std::vector<std::uint32_t>> Anneal(const Coverage& coverage,
                                                 const std::vector<std::uint32_t>& start,
                                                 const AnnealOptions& options, WorkMeter& meter);

// The steps the annealing takes in all with a budget of `steps`: the race
// (from one start or two) and both final chains.
std::uint64_t AnnealWork(std::uint64_t steps, bool twoStarts = false);

}  // namespace xuanhao
