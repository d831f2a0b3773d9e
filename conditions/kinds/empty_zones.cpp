// 断区: zones holding no member.

#include <set>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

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

  private:
    CountRange range_;
    std::int64_t largest_, zones_;
};

constexpr std::int64_t kDefaultZones = 3;

constexpr ConditionField kFields[] = {
    {"断区编辑框", "", "最小:最大", "有几段一个号码也没有（段的分法同区间比）。例：1 即正好断一区；:1 即最多断一区"},
    {"断区区数编辑框", "区数", "区数 默认 3", "把 1 到最大号码分成几段；空着为 3 段", false, "zone-count",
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
        const Result<CountRange> range = ParseCountRange(texts[0], name);
        if (!range) return Failure{range.Message()};
        if (range->Open()) return std::shared_ptr<const Condition>();
        std::int64_t zones = kDefaultZones;
        if (HasText(texts[1])) {
            const auto typed = ParseWholeNumber(texts[1]);
            if (!typed || *typed < 1 || *typed > 100)
                return Failure{name + " 的区数：" + QuotedField(texts[1]) + " 不是 1 到 100 的整数"};
            zones = *typed;
        }
        if (!setting.largest) return Failure{name + "：没有候选号码，分不了区间"};
        return std::shared_ptr<const Condition>(std::make_shared<EmptyZones>(*range, *setting.largest, zones));
    },
};

}  // namespace xuanhao
