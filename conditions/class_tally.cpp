#include "conditions/class_tally.h"

#include <algorithm>
#include <bit>

#include "conditions/kind_support.h"

namespace xuanhao {

namespace {

constexpr std::size_t kMostClasses = 16;

constexpr std::size_t kMostPatternsFollowed = 64;  // bits of the mask of those still reachable

struct Counts {
    std::int32_t of[kMostClasses] = {};
    std::uint64_t alive = ~std::uint64_t{0};  // patterns still reachable down this path
};

class ClassTallyTracker : public PathTracker {
  public:
    ClassTallyTracker(const SearchPositions& positions, const ClassTally::ClassOf& classOf,
                      const std::vector<std::vector<std::int64_t>>& patterns, std::size_t classes)
        : patterns_(patterns.size()), classes_(classes),
          classAt_(static_cast<std::size_t>(positions.Count()) + 1, -1),
          availableUpTo_((static_cast<std::size_t>(positions.Count()) + 1) * classes, 0),
          counts_(positions.GroupSize()) {
        for (const std::vector<std::int64_t>& pattern : patterns)
            for (const std::int64_t count : pattern) patternCounts_.push_back(static_cast<std::int32_t>(std::min<std::int64_t>(count, 1 << 30)));
        for (std::int32_t p = 1; p <= positions.Count(); ++p) {
            const auto at = static_cast<std::size_t>(p);
            classAt_[at] = classOf(positions.Value(p));
            for (std::size_t c = 0; c < classes; ++c)
                availableUpTo_[at * classes + c] = availableUpTo_[(at - 1) * classes + c] +
                                                   (classAt_[at] == static_cast<int>(c) ? 1 : 0);
        }
    }

    PathStep Enter(std::span<const std::int64_t> values, std::int32_t p, std::int32_t remaining) override {
        const std::size_t depth = values.size() - 1;
        Counts& counts = counts_.At(depth + 1) = counts_.At(depth);
        const auto at = static_cast<std::size_t>(p);
        if (classAt_[at] >= 0) ++counts.of[classAt_[at]];
        // Some pattern must still be reachable: no class past its count, and
        // the members to come enough, and available below, for the rest. A
        // pattern out of reach stays so further down the path (the counts
        // only grow, the positions below only fewer), so it is dropped there;
        // the first one in reach is enough.
        const std::int32_t* below = &availableUpTo_[(at - 1) * classes_];
        for (std::uint64_t left = counts.alive; left != 0; left &= left - 1) {
            const std::size_t k = static_cast<std::size_t>(std::countr_zero(left));
            if (k >= patterns_) break;
            const std::int32_t* pattern = &patternCounts_[k * classes_];
            std::int32_t missing = 0;
            bool reachable = true;
            for (std::size_t c = 0; c < classes_ && reachable; ++c) {
                const std::int32_t short_ = pattern[c] - counts.of[c];
                reachable = short_ >= 0 && short_ <= below[c];
                missing += short_;
            }
            if (reachable && missing <= remaining) return PathStep::kGo;
            counts.alive &= ~(std::uint64_t{1} << k);
        }
        return PathStep::kSkip;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        const Counts& counts = counts_.At(values.size());
        for (std::size_t k = 0; k < patterns_; ++k) {
            const std::int32_t* pattern = &patternCounts_[k * classes_];
            if (std::equal(pattern, pattern + classes_, counts.of)) return true;
        }
        return false;
    }

    bool Costly() const override { return true; }

  private:
    std::size_t patterns_;
    std::size_t classes_;
    std::vector<std::int32_t> patternCounts_;  // classes_ a pattern
    std::vector<int> classAt_;               // by position
    std::vector<std::int32_t> availableUpTo_;  // by position p and class: of positions 1..p, those in it
    DepthStates<Counts> counts_;
};

}  // namespace

ClassTally::ClassTally(ClassOf classOf, std::vector<std::vector<std::int64_t>> patterns)
    : classOf_(std::move(classOf)), patterns_(std::move(patterns)),
      classes_(patterns_.empty() ? 0 : patterns_[0].size()) {}

bool ClassTally::Passes(std::span<const std::int32_t> row) const {
    std::vector<std::int64_t> counts(classes_, 0);
    for (const std::int32_t v : row) {
        const int c = classOf_(v);
        if (c >= 0) ++counts[static_cast<std::size_t>(c)];
    }
    return std::find(patterns_.begin(), patterns_.end(), counts) != patterns_.end();
}

std::unique_ptr<PathTracker> ClassTally::Track(const SearchPositions& positions) const {
    if (classes_ > kMostClasses || patterns_.size() > kMostPatternsFollowed)
        return nullptr;  // whole rows are tested instead
    return std::make_unique<ClassTallyTracker>(positions, classOf_, patterns_, classes_);
}

bool ClassTally::AddToSums(SumsTerms& terms, std::int32_t groupSize) const {
    if (!coversAllInTwo || classes_ != 2) return false;
    SumsTerms::Tally tally{[classOf = classOf_](std::int64_t v) { return classOf(v) == 0; }, {}};
    for (std::int32_t first = 0; first <= groupSize; ++first) {
        const std::vector<std::int64_t> counts = {first, groupSize - first};
        tally.accepted.push_back(std::find(patterns_.begin(), patterns_.end(), counts) != patterns_.end() ? 1 : 0);
    }
    terms.tallies.push_back(std::move(tally));
    return true;
}

std::string ClassCountsText(std::span<const std::int32_t> row, const ClassTally::ClassOf& classOf,
                            std::size_t classes) {
    std::vector<std::int64_t> counts(classes, 0);
    for (const std::int32_t member : row) {
        const int c = classOf(member);
        if (c >= 0 && static_cast<std::size_t>(c) < classes) ++counts[static_cast<std::size_t>(c)];
    }
    std::string text;
    for (std::size_t c = 0; c < classes; ++c) text += (c > 0 ? ":" : "") + std::to_string(counts[c]);
    return text;
}

}  // namespace xuanhao
