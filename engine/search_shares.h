#pragma once

#include <cstdint>
#include <vector>

#include "engine/search_space.h"

namespace xuanhao {

// How the work of a pruned search spreads over its first choices, for a share
// done that grows evenly with the search. The work below a choice is taken as
// the number of its completions that pass the odd count and the sum window,
// counted approximately by a table over sums in buckets, for as many of the
// first members of a row as the tables allow. Where the tables would be too large, or sums may
// wrap, there is no estimate.
class SearchShares {
  public:
    explicit SearchShares(const SearchSpace& space);

    bool Usable() const { return usable_; }

    // The share of the work done before the subtree of the members chosen so
    // far: chosen[d] is the position at depth d, for d = 0..depth.
    double DoneBefore(const std::int32_t* chosen, std::int32_t depth) const;

  private:
    // The completions of a row whose member at depth d is at position p, with
    // t odd members and the exact sum `sumAbove` among the chosen ones.
    double Work(std::int32_t p, std::int32_t d, std::int32_t t, double sumAbove) const;

    const SearchSpace& space_;
    bool usable_ = false;
    std::int32_t groupSize_ = 0;
    std::int32_t levels_ =
        0;  // depths with an estimate; below the first, siblings are summed at each look
    double least_ = 0, width_ = 1;
    int sumBuckets_ = 0;
    // By position, depth and odd count: prefix sums over the bucket of the
    // completions from the positions below whose odd count makes an accepted row.
    std::vector<float> passing_;
    std::vector<double> topDoneBefore_;  // by top position: the work of the tops before it
    std::vector<double> topWork_;
    double total_ = 0;
};

}  // namespace xuanhao
