#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/result.h"

namespace xuanhao {

// The candidates by position, as the pruned search visits them: position 1
// holds the greatest value, position Count() the least, and a row's members
// come in falling order of position (rising order of value).
class SearchPositions {
  public:
    SearchPositions(std::vector<std::int64_t> valuesFromGreatest, std::int32_t groupSize)
        : values_(std::move(valuesFromGreatest)), groupSize_(groupSize) {}
    std::int32_t Count() const { return static_cast<std::int32_t>(values_.size()); }
    std::int64_t Value(std::int32_t p) const { return values_[static_cast<std::size_t>(p - 1)]; }
    std::int32_t GroupSize() const { return groupSize_; }

  private:
    std::vector<std::int64_t> values_;
    std::int32_t groupSize_;
};

// What a condition says of a member standing at a position of a path.
enum class PathStep {
    kGo,         // the member may stand here
    kSkip,       // no row with this member here passes; try the next position
    kStopLevel,  // nor does any with a member further down at this depth
};

// A condition followed down the paths of the pruned search, so that it prunes
// as soon as a row can no longer pass. `values` are the members' values so
// far, the newest last; its state for a depth is made from the depth before.
class PathTracker {
  public:
    virtual ~PathTracker() = default;
    // The member values.back() is at position p; `remaining` members follow
    // it, from positions below p.
    virtual PathStep Enter(std::span<const std::int64_t> values, std::int32_t p,
                           std::int32_t remaining) = 0;
    // Whether the complete row, its last member just entered with nothing
    // remaining, passes.
    virtual bool Passes(std::span<const std::int64_t> values) const = 0;
    // Enter and Passes at once for the last member, which a tracker may do
    // in less.
    virtual bool LastPasses(std::span<const std::int64_t> values, std::int32_t p) {
        return Enter(values, p, 0) == PathStep::kGo && Passes(values);
    }
    // Whether its Enter takes long: those that do are asked last, so that a
    // path the others end costs less.
    virtual bool Costly() const { return false; }
};

// What the count by sums can take of conditions: numbers a row must hold,
// numbers it must not, and tallies of the members among a set of numbers
// with the counts that pass.
struct SumsTerms {
    struct Tally {
        std::function<bool(std::int64_t)> counts;  // whether a member of this value is tallied
        std::vector<std::uint8_t> accepted;        // by count of members, 0 to the group size
    };
    std::vector<std::int64_t> required;
    std::vector<std::int64_t> forbidden;
    std::vector<Tally> tallies;
};

// What a run's candidates make impossible, for the plain reasons why no row passes.
struct NoRowQuestion {
    std::span<const std::int32_t> candidates;
    std::int32_t groupSize;
    struct Forbidding {
        std::string_view name;
        std::span<const std::int64_t> numbers;
    };
    std::vector<Forbidding> forbidding;  // the conditions that forbid numbers
};

// What conditions read beside their own texts.
struct ConditionSetting {
    // The largest number a member can be: the game's pool, or else the
    // largest candidate. Splits (大号起点) and zones (区间) are cut from it.
    std::optional<std::int64_t> largest;
    // The draw before (上期): typed, or the latest of the history loaded.
    std::optional<std::vector<std::int64_t>> lastDraw;
    // How many members a line holds, where a run is known: a ratio no line
    // of this size can show is then refused.
    std::optional<std::int32_t> lineSize;
    // Whether every candidate lies in 1..largest, so that every member falls
    // in one of the zones.
    bool candidatesWithinLargest = false;
};

// One further condition in use, as read from its texts. It looks at the
// members' values as 64-bit integers, with no wrap-around; a value that
// appears twice among the members counts twice.
class Condition {
  public:
    virtual ~Condition() = default;

    // Whether a complete row passes: the plain test, member by member.
    virtual bool Passes(std::span<const std::int32_t> row) const = 0;

    // Whether a past draw passes, tested against the draw before it (none
    // for the first draw): a condition on the last draw takes that one.
    virtual bool PassesAfter(std::span<const std::int32_t> draw,
                             std::optional<std::span<const std::int32_t>> /*before*/) const {
        return Passes(draw);
    }

    // A tracker for the pruned search; none when the condition can only test
    // whole rows (they are then tested with Passes).
    virtual std::unique_ptr<PathTracker> Track(const SearchPositions&) const { return nullptr; }

    // Adds what it asks to the terms of the count by sums; false when the
    // count by sums cannot take it.
    virtual bool AddToSums(SumsTerms&, std::int32_t /*groupSize*/) const { return false; }

    // Numbers no passing row holds: they leave the candidates before a count.
    virtual std::span<const std::int64_t> Forbidden() const { return {}; }

    // Adds plain reasons why no row of the candidates can pass it.
    virtual void WhyNoRow(const NoRowQuestion&, std::vector<std::string>& /*reasons*/) const {}
};

// A field a condition is typed into.
struct ConditionField {
    constexpr ConditionField(std::string_view objectName, std::string_view part, std::string_view placeholder,
                             std::string_view tooltip, bool isSet = false, std::string_view option = {},
                             std::string_view help = {})
        : objectName(objectName), part(part), placeholder(placeholder), tooltip(tooltip), isSet(isSet),
          option(option), help(help) {}

    std::string_view objectName;   // its control's name; %1 stands for a repeated condition's number
    std::string_view part;         // what it holds, after the condition's name ("" when it is the only field)
    std::string_view placeholder;  // the hint in the empty field
    std::string_view tooltip;
    bool isSet = false;  // a set of numbers: the quick sets of the draw history fill it
    std::string_view option;  // an option of its own (--big-from), beside the kind's
    std::string_view help;    // that option's --help line
};

// What a kind of condition is, described once: the window's panel, the
// command line's options and help, the descriptions of applied conditions and
// the fuzz target are all made from these.
struct ConditionKind {
    std::string_view key;          // the option without its dashes (--span)
    std::string_view label;        // its row's name; a repeated condition's row adds its number
    std::string_view messageName;  // how messages name it
    std::string_view syntax;       // the option's value in --help
    std::string_view help;         // --help's lines about it, '\n' between them
    int order = 0;                 // its place among the conditions
    std::span<const ConditionField> fields;
    bool repeated = false;  // as many as given, numbered (号码组1, 号码组2, …)
    bool addsUp = false;    // given twice on the command line, its sets add up; else the last holds
    bool setsMoveToIncludeExclude = false;  // its row offers to make its set 胆码 or 杀号
    std::size_t mostInUse = 0;              // how many may be in use at once; 0 for any number

    // The condition its field texts ask for: none when they restrict nothing;
    // a failure naming `name` and the text when a text cannot be read.
    Result<std::shared_ptr<const Condition>> (*read)(std::span<const std::string> texts,
                                                       const std::string& name,
                                                       const ConditionSetting& setting) = nullptr;
    // Where the kind is a ratio players read off a chart: a draw's ratio as
    // the chart shows it ("3:2", by the setting's defaults); empty where the
    // setting leaves it undefined.
    std::string (*ratio)(std::span<const std::int32_t> draw, const ConditionSetting& setting) = nullptr;
};

}  // namespace xuanhao
