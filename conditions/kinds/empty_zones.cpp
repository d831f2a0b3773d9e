// 断区: zones holding no member.

#include <bit>
#include <set>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

// The zones held along the path only grow, so the empty ones only shrink:
// already fewer than the least, or more than the most even if every member
// to come fills one, and no row passes.
class EmptyZonesTracker : public PathTracker {
  public:
    // Precomputes each position's zone as a one-bit mask; a value ZoneOf puts in no zone (a
    // negative result) gets 0 and never counts as held.
    EmptyZonesTracker(const SearchPositions& positions, CountRange range, std::int64_t largest, std::int64_t zones)
        : range_(range), zones_(zones), zoneBitAt_(static_cast<std::size_t>(positions.Count()) + 1, 0),
          held_(positions.GroupSize()) {
        for (std::int32_t p = 1; p <= positions.Count(); ++p)
            if (const int zone = ZoneOf(positions.Value(p), largest, zones); zone >= 0)
                zoneBitAt_[static_cast<std::size_t>(p)] = std::uint64_t{1} << zone;
    }
    // Copies the parent depth's zones into this depth, then adds the new member's zone if it is
    // not yet held.
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t p, std::int32_t remaining) override {
        Held& held = held_.At(values.size()) = held_.At(values.size() - 1);
        const std::uint64_t bit = zoneBitAt_[static_cast<std::size_t>(p)];
        // A zero bit marks a position outside every zone, which must not raise the count.
        if ((held.zones & bit) == 0 && bit != 0) {
            held.zones |= bit;
            ++held.count;
        }
        const std::int64_t empty = zones_ - held.count;
        // The empty count only falls, so below the least it can never recover; and even if each of
        // the remaining members opens a new zone, the empty count drops by at most remaining. With
        // 5 zones, 1 held, 2 remaining and most 1, the best case is 4 - 2 = 2 > 1, so the position
        // is skipped.
        if ((range_.least && empty < *range_.least) || (range_.most && empty - remaining > *range_.most))
            return PathStep::kSkip;
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return range_.Contains(zones_ - held_.At(values.size()).count);
    }

  private:
    // The zones held on the path so far as a mask, and how many bits it has set.
    struct Held {
        std::uint64_t zones = 0;
        std::int64_t count = 0;
    };
    CountRange range_;
    std::int64_t zones_;
    std::vector<std::uint64_t> zoneBitAt_;  // by position: its zone's bit, or 0
    DepthStates<Held> held_;
};

// Tests a whole row by collecting the distinct zones of its members.
class EmptyZones : public Condition {
  public:
    EmptyZones(CountRange range, std::int64_t largest, std::int64_t zones)
        : range_(range), largest_(largest), zones_(zones) {}
    bool Passes(std::span<const std::int32_t> row) const override {
        std::set<int> held;
        for (const std::int32_t v : row)
            if (const int zone = ZoneOf(v, largest_, zones_); zone >= 0) held.insert(zone);
        return range_.Contains(zones_ - static_cast<std::int64_t>(held.size()));
    }
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override {
        // The tracker keeps zones in one 64-bit mask, so more zones than that get no tracker.
        if (zones_ > 64) return nullptr;  // beyond a mask: whole rows are tested
        return std::make_unique<EmptyZonesTracker>(positions, range_, largest_, zones_);
    }

  private:
    CountRange range_;
    std::int64_t largest_, zones_;
};

constexpr std::int64_t kDefaultZones = 3;

// Zones are cut from 1 up to the largest number; the second field sets how many.
constexpr ConditionField kFields[] = {
    {"断区编辑框", "", "最小:最大", "有几段一个号码也没有（段的分法同区间比）。例：1 即正好断一区；:1 即最多断一区"},
    {"断区区数编辑框", "区数", "区数 默认 3", "把 1 到最大号码（选了游戏时是游戏的最大号码，否则是最大的候选号码）分成几段；空着为 3 段", false, "zone-count",
     "with --empty-zones: how many zones (default 3)"},
};

}  // namespace

XUANHAO_CONDITION_KIND(empty_zones){
    .key = "empty-zones",
    .label = "断区",
    .messageName = "断区",
    .syntax = "MIN:MAX",
    .help = "zones holding no member (zones as --zones cuts them)",
    .order = 110,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name,
               const ConditionSetting& setting) -> ReadCondition {
        // An open range turns the condition off before the zone count is checked.
        const Result<CountRange> range = ParseCountRange(texts[0], name);
        if (!range) return Failure{range.Message()};
        if (range->Open()) return std::shared_ptr<const Condition>();
        std::int64_t zones = kDefaultZones;
        if (HasText(texts[1])) {
            const auto typed = ParseWholeNumber(texts[1]);
            // The zone count must be a whole number from 1 to 100.
            if (!typed || *typed < 1 || *typed > 100)
                return Failure{name + " 的区数：" + QuotedField(texts[1]) + " 不是 1 到 100 的整数"};
            zones = *typed;
        }
        // Zones are cut from the largest number, so a range without one fails.
        if (!setting.largest) return Failure{name + "：没有候选号码，分不了区间"};
        return std::shared_ptr<const Condition>(std::make_shared<EmptyZones>(*range, *setting.largest, zones));
    },
};

}  // namespace xuanhao
