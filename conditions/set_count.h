#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition.h"
#include "conditions/count_range.h"

namespace xuanhao {

// How many members hold a number of a set, in a range: a number group, or the
// members among (or beside) the last draw. Where the set comes from the last
// draw, `fromDraw` makes it from another draw, for the back-test.
class SetCount : public Condition {
  public:
    using FromDraw = std::function<std::vector<std::int64_t>(std::span<const std::int32_t> draw)>;

    SetCount(std::vector<std::int64_t> numbers, CountRange members, std::string name, FromDraw fromDraw = {});

    bool Passes(std::span<const std::int32_t> row) const override;
    bool PassesAfter(std::span<const std::int32_t> draw,
                     std::optional<std::span<const std::int32_t>> before) const override;
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override;
    bool AddToSums(SumsTerms& terms, std::int32_t groupSize) const override;
    void WhyNoRow(const NoRowQuestion& question, std::vector<std::string>& reasons) const override;

  private:
    std::vector<std::int64_t> numbers_;  // ascending, each once
    CountRange members_;
    std::string name_;
    FromDraw fromDraw_;
};

}  // namespace xuanhao
