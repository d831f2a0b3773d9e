#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

#include "conditions/condition_text_parts.h"
#include "conditions/conditions.h"

namespace xuanhao::testing_support {

// Conditions read from texts that are known to be good.
inline Conditions ConditionsOf(const ConditionTexts& texts) {
    Result<Conditions> conditions = ParseConditions(texts);
    if (!conditions) std::abort();
    return std::move(*conditions);
}

// Whether a row passes one condition as typed, tested plainly with sets and
// loops, apart from the conditions' own measures. The texts are read with
// the same parts as the conditions (they must be readable); an empty text is off.
inline bool PassesPlainly(const ConditionText& text, std::span<const std::int32_t> row) {
    const auto set = [&](std::size_t field) {
        const auto numbers = ParseNumberSet(field < text.fields.size() ? text.fields[field] : "", "");
        if (!numbers) std::abort();
        return std::set<std::int64_t>(numbers->begin(), numbers->end());
    };
    const auto range = [&](std::size_t field) {
        const auto read = ParseCountRange(field < text.fields.size() ? text.fields[field] : "", "");
        if (!read) std::abort();
        return *read;
    };
    const std::multiset<std::int64_t> held(row.begin(), row.end());
    const std::set<std::int64_t> values(row.begin(), row.end());
    if (text.key == "include") {
        for (const std::int64_t number : set(0))
            if (held.count(number) == 0) return false;
        return true;
    }
    if (text.key == "exclude") {
        for (const std::int64_t number : set(0))
            if (held.count(number) > 0) return false;
        return true;
    }
    if (text.key == "group") {
        const std::set<std::int64_t> numbers = set(0);
        std::int64_t inGroup = 0;
        for (const std::int64_t v : held) inGroup += numbers.count(v) > 0 ? 1 : 0;
        return range(1).Contains(inGroup);
    }
    if (text.key == "span") {
        return range(0).Contains(values.empty() ? 0 : *values.rbegin() - *values.begin());
    }
    if (text.key == "run") {
        std::int64_t longest = values.empty() ? 0 : 1, run = 0, previous = 0;
        for (const std::int64_t v : values) {
            run = run > 0 && v == previous + 1 ? run + 1 : 1;
            longest = std::max(longest, run);
            previous = v;
        }
        return range(0).Contains(longest);
    }
    if (text.key == "ac") {
        std::set<std::int64_t> differences;
        for (std::size_t a = 0; a < row.size(); ++a)
            for (std::size_t b = a + 1; b < row.size(); ++b)
                if (row[a] != row[b])
                    differences.insert(row[a] > row[b] ? std::int64_t{row[a]} - row[b]
                                                       : std::int64_t{row[b]} - row[a]);
        return range(0).Contains(static_cast<std::int64_t>(differences.size()) -
                                 (static_cast<std::int64_t>(row.size()) - 1));
    }
    std::abort();  // a condition the plain model does not know
}

inline bool PassesPlainly(const ConditionTexts& texts, std::span<const std::int32_t> row) {
    return std::all_of(texts.begin(), texts.end(),
                       [row](const ConditionText& text) { return PassesPlainly(text, row); });
}

}  // namespace xuanhao::testing_support
