/*
 * Brute-force models of the condition checks for tests to compare with the real ones. ConditionsOf
 * parses condition texts. PassesPlainly tests a row against one typed condition using standard
 * sets, loops and the condition parts' own field parsers, then against a whole list with
 * must-conditions and a tolerance for the rest. A text that cannot be read, or a key the model
 * does not know, aborts the process instead of returning, so inputs must be known to be good. The
 * zones keys and a blank big-small split read setting.largest; repeat and neighbours read
 * setting.lastDraw when it is set.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "conditions/condition_text_parts.h"
#include "conditions/conditions.h"

namespace xuanhao::testing_support {

// Conditions read from texts that are known to be good.
inline Conditions ConditionsOf(const ConditionTexts& texts, const ConditionSetting& setting = {}) {
    // The setting is passed to the parser together with the texts.
    Result<Conditions> conditions = ParseConditions(texts, setting);
    // A text that fails to parse aborts the whole test process instead of returning.
    if (!conditions) std::abort();
    return std::move(*conditions);
}

// Whether a row passes one condition as typed, tested plainly with sets and
// loops, apart from the conditions' own measures. The texts are read with
// the same parts as the conditions (they must be readable); an empty text is off.
inline bool PassesPlainly(const ConditionText& text, std::span<const std::int32_t> row,
                          const ConditionSetting& setting = {}) {
    // A field beyond the ones typed is read as empty text; a set that cannot be parsed aborts.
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
    const auto patterns = [&](std::size_t parts) {
        // Patterns always come from the first field. parts is the number of classes, and zones
        // passes 0.
        const auto read = ParsePatterns(text.fields[0], "", parts);
        if (!read) std::abort();
        return *read;
    };
    const auto field = [&](std::size_t f) { return f < text.fields.size() ? text.fields[f] : std::string(); };
    // Only spaces and tabs count as blank, so an empty text is blank too.
    const auto blank = [](const std::string& t) { return t.find_first_not_of(" \t") == std::string::npos; };
    // The counts of each class, in order, match one of the patterns.
    const auto matches = [&](std::size_t parts, auto classOf) {
        const std::vector<std::vector<std::int64_t>> wanted = patterns(parts);
        // The counts vector is sized from the first pattern. Zones receive that size as their
        // number, so a pattern of three counts splits 1..largest into three zones.
        std::vector<std::int64_t> counts(wanted.empty() ? 0 : wanted[0].size(), 0);
        for (const std::int32_t v : row) {
            const std::int64_t c = classOf(std::int64_t{v}, static_cast<std::int64_t>(counts.size()));
            // A class of -1, a value outside every zone, is not counted.
            if (c >= 0) counts[static_cast<std::size_t>(c)] += 1;
        }
        for (const auto& pattern : wanted)
            if (pattern == counts) return true;
        return false;
    };
    // The zones of 1..largest, listed one by one: the first `largest % n` one longer.
    const auto zone = [&](std::int64_t v, std::int64_t n) -> std::int64_t {
        // With largest 10 and n 3, the lengths are 4, 3 and 3, giving zones 1-4, 5-7 and 8-10. A
        // value of 0 or above 10 gets -1.
        const std::int64_t largest = *setting.largest;
        std::int64_t from = 1;
        for (std::int64_t z = 0; z < n; ++z) {
            const std::int64_t length = largest / n + (z < largest % n ? 1 : 0);
            if (v >= from && v < from + length) return z;
            from += length;
        }
        return -1;
    };
    // The last decimal digit of the absolute value: -23 gives 3.
    const auto digit = [](std::int64_t v) { return (v < 0 ? -v : v) % 10; };
    // Without a last draw the set is empty, so repeat and neighbours always count 0.
    const std::set<std::int64_t> last = setting.lastDraw ? std::set<std::int64_t>(setting.lastDraw->begin(),
                                                                                 setting.lastDraw->end())
                                                         : std::set<std::int64_t>();
    // held keeps duplicates for the counting keys. values drops them and is ordered for span, run,
    // first and last.
    const std::multiset<std::int64_t> held(row.begin(), row.end());
    const std::set<std::int64_t> values(row.begin(), row.end());
    // A blank first field turns the condition off before its key is checked, so even a key the
    // model does not know passes.
    if (blank(field(0))) return true;  // off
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
        // A number held twice counts twice.
        for (const std::int64_t v : held) inGroup += numbers.count(v) > 0 ? 1 : 0;
        return range(1).Contains(inGroup);
    }
    if (text.key == "span") {
        // Largest minus smallest; an empty row has span 0.
        return range(0).Contains(values.empty() ? 0 : *values.rbegin() - *values.begin());
    }
    if (text.key == "run") {
        // Longest stretch of consecutive distinct values: {3,4,5,9} gives 3, and {4,4,5} gives 2
        // because the set collapses the duplicate.
        std::int64_t longest = values.empty() ? 0 : 1, run = 0, previous = 0;
        for (const std::int64_t v : values) {
            run = run > 0 && v == previous + 1 ? run + 1 : 1;
            longest = std::max(longest, run);
            previous = v;
        }
        return range(0).Contains(longest);
    }
    // Distinct differences between unequal values, minus (row length - 1). Row 1,2,4 has
    // differences {1,2,3}, so 3 - 2 = 1.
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
    if (text.key == "big-small") {
        const std::int64_t split =
            blank(field(1)) ? *setting.largest / 2 + 1 : std::stoll(field(1));
        return matches(2, [split](std::int64_t v, std::int64_t) { return v >= split ? 0 : 1; });
    }
    if (text.key == "prime-composite") {
        return matches(2, [](std::int64_t v, std::int64_t) {
            // Trial division; starting from v >= 1 makes 1 count as prime, while 0 and negatives
            // fall in class 1.
            bool prime = v >= 1;
            for (std::int64_t d = 2; prime && d * d <= v; ++d) prime = v % d != 0;
            return prime ? 0 : 1;
        });
    }
    if (text.key == "road012") {
        return matches(3, [](std::int64_t v, std::int64_t) {
            std::int64_t r = v % 3;
            // Moves a negative remainder into 0..2, so -1 falls on road 2.
            if (r < 0) r += 3;
            return r;
        });
    }
    if (text.key == "zones") return matches(0, zone);
    if (text.key == "empty-zones") {
        // Defaults to 3 zones. The result is the number of zones no value falls in; values outside
        // 1..largest are ignored.
        const std::int64_t n = blank(field(1)) ? 3 : std::stoll(field(1));
        std::set<std::int64_t> holding;
        for (const std::int64_t v : held)
            if (zone(v, n) >= 0) holding.insert(zone(v, n));
        return range(0).Contains(n - static_cast<std::int64_t>(holding.size()));
    }
    if (text.key == "sum-tail") {
        std::int64_t sum = 0;
        // The sum includes duplicates, and its last digit is taken from the absolute value.
        for (const std::int64_t v : held) sum += v;
        return set(0).count(digit(sum)) > 0;
    }
    // first is the smallest value and last the largest.
    if (text.key == "first") return range(0).Contains(*values.begin());
    if (text.key == "last") return range(0).Contains(*values.rbegin());
    // Counts distinct last digits.
    if (text.key == "tails") {
        std::set<std::int64_t> digits;
        for (const std::int64_t v : held) digits.insert(digit(v));
        return range(0).Contains(static_cast<std::int64_t>(digits.size()));
    }
    if (text.key == "same-tail") {
        // The largest number of held values sharing one last digit.
        std::int64_t most = 0;
        for (std::int64_t d = 0; d < 10; ++d) {
            std::int64_t sharing = 0;
            for (const std::int64_t v : held) sharing += digit(v) == d ? 1 : 0;
            most = std::max(most, sharing);
        }
        return range(0).Contains(most);
    }
    if (text.key == "pairs") {
        // Pairs of positions that differ by exactly 1, duplicates counted each time: 4,4,5 gives
        // 2.
        std::int64_t pairs = 0;
        for (std::size_t a = 0; a < row.size(); ++a)
            for (std::size_t b = a + 1; b < row.size(); ++b)
                pairs += std::int64_t{row[a]} - row[b] == 1 || std::int64_t{row[b]} - row[a] == 1 ? 1 : 0;
        return range(0).Contains(pairs);
    }
    if (text.key == "repeat" || text.key == "neighbours") {
        std::int64_t count = 0;
        for (const std::int64_t v : held) {
            // With last draw {5}, a held 5 counts as a repeat, and a held 4 or 6 counts as a
            // neighbour.
            const bool beside = last.count(v - 1) > 0 || last.count(v + 1) > 0;
            count += text.key == "repeat" ? (last.count(v) > 0 ? 1 : 0) : (beside && last.count(v) == 0 ? 1 : 0);
        }
        return range(0).Contains(count);
    }
    // A key with a non-blank field that none of the branches above handles stops the test process.
    std::abort();  // a condition the plain model does not know
}

// Every condition marked must, and all but `tolerance` of the others.
inline bool PassesPlainly(const ConditionTexts& texts, std::span<const std::int32_t> row,
                          const ConditionSetting& setting = {}, std::int64_t tolerance = 0) {
    // A failed must-condition rejects the row at once; other failures are allowed up to tolerance,
    // so the default 0 demands every condition pass.
    std::int64_t failed = 0;
    for (const ConditionText& text : texts) {
        if (PassesPlainly(text, row, setting)) continue;
        if (text.must) return false;
        ++failed;
    }
    return failed <= tolerance;
}

}  // namespace xuanhao::testing_support
