#include "engine/count_by_sums.h"

#include <algorithm>
#include <vector>

namespace xuanhao {

namespace {

__extension__ typedef unsigned __int128 Wide;

// C(n, k) when it fits in 64 bits.
std::optional<std::uint64_t> Choose(std::int64_t n, std::int64_t k) {
    if (k < 0 || k > n) return 0;
    k = std::min(k, n - k);
    Wide value = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        value = value * static_cast<Wide>(n - k + i) / static_cast<Wide>(i);
        if (value > UINT64_MAX) return std::nullopt;
    }
    return static_cast<std::uint64_t>(value);
}

// One distinct value and how many candidates hold it.
struct ValueGroup {
    std::int64_t value;
    std::int32_t copies;
    bool odd;
    std::int32_t mostTaken;  // how many of the copies one subset may hold
    bool included = false;   // a row must hold it
    bool inGroup[2] = {false, false};
};

// How a tally of members in a set of numbers is counted: counts 0..cells-1
// are told apart, and the last cell stands for every count from it on, all
// of which pass or fail alike.
struct GroupTally {
    std::int32_t cells = 1;
    std::vector<std::uint8_t> accepted{1};  // by cell
    std::int32_t Cell(std::int32_t count) const { return std::min(count, cells - 1); }
    bool Passes(std::int32_t cell) const { return accepted[static_cast<std::size_t>(cell)] != 0; }

    // The fewest cells that tell apart the counts accepted by count (0..g).
    static GroupTally Of(const std::vector<std::uint8_t>& byCount) {
        std::size_t last = byCount.size() - 1;
        while (last > 0 && byCount[last - 1] == byCount.back()) --last;
        GroupTally tally;
        tally.cells = static_cast<std::int32_t>(last) + 1;
        tally.accepted.assign(byCount.begin(), byCount.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        return tally;
    }
};

// Counts of member subsets by (members j, odd members o, tallies of up to two
// number groups, exact sum s).
class SumTable {
  public:
    SumTable(std::int32_t groupSize, std::int64_t lowestSum, std::int64_t width,
             const GroupTally (&tallies)[2])
        : groupSize_(groupSize),
          lowest_(lowestSum),
          width_(width),
          tallies_{tallies[0], tallies[1]},
          cells_(static_cast<std::size_t>((groupSize + 1) * (groupSize + 1) * tallies[0].cells *
                                          tallies[1].cells * width),
                 0) {
        At(0, 0, 0, 0, 0) = 1;  // the empty subset: sum 0
    }

    std::size_t Index(std::int32_t j, std::int32_t o, std::int32_t c0, std::int32_t c1,
                      std::int64_t sum) const {
        return static_cast<std::size_t>(
            (((j * (groupSize_ + 1) + o) * tallies_[0].cells + c0) * tallies_[1].cells + c1) *
                width_ +
            (sum - lowest_));
    }
    std::uint64_t& At(std::int32_t j, std::int32_t o, std::int32_t c0, std::int32_t c1,
                      std::int64_t sum) {
        return cells_[Index(j, o, c0, c1, sum)];
    }
    std::uint64_t& At(std::int32_t j, std::int32_t o, std::int64_t sum) {
        return At(j, o, 0, 0, sum);
    }
    const GroupTally& Tally(int k) const { return tallies_[k]; }

    // Every subset takes one of the choices, none left without: for a value a
    // row must hold.
    void AddMandatory(const ValueGroup& group) {
        const std::vector<std::uint64_t> before = cells_;
        std::fill(cells_.begin(), cells_.end(), 0);
        const std::int32_t most = std::min(group.mostTaken, groupSize_);
        for (std::int32_t j = groupSize_ - 1; j >= 0; --j) {
            for (std::int32_t o = 0; o <= j; ++o) {
                for (std::int32_t c0 = 0; c0 < tallies_[0].cells; ++c0) {
                    for (std::int32_t c1 = 0; c1 < tallies_[1].cells; ++c1) {
                        for (std::int64_t s = lowest_; s < lowest_ + width_; ++s) {
                            const std::uint64_t subsets = before[Index(j, o, c0, c1, s)];
                            if (subsets == 0) continue;
                            for (std::int32_t t = 1; t <= std::min(most, groupSize_ - j); ++t)
                                Take(group, t, subsets * *Choose(group.copies, t), j, o, c0, c1, s);
                        }
                    }
                }
            }
        }
    }

    // No subset at all: a row would need both sides of a pair.
    void Clear() { std::fill(cells_.begin(), cells_.end(), 0); }

    // Adds to every subset either nothing or one of the choices: `copies` from a
    // group, each choice taking t of them in C(copies, t) ways. Members are
    // walked from the most down, so that each subset takes one choice only.
    void AddChoices(const std::vector<const ValueGroup*>& sides) {
        std::vector<std::vector<std::uint64_t>> ways(sides.size());  // ways[side][t] = C(copies, t)
        for (std::size_t side = 0; side < sides.size(); ++side) {
            const std::int32_t most = std::min(sides[side]->mostTaken, groupSize_);
            for (std::int32_t t = 0; t <= most; ++t)
                ways[side].push_back(*Choose(sides[side]->copies, t));
        }
        for (std::int32_t j = groupSize_ - 1; j >= 0; --j) {
            for (std::int32_t o = 0; o <= j; ++o) {
                for (std::int32_t c0 = 0; c0 < tallies_[0].cells; ++c0) {
                    for (std::int32_t c1 = 0; c1 < tallies_[1].cells; ++c1) {
                        for (std::int64_t s = lowest_; s < lowest_ + width_; ++s) {
                            const std::uint64_t subsets = At(j, o, c0, c1, s);
                            if (subsets == 0) continue;
                            for (std::size_t side = 0; side < sides.size(); ++side) {
                                const ValueGroup& group = *sides[side];
                                const std::int32_t most = std::min(group.mostTaken, groupSize_ - j);
                                for (std::int32_t t = 1; t <= most; ++t) {
                                    Take(group, t,
                                         subsets * ways[side][static_cast<std::size_t>(t)], j, o,
                                         c0, c1, s);
                                }
                            }
                        }
                    }
                }
            }
        }
    }

  private:
    // Adds `subsets` that take t copies of the group to the subsets at (j, o, c0, c1, s).
    void Take(const ValueGroup& group, std::int32_t t, std::uint64_t subsets, std::int32_t j,
              std::int32_t o, std::int32_t c0, std::int32_t c1, std::int64_t s) {
        const std::int64_t sum = s + t * group.value;
        if (sum < lowest_ || sum >= lowest_ + width_) return;
        At(j + t, o + (group.odd ? t : 0), tallies_[0].Cell(c0 + (group.inGroup[0] ? t : 0)),
           tallies_[1].Cell(c1 + (group.inGroup[1] ? t : 0)), sum) += subsets;
    }

    std::int32_t groupSize_;
    std::int64_t lowest_;
    std::int64_t width_;
    GroupTally tallies_[2];
    std::vector<std::uint64_t> cells_;
};

}  // namespace

std::optional<std::uint64_t> Combinations(std::int64_t n, std::int64_t k) { return Choose(n, k); }

namespace {

std::optional<StageCounts> CountStages(const SearchSpace& space, double workBudget,
                                       const SumsTerms* terms) {
    const Criteria& filters = space.Filters();
    const std::int32_t n = space.Count();
    const std::int32_t g = filters.groupSize;
    // Every partial count is at most C(n, j) for some j <= g.
    if (!Choose(n, std::min(g, n / 2))) return std::nullopt;

    std::vector<ValueGroup> groups;
    for (std::int32_t p = 1; p <= n; ++p) {
        if (!groups.empty() && groups.back().value == space.Value(p)) {
            ++groups.back().copies;
            ++groups.back().mostTaken;
        } else {
            groups.push_back({space.Value(p), 1, space.Odd(p), 1});
        }
    }
    GroupTally tallies[2];
    if (terms != nullptr) {
        std::erase_if(groups, [&](const ValueGroup& v) {
            return std::binary_search(terms->forbidden.begin(), terms->forbidden.end(), v.value);
        });
        for (const std::int64_t number : terms->required) {
            const auto held =
                std::find_if(groups.begin(), groups.end(),
                             [number](const ValueGroup& v) { return v.value == number; });
            if (held == groups.end()) return StageCounts{};  // no row can hold it
            held->included = true;
        }
        for (std::size_t k = 0; k < terms->tallies.size(); ++k) {
            const SumsTerms::Tally& tally = terms->tallies[k];
            tallies[k] = GroupTally::Of(tally.accepted);
            for (ValueGroup& v : groups)
                v.inGroup[k] = tally.counts(v.value);
        }
    }
    const SumRange partialSums = space.PartialSumBounds(g);
    const std::int64_t lowest = partialSums.low;
    const std::int64_t highest = partialSums.high;
    const double width = static_cast<double>(highest - lowest + 1);
    const double cells = width * (g + 1) * (g + 1) * tallies[0].cells * tallies[1].cells;
    if (cells > 5e6 || cells * static_cast<double>(n) > workBudget) return std::nullopt;

    SumTable all(g, lowest, highest - lowest + 1, tallies);
    SumTable withoutPair(g, lowest, highest - lowest + 1, tallies);
    for (const ValueGroup& group : groups) {
        if (group.included) {
            all.AddMandatory(group);
        } else {
            all.AddChoices({&group});
        }
    }

    // Without a pair: of a value and its partner only one side, and of a value
    // that is half the target a single copy. A value a row must hold is taken.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const ValueGroup& group = groups[i];
        const std::int64_t partner = std::int64_t{filters.target} - group.value;
        // The groups stand in falling order of value.
        const auto match = std::lower_bound(
            groups.begin(), groups.end(), partner,
            [](const ValueGroup& other, std::int64_t v) { return other.value > v; });
        if (partner == group.value || match == groups.end() || match->value != partner) {
            ValueGroup side = group;
            if (partner == group.value) side.mostTaken = 1;
            if (side.included) {
                withoutPair.AddMandatory(side);
            } else {
                withoutPair.AddChoices({&side});
            }
        } else if (match > groups.begin() + static_cast<std::ptrdiff_t>(i)) {
            // The pair once, at its first side.
            if (group.included && match->included) {
                withoutPair.Clear();
            } else if (group.included || match->included) {
                withoutPair.AddMandatory(group.included ? group : *match);
            } else {
                withoutPair.AddChoices({&group, &*match});
            }
        }
    }

    StageCounts counts;
    for (std::int32_t o = 0; o <= g; ++o) {
        if (!filters.acceptedOddCounts[static_cast<std::size_t>(o)]) continue;
        for (std::int32_t c0 = 0; c0 < tallies[0].cells; ++c0) {
            if (!tallies[0].Passes(c0)) continue;
            for (std::int32_t c1 = 0; c1 < tallies[1].cells; ++c1) {
                if (!tallies[1].Passes(c1)) continue;
                for (std::int64_t s = lowest; s <= highest; ++s) {
                    const std::uint64_t rows = all.At(g, o, c0, c1, s);
                    counts.oddEven += rows;
                    if (!SumInsideBounds(s, filters.lowerBound, filters.upperBound)) continue;
                    counts.oddEvenSum += rows;
                    counts.all += rows - withoutPair.At(g, o, c0, c1, s);
                }
            }
        }
    }
    return counts;
}

}  // namespace

std::optional<StageCounts> CountBySums(const SearchSpace& space, double workBudget) {
    return CountStages(space, workBudget, nullptr);
}

std::optional<std::uint64_t> CountBySumsWith(const SearchSpace& space, const Conditions& conditions,
                                             double workBudget) {
    const std::optional<SumsTerms> terms = conditions.ForSums(space.Filters().groupSize);
    if (!terms || terms->tallies.size() > 2) return std::nullopt;
    const auto counts = CountStages(space, workBudget, &*terms);
    if (!counts) return std::nullopt;
    return counts->all;
}

}  // namespace xuanhao
