#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition.h"

namespace xuanhao {

// A ratio players narrow with (大小比, 质合比, 012路比, 区间比): each member
// falls into one of a few classes (or none), and the counts of the classes,
// in order, must match one of the patterns.
class ClassTally : public Condition {
  public:
    using ClassOf = std::function<int(std::int64_t value)>;  // 0..classes-1, or -1 for none

    ClassTally(ClassOf classOf, std::vector<std::vector<std::int64_t>> patterns);

    bool Passes(std::span<const std::int32_t> row) const override;
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override;
    // Two classes that hold every value are one tally: the first class's count.
    bool AddToSums(SumsTerms& terms, std::int32_t groupSize) const override;

    // Two classes that every value falls into: the count by sums can take them.
    bool coversAllInTwo = false;

  private:
    ClassOf classOf_;
    std::vector<std::vector<std::int64_t>> patterns_;
    std::size_t classes_;
};

// The counts of each class among a row's members, joined by ':' ("2:2:1");
// members of no class are not counted.
std::string ClassCountsText(std::span<const std::int32_t> row, const ClassTally::ClassOf& classOf,
                            std::size_t classes);

}  // namespace xuanhao
