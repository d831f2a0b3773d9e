// 重号: members among the last draw.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/last_draw.h"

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
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting& setting) {
        return ReadLastDrawCount(texts[0], name, setting, [](const std::vector<std::int64_t>& drawn) { return drawn; });
    },
};

}  // namespace xuanhao
