/*
 * Gathers every condition kind the generated list names into one table, sorted by each kind's
 * order, and serves lookups and names from it. The list is included twice: once to declare each
 * kind's object, once to put its address in kListed. ConditionKinds sorts a copy on its first call
 * and keeps it for every later call.
 */
#include "conditions/condition_kinds.h"

#include <algorithm>
#include <array>

namespace xuanhao {

// The build writes one line for each file under kinds/.
#define XUANHAO_LISTED_KIND(name) extern const ConditionKind name##_condition_kind;
#include "condition_kind_list.inc"
#undef XUANHAO_LISTED_KIND

namespace {

#define XUANHAO_LISTED_KIND(name) &name##_condition_kind,
constexpr std::array kListed = {
#include "condition_kind_list.inc"
};
#undef XUANHAO_LISTED_KIND

std::array<const ConditionKind*, kListed.size()> Ordered() {
    std::array<const ConditionKind*, kListed.size()> kinds = kListed;
    // Stable, so kinds of equal order keep their listed order.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const ConditionKind* a, const ConditionKind* b) { return a->order < b->order; });
    return kinds;
}

}  // namespace

std::span<const ConditionKind* const> ConditionKinds() {
    static const auto kinds = Ordered();
    return kinds;
}

const ConditionKind* FindConditionKind(std::string_view key) {
    for (const ConditionKind* kind : ConditionKinds())
        if (kind->key == key) return kind;
    return nullptr;
}

std::string RowName(const ConditionKind& kind, std::size_t number) {
    std::string name(kind.label);
    if (kind.repeated) name += std::to_string(number);
    return name;
}

std::string MessageName(const ConditionKind& kind, std::size_t number) {
    std::string name(kind.messageName);
    if (kind.repeated) name += std::to_string(number);
    return name;
}

}  // namespace xuanhao
