#include "conditions/set_count.h"

#include <algorithm>

#include "conditions/kind_support.h"

namespace xuanhao {

namespace {

class SetCountTracker : public PathTracker {
  public:
    SetCountTracker(const SearchPositions& positions, const std::vector<std::int64_t>& numbers,
                    const CountRange& members)
        : members_(members), inSetUpTo_(static_cast<std::size_t>(positions.Count()) + 1, 0),
          inSet_(positions.GroupSize()) {
        for (std::int32_t p = 1; p <= positions.Count(); ++p) {
            const auto at = static_cast<std::size_t>(p);
            inSetUpTo_[at] = inSetUpTo_[at - 1] + (SetHolds(numbers, positions.Value(p)) ? 1 : 0);
        }
    }

    PathStep Enter(std::span<const std::int64_t> values, std::int32_t p, std::int32_t remaining) override {
        const std::size_t depth = values.size() - 1;
        const auto at = static_cast<std::size_t>(p);
        const std::int32_t count = inSet_.At(depth + 1) = inSet_.At(depth) + (inSetUpTo_[at] - inSetUpTo_[at - 1]);
        // The members still to come add between none and all of the set's
        // values among the positions below.
        const std::int32_t availableIn = inSetUpTo_[at - 1];
        const std::int32_t availableOut = (p - 1) - availableIn;
        const std::int64_t most = count + std::min(remaining, availableIn);
        const std::int64_t least = count + std::max(0, remaining - availableOut);
        if ((members_.least && most < *members_.least) || (members_.most && least > *members_.most))
            return PathStep::kSkip;
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return members_.Contains(inSet_.At(values.size()));
    }
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t p) override {
        const auto at = static_cast<std::size_t>(p);
        return members_.Contains(inSet_.At(values.size() - 1) + (inSetUpTo_[at] - inSetUpTo_[at - 1]));
    }

  private:
    CountRange members_;
    std::vector<std::int32_t> inSetUpTo_;  // by position p: of positions 1..p, those in the set
    DepthStates<std::int32_t> inSet_;
};

}  // namespace

SetCount::SetCount(std::vector<std::int64_t> numbers, CountRange members, std::string name, FromDraw fromDraw)
    : numbers_(std::move(numbers)), members_(members), name_(std::move(name)), fromDraw_(std::move(fromDraw)) {}

bool SetCount::Passes(std::span<const std::int32_t> row) const {
    return members_.Contains(MembersIn(row, numbers_));
}

bool SetCount::PassesAfter(std::span<const std::int32_t> draw,
                           std::optional<std::span<const std::int32_t>> before) const {
    if (!fromDraw_) return Passes(draw);
    if (!before) return true;  // the first draw has none before it
    return members_.Contains(MembersIn(draw, fromDraw_(*before)));
}

std::unique_ptr<PathTracker> SetCount::Track(const SearchPositions& positions) const {
    return std::make_unique<SetCountTracker>(positions, numbers_, members_);
}

bool SetCount::AddToSums(SumsTerms& terms, std::int32_t groupSize) const {
    SumsTerms::Tally tally{[numbers = numbers_](std::int64_t v) { return SetHolds(numbers, v); }, {}};
    for (std::int32_t count = 0; count <= groupSize; ++count)
        tally.accepted.push_back(members_.Contains(count) ? 1 : 0);
    terms.tallies.push_back(std::move(tally));
    return true;
}

void SetCount::WhyNoRow(const NoRowQuestion& question, std::vector<std::string>& reasons) const {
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

}  // namespace xuanhao
