#pragma once

#include <cstdint>
#include <optional>

#include "conditions/conditions.h"
#include "engine/search_space.h"

namespace xuanhao {

// C(n, k), the number of combinations of k of n candidates, when it fits in 64 bits.
std::optional<std::uint64_t> Combinations(std::int64_t n, std::int64_t k);

// How many combinations pass the first filter, the first two, and all three.
struct StageCounts {
    std::uint64_t oddEven = 0;
    std::uint64_t oddEvenSum = 0;
    std::uint64_t all = 0;
};

// Counts without visiting the combinations, by a dynamic programme over
// (members, odd members, exact sum) taken value by value; the pair test is
// counted as its complement, the combinations in which no two members add up to
// the target. Gives nothing when the sums span too wide a range for the work
// budget, or when a count could leave 64 bits.
std::optional<StageCounts> CountBySums(const SearchSpace& space, double workBudget = 2e8);

// The same count of the rows that pass all three filters and the conditions,
// where the count by sums can take every condition (see SumsTerms) and they
// tally at most two sets of numbers. Gives nothing otherwise, or where
// CountBySums would.
std::optional<std::uint64_t> CountBySumsWith(const SearchSpace& space, const Conditions& conditions,
                                             double workBudget = 2e8);

}  // namespace xuanhao
