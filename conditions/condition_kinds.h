#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "conditions/condition.h"

// Defines a kind of condition. Each kind is one file under kinds/, and `name`
// is that file's name: the build lists the folder, so a new file is a new
// condition everywhere conditions are offered.
#define XUANHAO_CONDITION_KIND(name)                               \
    extern const ::xuanhao::ConditionKind name##_condition_kind; \
    const ::xuanhao::ConditionKind name##_condition_kind

namespace xuanhao {

// Every kind of condition, in the order of their rows.
std::span<const ConditionKind* const> ConditionKinds();

// The kind whose option is --key; none when there is no such kind.
const ConditionKind* FindConditionKind(std::string_view key);

// A condition's name as its row shows it: a repeated kind's label with its
// number (号码组2), any other kind's label.
std::string RowName(const ConditionKind& kind, std::size_t number);

// A condition's name as messages say it.
std::string MessageName(const ConditionKind& kind, std::size_t number);

}  // namespace xuanhao
