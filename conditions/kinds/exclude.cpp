// 杀号: no number of a set among the members.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

class ExcludedTracker : public PathTracker {
  public:
    // Flags each position whose value is in the excluded set, once, so that Enter and LastPasses
    // only index a table.
    ExcludedTracker(const SearchPositions& positions, const std::vector<std::int64_t>& numbers)
        : excluded_(static_cast<std::size_t>(positions.Count()) + 1, 0) {
        for (std::int32_t p = 1; p <= positions.Count(); ++p)
            excluded_[static_cast<std::size_t>(p)] = SetHolds(numbers, positions.Value(p)) ? 1 : 0;
    }
    // Any position holding an excluded number is skipped at every depth.
    PathStep Enter(std::span<const std::int64_t>, std::int32_t p, std::int32_t) override {
        return excluded_[static_cast<std::size_t>(p)] ? PathStep::kSkip : PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t>) const override { return true; }
    // The final member is judged by the same flag at its position p.
    bool LastPasses(std::span<const std::int64_t>, std::int32_t p) override {
        return !excluded_[static_cast<std::size_t>(p)];
    }

  private:
    std::vector<std::uint8_t> excluded_;  // by position
};

class Excluded : public Condition {
  public:
    explicit Excluded(std::vector<std::int64_t> numbers) : numbers_(std::move(numbers)) {}

    // A row passes only when none of its members is in the set.
    bool Passes(std::span<const std::int32_t> row) const override { return MembersIn(row, numbers_) == 0; }
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override {
        return std::make_unique<ExcludedTracker>(positions, numbers_);
    }
    // Adds the excluded numbers to the forbidden terms and reports that the condition was
    // expressed there.
    bool AddToSums(SumsTerms& terms, std::int32_t) const override {
        terms.forbidden.insert(terms.forbidden.end(), numbers_.begin(), numbers_.end());
        return true;
    }
    // Exposes the set as the numbers this condition forbids.
    std::span<const std::int64_t> Forbidden() const override { return numbers_; }

  private:
    std::vector<std::int64_t> numbers_;
};

constexpr ConditionField kFields[] = {
    {"杀号编辑框", "", "如 8,30", "每组都不能有这些号码。例：8,30", true},
};

}  // namespace

XUANHAO_CONDITION_KIND(exclude){
    .key = "exclude",
    .label = "杀号",
    .messageName = "杀号",
    .syntax = "SET",
    .help = "no number of SET among the members (杀号)",
    .order = 20,
    .fields = kFields,
    .addsUp = true,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        return ReadSetCondition(texts[0], name, [](std::vector<std::int64_t> numbers) {
            return new Excluded(std::move(numbers));
        });
    },
};

}  // namespace xuanhao
