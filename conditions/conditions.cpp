/*
 * Turns typed condition texts into the conditions in use and tests rows and draws against them.
 * Each key picks its kind, which reads the text's fields; texts that restrict nothing are dropped
 * and the rest keep their typed order. NumberedByKind numbers every text the same way for
 * ParseConditions and DescribeConditions, so names agree. The row and draw tests share
 * PassesWithTolerance.
 */
#include "conditions/conditions.h"

#include <algorithm>
#include <map>

#include "conditions/condition_kinds.h"
#include "conditions/condition_text_parts.h"

namespace xuanhao {

std::vector<std::size_t> NumberedByKind(const ConditionTexts& texts) {
    std::map<std::string, std::size_t> seen;
    std::vector<std::size_t> numbers;
    // Counts per key over every text, off or unknown ones included; keys a, b, a give 1, 1, 2.
    for (const ConditionText& text : texts) numbers.push_back(++seen[text.key]);
    return numbers;
}

Result<Conditions> ParseConditions(const ConditionTexts& texts, const ConditionSetting& setting) {
    Conditions conditions;
    const std::vector<std::size_t> numbers = NumberedByKind(texts);
    std::map<const ConditionKind*, std::size_t> inUseOfKind;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const ConditionKind* kind = FindConditionKind(texts[t].key);
        if (kind == nullptr) return Failure{"没有条件 '" + texts[t].key + "'"};
        std::vector<std::string> fields = texts[t].fields;
        // Pads missing fields with empty text and drops extras, so the kind's reader sees exactly
        // its own fields.
        fields.resize(kind->fields.size());
        const std::string name = MessageName(*kind, numbers[t]);
        Result<std::shared_ptr<const Condition>> read = kind->read(fields, name, setting);
        if (!read) return Failure{read.Message()};
        if (!*read) continue;  // restricts nothing: off
        // Off conditions are skipped before this count, and mostInUse 0 is no limit. With a limit
        // of 2, the third condition in use sees 2 == 2 and fails.
        if (kind->mostInUse != 0 && inUseOfKind[kind]++ == kind->mostInUse) {
            return Failure{name + "：" + std::string(kind->messageName) + "最多 " +
                           std::to_string(kind->mostInUse) + " 个"};
        }
        conditions.inUse.push_back({kind, RowName(*kind, numbers[t]), std::move(*read), texts[t].must});
    }
    return conditions;
}

Result<void> CheckConditionTexts(const ConditionTexts& texts) {
    ConditionSetting assumed;
    // Gives the setting a largest number and a last draw, so kinds that read these find them set
    // while the texts are checked.
    assumed.largest = 1;
    assumed.lastDraw.emplace();
    if (const Result<Conditions> read = ParseConditions(texts, assumed); !read) return Failure{read.Message()};
    return {};
}

std::vector<std::int64_t> Conditions::Forbidden() const {
    std::vector<std::int64_t> numbers;
    for (const ConditionInUse& condition : inUse) {
        const std::span<const std::int64_t> forbidden = condition.test->Forbidden();
        numbers.insert(numbers.end(), forbidden.begin(), forbidden.end());
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::optional<SumsTerms> Conditions::ForSums(std::int32_t groupSize) const {
    // A tolerance makes the conditions one test, not each its own term.
    const bool forgiving = tolerance > 0 && std::any_of(inUse.begin(), inUse.end(),
                                                         [](const ConditionInUse& c) { return !c.must; });
    if (forgiving) return std::nullopt;
    SumsTerms terms;
    // Each condition adds its own terms; one refusal from AddToSums gives none for all.
    for (const ConditionInUse& condition : inUse)
        if (!condition.test->AddToSums(terms, groupSize)) return std::nullopt;
    // Conditions may add the same number, so both lists are sorted and each number kept once.
    for (std::vector<std::int64_t>* numbers : {&terms.required, &terms.forbidden}) {
        std::sort(numbers->begin(), numbers->end());
        numbers->erase(std::unique(numbers->begin(), numbers->end()), numbers->end());
    }
    return terms;
}

namespace {

// A failing must condition rejects at once; the others are counted, and rejection comes as soon as
// the count exceeds the tolerance. With tolerance 1, two failing non-must conditions give 2 > 1
// and false.
template <typename Test>
bool PassesWithTolerance(const Conditions& conditions, Test passes) {
    std::int64_t failed = 0;
    for (const ConditionInUse& condition : conditions.inUse) {
        if (passes(condition)) continue;
        if (condition.must || ++failed > conditions.tolerance) return false;
    }
    return true;
}

}  // namespace

bool PassesConditions(const Conditions& conditions, std::span<const std::int32_t> row) {
    return PassesWithTolerance(conditions,
                               [row](const ConditionInUse& condition) { return condition.test->Passes(row); });
}

bool DrawPassesConditions(const Conditions& conditions, std::span<const std::int32_t> draw,
                          std::optional<std::span<const std::int32_t>> before) {
    return PassesWithTolerance(conditions, [&](const ConditionInUse& condition) {
        return condition.test->PassesAfter(draw, before);
    });
}

std::vector<std::string> WhyNoRowPasses(const Conditions& conditions,
                                        std::span<const std::int32_t> candidates,
                                        std::int32_t groupSize) {
    NoRowQuestion question{candidates, groupSize, {}};
    // Collects the forbidden numbers of every condition, must or not, under its message name,
    // before any condition is asked.
    for (const ConditionInUse& condition : conditions.inUse) {
        if (!condition.test->Forbidden().empty())
            question.forbidding.push_back({condition.kind->messageName, condition.test->Forbidden()});
    }
    std::vector<std::string> reasons;
    for (const ConditionInUse& condition : conditions.inUse) {
        // With a tolerance, a condition no row passes may be forgiven.
        if (condition.must || conditions.tolerance == 0) condition.test->WhyNoRow(question, reasons);
    }
    return reasons;
}

std::string DescribeConditions(const ConditionTexts& texts) {
    const std::vector<std::size_t> numbers = NumberedByKind(texts);
    std::string described;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const ConditionKind* kind = FindConditionKind(texts[t].key);
        // Unknown keys and texts with every field blank are left out, though NumberedByKind still
        // counted them, as ParseConditions' numbering does.
        if (kind == nullptr ||
            std::none_of(texts[t].fields.begin(), texts[t].fields.end(), HasText))
            continue;
        if (!described.empty()) described += "；";
        described += RowName(*kind, numbers[t]);
        for (std::size_t f = 0; f < texts[t].fields.size() && f < kind->fields.size(); ++f) {
            // The first field is always printed bare; later fields only when typed, each after its
            // field's part label, and fields beyond the kind's count are left out.
            if (f > 0 && !HasText(texts[t].fields[f])) continue;  // a setting left to its default
            if (f > 0) described.append(" ").append(kind->fields[f].part);
            described.append(" ").append(texts[t].fields[f]);
        }
    }
    return described;
}

}  // namespace xuanhao
