#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "conditions/conditions.h"
#include "engine/search_space.h"

namespace xuanhao {

// The further conditions as the pruned search tests them: member by member
// down a path of the search, whose members come in rising order of value.
// Each condition that can follows the path and prunes as soon as a row can no
// longer pass it; the others test the complete row. With a tolerance, a
// condition not marked 必须 that a path can no longer pass is counted as
// failed there, and the path is pruned once more have failed than forgiven.
class ConditionCheck {
  public:
    ConditionCheck(const SearchSpace& space, const Conditions& conditions);

    using Step = PathStep;

    // The member at `depth` is at position p; `remaining` members follow it,
    // from positions below p.
    Step Enter(std::size_t depth, std::int32_t p, std::int32_t remaining);

    // Whether the row whose last member, at `depth`, is at position p passes.
    bool LastPasses(std::size_t depth, std::int32_t p);

  private:
    struct Tracked {
        std::unique_ptr<PathTracker> tracker;
        bool forgivable;  // not marked 必须, under a tolerance
        std::uint64_t bit;  // its bit in the failed masks, when forgivable
    };
    struct WholeRow {
        const Condition* condition;
        bool forgivable;
    };

    const SearchSpace& space_;
    std::int64_t tolerance_;
    std::vector<Tracked> trackers_;
    std::vector<WholeRow> wholeRow_;       // the conditions that track no path
    std::vector<std::int64_t> values_;     // the members' values along the path
    std::vector<std::uint64_t> failedAt_;  // failedAt_[d + 1]: the forgivable ones failed up to depth d
    std::vector<std::int64_t> failuresAt_;  // and how many they are
    std::vector<std::int32_t> row_;        // the complete row, for the whole-row conditions
};

}  // namespace xuanhao
