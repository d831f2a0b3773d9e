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
// longer pass it; the others test the complete row.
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
    const SearchSpace& space_;
    std::vector<std::unique_ptr<PathTracker>> trackers_;
    std::vector<const Condition*> wholeRow_;  // the conditions that track no path
    std::vector<std::int64_t> values_;        // the members' values along the path
    std::vector<std::int32_t> row_;           // the complete row, for those
};

}  // namespace xuanhao
