// 邻号: members one above or below a number of the last draw, not in it.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/last_draw.h"

namespace xuanhao {
namespace {

// Collects every number one above or below a drawn number that is not drawn itself, sorted and
// without repeats; drawn 5, 6, 10 gives 4, 7, 9, 11.
std::vector<std::int64_t> NeighboursOf(const std::vector<std::int64_t>& drawn) {
    std::vector<std::int64_t> beside;
    for (const std::int64_t d : drawn)
        for (const std::int64_t n : {d - 1, d + 1})
            if (!SetHolds(drawn, n)) beside.push_back(n);
    std::sort(beside.begin(), beside.end());
    beside.erase(std::unique(beside.begin(), beside.end()), beside.end());
    return beside;
}

constexpr ConditionField kFields[] = {
    {"邻号编辑框", "", "最小:最大", "有几个号码比上期某个号码大 1 或小 1（本身不是上期号码）。例：1:3"},
};

}  // namespace

XUANHAO_CONDITION_KIND(neighbours){
    .key = "neighbours",
    .label = "邻号",
    .messageName = "邻号",
    .syntax = "MIN:MAX",
    .help = "members one above or below a number of the last draw,\nnot in it",
    .order = 190,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting& setting) {
        // Counts the members that fall in this neighbour set, taken from the last draw.
        return ReadLastDrawCount(texts[0], name, setting, NeighboursOf);
    },
};

}  // namespace xuanhao
