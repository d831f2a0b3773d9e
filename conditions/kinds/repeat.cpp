// 重号: members among the last draw.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/last_draw.h"
#include "conditions/set_count.h"

namespace xuanhao {
namespace {

constexpr ConditionField kFields[] = {
    {"重号编辑框", "", "最小:最大", "有几个号码是上期开出的。例：1:2；0 即不要上期号码"},
};

}  // namespace

XUANHAO_CONDITION_KIND(repeat){
    .key = "repeat",
    .label = "重号",
    .messageName = "重号",
    .syntax = "MIN:MAX",
    .help = "members among the last draw (--last-draw, or the latest\nof --history)",
    .order = 180,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name,
               const ConditionSetting& setting) -> ReadCondition {
        const Result<CountRange> range = ParseCountRange(texts[0], name);
        if (!range) return Failure{range.Message()};
        if (range->Open()) return std::shared_ptr<const Condition>();
        if (!setting.lastDraw) return Failure{NoLastDraw(name)};
        std::vector<std::int64_t> last = *setting.lastDraw;
        std::sort(last.begin(), last.end());
        last.erase(std::unique(last.begin(), last.end()), last.end());
        return std::shared_ptr<const Condition>(std::make_shared<SetCount>(
            std::move(last), *range, name, [](std::span<const std::int32_t> draw) { return NumbersOf(draw); }));
    },
};

}  // namespace xuanhao
