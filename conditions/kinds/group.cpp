// 号码组: how many members hold a number of a set.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

class GroupTracker : public PathTracker {
  public:
    GroupTracker(const SearchPositions& positions, const std::vector<std::int64_t>& numbers,
                 const CountRange& members)
        : members_(members),
          inGroupUpTo_(static_cast<std::size_t>(positions.Count()) + 1, 0),
          inGroup_(positions.GroupSize()) {
        for (std::int32_t p = 1; p <= positions.Count(); ++p) {
            const auto at = static_cast<std::size_t>(p);
            inGroupUpTo_[at] = inGroupUpTo_[at - 1] + (SetHolds(numbers, positions.Value(p)) ? 1 : 0);
        }
    }

    PathStep Enter(std::span<const std::int64_t> values, std::int32_t p, std::int32_t remaining) override {
        const std::size_t depth = values.size() - 1;
        const auto at = static_cast<std::size_t>(p);
        const std::int32_t count = inGroup_.At(depth + 1) =
            inGroup_.At(depth) + (inGroupUpTo_[at] - inGroupUpTo_[at - 1]);
        // The members still to come add between none and all of the group's
        // values among the positions below.
        const std::int32_t availableIn = inGroupUpTo_[at - 1];
        const std::int32_t availableOut = (p - 1) - availableIn;
        const std::int64_t most = count + std::min(remaining, availableIn);
        const std::int64_t least = count + std::max(0, remaining - availableOut);
        if ((members_.least && most < *members_.least) || (members_.most && least > *members_.most))
            return PathStep::kSkip;
        return PathStep::kGo;
    }

    bool Passes(std::span<const std::int64_t> values) const override {
        return members_.Contains(inGroup_.At(values.size()));
    }
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t p) override {
        const auto at = static_cast<std::size_t>(p);
        return members_.Contains(inGroup_.At(values.size() - 1) + (inGroupUpTo_[at] - inGroupUpTo_[at - 1]));
    }

  private:
    CountRange members_;
    std::vector<std::int32_t> inGroupUpTo_;  // by position p: of positions 1..p, those in the group
    DepthStates<std::int32_t> inGroup_;
};

class Group : public Condition {
  public:
    Group(std::vector<std::int64_t> numbers, CountRange members, std::string name)
        : numbers_(std::move(numbers)), members_(members), name_(std::move(name)) {}

    bool Passes(std::span<const std::int32_t> row) const override {
        return members_.Contains(MembersIn(row, numbers_));
    }
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override {
        return std::make_unique<GroupTracker>(positions, numbers_, members_);
    }
    bool AddToSums(SumsTerms& terms, std::int32_t groupSize) const override {
        SumsTerms::Tally tally{numbers_, {}};
        for (std::int32_t count = 0; count <= groupSize; ++count)
            tally.accepted.push_back(members_.Contains(count) ? 1 : 0);
        terms.tallies.push_back(std::move(tally));
        return true;
    }
    void WhyNoRow(const NoRowQuestion& question, std::vector<std::string>& reasons) const override {
        if (!members_.least) return;
        const auto among = std::count_if(numbers_.begin(), numbers_.end(), [&](std::int64_t number) {
            return std::find(question.candidates.begin(), question.candidates.end(), number) !=
                   question.candidates.end();
        });
        if (*members_.least > among) {
            reasons.push_back(name_ + " 在候选号码里只有 " + std::to_string(among) + " 个号码，却要至少 " +
                              std::to_string(*members_.least) + " 个");
        } else if (*members_.least > question.groupSize) {
            reasons.push_back(name_ + " 要至少 " + std::to_string(*members_.least) + " 个，多于每组的 " +
                              std::to_string(question.groupSize) + " 个号码");
        }
    }

  private:
    std::vector<std::int64_t> numbers_;
    CountRange members_;
    std::string name_;
};

constexpr ConditionField kFields[] = {
    {"号码组%1", "号码", "如 1,2,3,5,7", "一组号码；右边的个数限定每组有其中几个。例：1,2,3,5,7", true},
    {"号码组%1个数", "个数", "个数 如 2:3",
     "每组有左边这组号码中的几个：最小:最大，或一个数。例：2:3、2（即 2:2）、:1"},
};

ReadCondition ReadGroup(std::span<const std::string> texts, const std::string& name) {
    Result<std::vector<std::int64_t>> numbers = ParseNumberSet(texts[0], name);
    if (!numbers) return Failure{numbers.Message()};
    const Result<CountRange> members = ParseCountRange(texts[1], name + " 的个数");
    if (!members) return Failure{members.Message()};
    if (numbers->empty() && !members->Open()) return Failure{name + "：有个数范围却没有号码"};
    if (members->Open()) return std::shared_ptr<const Condition>();  // restricts nothing: off
    return std::shared_ptr<const Condition>(std::make_shared<Group>(std::move(*numbers), *members, name));
}

}  // namespace

XUANHAO_CONDITION_KIND(group){
    .key = "group",
    .label = "号码组",
    .messageName = "号码组",
    .syntax = "SET:MIN:MAX",
    .help = "MIN to MAX members hold a number of SET; up to 4 times",
    .order = 30,
    .fields = kFields,
    .repeated = true,
    .setsMoveToIncludeExclude = true,
    .mostInUse = 4,
    .read = ReadGroup,
};

}  // namespace xuanhao
