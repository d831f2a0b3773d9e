// 胆码: every number of a set among the members.

#include <bitset>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

// Held numbers are kept in a bitset of this size, so longer sets are marked impossible.
constexpr std::size_t kMostTracked = 128;

class IncludedTracker : public PathTracker {
  public:
    // Impossible when there are more included numbers than members in a group, or more than the
    // bitset holds.
    IncludedTracker(const SearchPositions& positions, const std::vector<std::int64_t>& numbers)
        : numbers_(numbers),
          impossible_(numbers.size() > static_cast<std::size_t>(std::max(positions.GroupSize(), 0)) ||
                      numbers.size() > kMostTracked),
          indexAt_(static_cast<std::size_t>(positions.Count()) + 1, -1),
          held_(positions.GroupSize()) {
        // Maps each position to its value's index in the sorted numbers by binary search, or -1
        // when the value is not included; the numbers must be sorted for lower_bound.
        for (std::int32_t p = 1; p <= positions.Count(); ++p) {
            const auto at = std::lower_bound(numbers.begin(), numbers.end(), positions.Value(p));
            if (at != numbers.end() && *at == positions.Value(p))
                indexAt_[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(at - numbers.begin());
        }
    }

    // Copies the parent depth's held bits, then sets the bit for this position's number.
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t p, std::int32_t remaining) override {
        if (impossible_) return PathStep::kStopLevel;  // every included number needs a member of its own
        const std::size_t depth = values.size() - 1;
        std::bitset<kMostTracked>& held = held_.At(depth + 1) = held_.At(depth);
        if (const std::int32_t index = indexAt_[static_cast<std::size_t>(p)]; index >= 0)
            held.set(static_cast<std::size_t>(index));
        // Each included number smaller than this member must be among those before it.
        const auto below = static_cast<std::size_t>(
            std::lower_bound(numbers_.begin(), numbers_.end(), values.back()) - numbers_.begin());
        // Any included number below the newest member must already be held, or it can no longer
        // appear; with numbers 3, 17 and a first member 5, 3 is missing, so the level stops.
        for (std::size_t i = 0; i < below; ++i)
            if (!held.test(i)) return PathStep::kStopLevel;  // further down the member is greater still
        const auto missing = static_cast<std::int64_t>(numbers_.size() - held.count());
        // Each missing number needs one of the remaining members, so fewer remaining than missing
        // skips the position.
        return missing > remaining ? PathStep::kSkip : PathStep::kGo;
    }

    bool Passes(std::span<const std::int64_t> values) const override {
        return held_.At(values.size()).count() == numbers_.size();
    }
    // Judges the final member without storing it, from the parent depth's count plus one if this
    // position adds a number not yet held.
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t p) override {
        if (impossible_) return false;
        const std::int32_t index = indexAt_[static_cast<std::size_t>(p)];
        const std::size_t held = held_.At(values.size() - 1).count();
        return held + (index >= 0 && !held_.At(values.size() - 1).test(static_cast<std::size_t>(index)) ? 1 : 0) ==
               numbers_.size();
    }

  private:
    std::vector<std::int64_t> numbers_;
    bool impossible_;
    std::vector<std::int32_t> indexAt_;  // by position: in the list of numbers, or -1
    DepthStates<std::bitset<kMostTracked>> held_;
};

class Included : public Condition {
  public:
    Included(std::vector<std::int64_t> numbers, std::string name)
        : numbers_(std::move(numbers)), name_(std::move(name)) {}

    // Tests a whole row by looking up each included number among its members.
    bool Passes(std::span<const std::int32_t> row) const override {
        return std::all_of(numbers_.begin(), numbers_.end(), [&](std::int64_t number) {
            return std::find(row.begin(), row.end(), number) != row.end();
        });
    }
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override {
        return std::make_unique<IncludedTracker>(positions, numbers_);
    }
    // Adds the included numbers to the required terms.
    bool AddToSums(SumsTerms& terms, std::int32_t) const override {
        terms.required.insert(terms.required.end(), numbers_.begin(), numbers_.end());
        return true;
    }
    // Explains an empty result by listing included numbers that are not candidates, numbers that
    // another condition forbids, and a set larger than a group.
    void WhyNoRow(const NoRowQuestion& question, std::vector<std::string>& reasons) const override {
        for (const std::int64_t number : numbers_) {
            if (std::find(question.candidates.begin(), question.candidates.end(), number) ==
                question.candidates.end())
                reasons.push_back(name_ + " " + std::to_string(number) + " 不在候选号码里");
            for (const NoRowQuestion::Forbidding& other : question.forbidding) {
                // Each forbidding set is searched by binary_search, so it must be sorted.
                if (std::binary_search(other.numbers.begin(), other.numbers.end(), number))
                    reasons.push_back(std::to_string(number) + " 既是" + name_ + "又是" + std::string(other.name));
            }
        }
        if (numbers_.size() > static_cast<std::size_t>(std::max(question.groupSize, 0))) {
            reasons.push_back(name_ + "有 " + std::to_string(numbers_.size()) + " 个，多于每组的 " +
                              std::to_string(question.groupSize) + " 个号码");
        }
    }

  private:
    std::vector<std::int64_t> numbers_;
    std::string name_;
};

constexpr ConditionField kFields[] = {
    {"胆码编辑框", "", "如 3,17", "每组都要有这些号码。例：3,17", true},
};

}  // namespace

XUANHAO_CONDITION_KIND(include){
    .key = "include",
    .label = "胆码",
    .messageName = "胆码",
    .syntax = "SET",
    .help = "every number of SET among the members (胆码)",
    .order = 10,
    .fields = kFields,
    .addsUp = true,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        // The name is captured by reference and used only while ReadSetCondition runs.
        return ReadSetCondition(texts[0], name, [&](std::vector<std::int64_t> numbers) {
            return new Included(std::move(numbers), name);
        });
    },
};

}  // namespace xuanhao
