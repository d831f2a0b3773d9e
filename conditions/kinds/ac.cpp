// AC 值: the distinct differences between members, minus (members - 1).

#include <bit>

#include "conditions/condition_kinds.h"
#include "conditions/kind_support.h"
#include "conditions/row_measures.h"

namespace xuanhao {
namespace {

constexpr std::int64_t kMostTabledDifference = 4096;

// Where the values span little, the path's differences are kept as bits, each
// depth's from the one before; otherwise the complete row is measured.
class AcTracker : public PathTracker {
  public:
    // Builds the difference table only when the positions' span, Value(1) minus Value(n), is under
    // 4096; otherwise words_ stays 0 and every check measures the whole row.
    AcTracker(const SearchPositions& positions, const CountRange& range) : range_(range) {
        const std::int32_t n = positions.Count();
        if (n > 0 && positions.Value(1) - positions.Value(n) < kMostTabledDifference) {
            // One bit for each difference from 0 up to the span, in 64-bit words; a span of 100
            // gives 100 / 64 + 1 = 2 words.
            words_ = static_cast<std::size_t>((positions.Value(1) - positions.Value(n)) / 64 + 1);
            // There are GroupSize() + 1 slices of words_ words each; slice 0 stays all zero as the
            // empty path's set, and slice k holds the differences among the path's first k
            // members.
            bits_.assign((static_cast<std::size_t>(std::max(positions.GroupSize(), 0)) + 1) * words_, 0);
        }
    }

    // Copies the parent depth's slice into this one, then adds the differences between the newest
    // member and each earlier one, so a slice never needs clearing.
    PathStep Enter(std::span<const std::int64_t> values, std::int32_t, std::int32_t) override {
        if (words_ == 0) return PathStep::kGo;
        const std::size_t depth = values.size() - 1;
        std::uint64_t* bits = &bits_[(depth + 1) * words_];
        std::copy_n(&bits_[depth * words_], words_, bits);
        for (std::size_t d = 0; d < depth; ++d) {
            const auto difference = static_cast<std::size_t>(values.back() - values[d]);
            // A zero difference, from two equal values, is left out, and difference d lands in bit
            // d % 64 of word d / 64.
            if (difference != 0) bits[difference / 64] |= std::uint64_t{1} << (difference % 64);
        }
        return PathStep::kGo;
    }

    // Counts the set bits of the slice for this path length; for the members 1, 2, 4 the
    // differences 1, 3, 2 are distinct, so the value is 3 - (3 - 1) = 1.
    bool Passes(std::span<const std::int64_t> values) const override {
        const auto members = static_cast<std::int64_t>(values.size());
        if (words_ == 0) {
            // Without a table, the values are narrowed to a row and measured by AcValueOf.
            std::vector<std::int32_t> row(values.begin(), values.end());
            return range_.Contains(AcValueOf(row));
        }
        const std::uint64_t* bits = &bits_[values.size() * words_];
        std::int64_t distinct = 0;
        for (std::size_t w = 0; w < words_; ++w) distinct += std::popcount(bits[w]);
        return range_.Contains(distinct - (members - 1));
    }

    bool Costly() const override { return true; }

  private:
    CountRange range_;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> bits_;  // words_ per depth + 1
};

using Ac = TrackedMeasure<AcValueOf, AcTracker>;

// The single input field takes a MIN:MAX range of AC values.
constexpr ConditionField kFields[] = {
    {"AC值编辑框", "", "最小:最大",
     "AC 值：号码两两之差中不同的差有几个，减去（号码个数 − 1），在这个范围里。例：6: 即至少 6"},
};

}  // namespace

XUANHAO_CONDITION_KIND(ac){
    .key = "ac",
    .label = "AC 值",
    .messageName = "AC 值",
    .syntax = "MIN:MAX",
    .help = "the AC value: distinct differences minus (members - 1)",
    .order = 60,
    .fields = kFields,
    .read = [](std::span<const std::string> texts, const std::string& name, const ConditionSetting&) {
        // An open range gives no condition; otherwise each parsed range becomes an Ac measure.
        return ReadRangeCondition(texts[0], name, [](CountRange range) { return new Ac(range); });
    },
};

}  // namespace xuanhao
