#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/conditions.h"
#include "engine/search_space.h"

namespace xuanhao {

// The further conditions as the pruned search tests them: member by member
// down a path of the search, whose members come in rising order of value.
// Excluded numbers, number groups, included numbers and the span prune as
// soon as a row can no longer pass; the longest run and the AC value are kept
// up to date along the path and tested on the complete row.
class ConditionCheck {
  public:
    ConditionCheck(const SearchSpace& space, const Conditions& conditions);

    enum class Step {
        kGo,         // the member may stand here
        kSkip,       // no row with this member here passes; try the next position
        kStopLevel,  // nor does any with a member further down at this depth
    };

    // The member at `depth` is at position p; `remaining` members follow it,
    // from positions below p.
    Step Enter(std::size_t depth, std::int32_t p, std::int32_t remaining);

    // Whether the row whose last member, at `depth`, is at position p passes.
    bool LastPasses(std::size_t depth, std::int32_t p);

  private:
    static constexpr std::size_t kMostIncluded = 128;
    struct PathState {
        std::bitset<kMostIncluded> included;  // of the include list, those among the members
        std::int32_t inGroup[kMostNumberGroups] = {};
        std::int64_t runNow = 0, runLongest = 0;
    };

    // Updates `into` from `from` with the member at p; false when it cannot pass.
    bool Add(const PathState& from, std::size_t depth, std::int32_t p, std::int32_t remaining,
             PathState& into, Step& verdict);
    // The AC value of the row whose last member is at lastDepth.
    std::int64_t AcOfRow(std::size_t lastDepth) const;

    const SearchSpace& space_;
    const Conditions& conditions_;
    std::int32_t groupSize_;
    bool impossible_ = false;

    std::vector<std::uint8_t> excluded_;              // by position
    std::vector<std::int32_t> includeIndex_;          // by position: in the include list, or -1
    std::vector<std::vector<std::int32_t>> inGroup_;  // by group: members of it among 1..p
    std::vector<PathState> path_;                     // path_[d + 1]: after the member at depth d
    std::vector<std::int64_t> values_;                // the members' values along the path

    // Differences between members along the path, as bits, where the values span little.
    bool tableDifferences_ = false;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> differences_;  // words_ per depth + 1
};

}  // namespace xuanhao
