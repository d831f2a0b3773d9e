// 号码组: how many members hold a number of a set.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/set_count.h"

namespace xuanhao {
namespace {

// The %1 in the field names takes the group's number, since the condition may be given more than
// once.
constexpr ConditionField kFields[] = {
    {"号码组%1", "号码", "如 1,2,3,5,7", "一组号码；右边的个数限定每组有其中几个。例：1,2,3,5,7", true},
    {"号码组%1个数", "个数", "个数 如 2:3",
     "每组有左边这组号码中的几个：最小:最大，或一个数。例：2:3、2（即 2:2）、:1"},
};

// Parses the set and the count range; a closed range with an empty set fails, and an open range
// turns the group off even when numbers are given.
ReadCondition ReadGroup(std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
    Result<std::vector<std::int64_t>> numbers = ParseNumberSet(texts[0], name);
    if (!numbers) return Failure{numbers.Message()};
    const Result<CountRange> members = ParseCountRange(texts[1], name + " 的个数");
    if (!members) return Failure{members.Message()};
    if (numbers->empty() && !members->Open()) return Failure{name + "：有个数范围却没有号码"};
    if (members->Open()) return std::shared_ptr<const Condition>();  // restricts nothing: off
    // The parsed set, range and name go into one SetCount.
    return std::shared_ptr<const Condition>(std::make_shared<SetCount>(std::move(*numbers), *members, name));
}

}  // namespace

XUANHAO_CONDITION_KIND(group){
    .key = "group",
    .label = "号码组",
    .messageName = "号码组",
    .syntax = "SET:MIN:MAX",
    .help = "MIN to MAX members hold a number of SET; given again, one\nmore group",
    .order = 30,
    .fields = kFields,
    .repeated = true,
    .setsMoveToIncludeExclude = true,
    .read = ReadGroup,
};

}  // namespace xuanhao
