// 和值尾: the last digit of the members' sum.

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"

namespace xuanhao {
namespace {

// The sum along the path; the tail is known at the last member.
class SumTailTracker : public PathTracker {
  public:
    SumTailTracker(const SearchPositions& positions, const std::vector<std::int64_t>& digits)
        : digits_(digits), sums_(positions.GroupSize()) {}
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        sums_.At(values.size()) = sums_.At(values.size() - 1) + values.back();
        return PathStep::kGo;
    }
    bool Passes(std::span<const std::int64_t> values) const override {
        return SetHolds(digits_, LastDigit(sums_.At(values.size())));
    }
    bool LastPasses(std::span<const std::int64_t> values, std::int32_t) override {
        return SetHolds(digits_, LastDigit(sums_.At(values.size() - 1) + values.back()));
    }

  private:
    std::vector<std::int64_t> digits_;
    DepthStates<std::int64_t> sums_;
};

class SumTail : public Condition {
  public:
    explicit SumTail(std::vector<std::int64_t> digits) : digits_(std::move(digits)) {}
    bool Passes(std::span<const std::int32_t> row) const override {
        std::int64_t sum = 0;
        for (const std::int32_t v : row) sum += v;
        return SetHolds(digits_, LastDigit(sum));
    }
    std::unique_ptr<PathTracker> Track(const SearchPositions& positions) const override {
        return std::make_unique<SumTailTracker>(positions, digits_);
    }

  private:
    std::vector<std::int64_t> digits_;
};

constexpr ConditionField kFields[] = {
    {"和值尾编辑框", "", "如 0,3,8", "号码之和的个位数（负数取绝对值）是其中之一。例：0,3,8"},
};

}  // namespace

XUANHAO_CONDITION_KIND(sum_tail){
    .key = "sum-tail",
    .label = "和值尾",
    .messageName = "和值尾",
    .syntax = "SET",
    .help = "the last digit of the sum (of its absolute value) is in\nSET",
    .order = 120,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) -> ReadCondition {
        Result<std::vector<std::int64_t>> digits = ParseNumberSet(texts[0], name);
        if (!digits) return Failure{digits.Message()};
        if (digits->empty()) return std::shared_ptr<const Condition>();
        if (digits->front() < 0 || digits->back() > 9)
            return Failure{name + "：" + QuotedField(texts[0]) + " 里有不是 0 到 9 的尾数"};
        return std::shared_ptr<const Condition>(std::make_shared<SumTail>(std::move(*digits)));
    },
};

}  // namespace xuanhao
