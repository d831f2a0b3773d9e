#pragma once

// What the kinds of condition share: reading their usual texts, and a
// tracker's state by depth.

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition.h"
#include "conditions/condition_text_parts.h"
#include "convert/number_fields.h"

namespace xuanhao {

using ReadCondition = Result<std::shared_ptr<const Condition>>;

// A condition on a range, off while the range is open.
template <typename Make>
ReadCondition ReadRangeCondition(const std::string& text, const std::string& name, Make make) {
    const Result<CountRange> range = ParseCountRange(text, name);
    if (!range) return Failure{range.Message()};
    if (range->Open()) return std::shared_ptr<const Condition>();
    return std::shared_ptr<const Condition>(make(*range));
}

// A condition on a set of numbers, off while the set is empty.
template <typename Make>
ReadCondition ReadSetCondition(const std::string& text, const std::string& name, Make make) {
    Result<std::vector<std::int64_t>> numbers = ParseNumberSet(text, name);
    if (!numbers) return Failure{numbers.Message()};
    if (numbers->empty()) return std::shared_ptr<const Condition>();
    return std::shared_ptr<const Condition>(make(std::move(*numbers)));
}

// A ratio's patterns (see ParsePatterns), each one a line of the setting's
// size can show (see CheckPatternsFit).
inline Result<std::vector<std::vector<std::int64_t>>> ReadRatioPatterns(const std::string& text,
                                                                        const std::string& name, std::size_t parts,
                                                                        const ConditionSetting& setting,
                                                                        bool everyMemberCounted) {
    auto patterns = ParsePatterns(text, name, parts);
    if (!patterns || !setting.lineSize) return patterns;
    if (const Result<void> fits = CheckPatternsFit(*patterns, text, name, *setting.lineSize, everyMemberCounted);
        !fits)
        return Failure{fits.Message()};
    return patterns;
}

inline bool SetHolds(const std::vector<std::int64_t>& ascending, std::int64_t number) {
    return std::binary_search(ascending.begin(), ascending.end(), number);
}

// How many members of a row hold a number of the set.
inline std::int64_t MembersIn(std::span<const std::int32_t> row, const std::vector<std::int64_t>& ascending) {
    return std::count_if(row.begin(), row.end(), [&](std::int32_t v) { return SetHolds(ascending, v); });
}

// A condition on a measure of the whole row, in a range; `Measure` is a
// function of the row.
template <std::int64_t (*Measure)(std::span<const std::int32_t>)>
class MeasureInRange : public Condition {
  public:
    explicit MeasureInRange(CountRange range) : range_(range) {}
    bool Passes(std::span<const std::int32_t> row) const override { return range_.Contains(Measure(row)); }

  private:
    CountRange range_;
};

// The same, followed down the search's paths by a `Tracker` made from the
// positions and the range.
template <std::int64_t (*Measure)(std::span<const std::int32_t>), typename Tracker>
class TrackedMeasure : public MeasureInRange<Measure> {
  public:
    explicit TrackedMeasure(CountRange range) : MeasureInRange<Measure>(range), range_(range) {}
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override {
        return std::make_unique<Tracker>(positions, range_);
    }

  private:
    CountRange range_;
};

// The last digit of a number, of its absolute value.
inline std::int64_t LastDigit(std::int64_t v) { return (v < 0 ? -v : v) % 10; }

// The zone (区间) of a value among `zones` runs of equal length that cut
// 1..largest, the first runs one longer where it does not divide; -1 for a
// value outside them.
inline int ZoneOf(std::int64_t v, std::int64_t largest, std::int64_t zones) {
    if (v < 1 || v > largest || zones < 1) return -1;
    const std::int64_t base = largest / zones, longer = largest % zones;
    const std::int64_t inLonger = longer * (base + 1);
    if (v <= inLonger) return static_cast<int>((v - 1) / (base + 1));
    return static_cast<int>(longer + (v - 1 - inLonger) / base);
}

// A tracker's state after each depth of the path: At(d) after the member at
// depth d - 1, At(0) before any member.
template <typename State>
class DepthStates {
  public:
    explicit DepthStates(std::int32_t groupSize)
        : states_(static_cast<std::size_t>(std::max(groupSize, 0)) + 1) {}
    State& At(std::size_t d) { return states_[d]; }
    const State& At(std::size_t d) const { return states_[d]; }

  private:
    std::vector<State> states_;
};

}  // namespace xuanhao
