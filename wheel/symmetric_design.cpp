#include "wheel/symmetric_design.h"

#include <algorithm>
#include <array>
#include <utility>

#include "wheel/anneal.h"
#include "wheel/bounds.h"
#include "wheel/combinations.h"
#include "wheel/coverage.h"
#include "wheel/greedy.h"
#include "wheel/part_index.h"
#include "wheel/set_rank.h"

namespace xuanhao {

namespace {

constexpr std::uint32_t kMostMembers = kMostRankedNumbers;
// Beyond these the orbits take too long to list for a start of the search.
constexpr double kMostSets = 4e6;
constexpr double kMostOrbitPairs = 3e7;

using Set = std::array<std::uint32_t, kMostMembers>;

// The set a permutation maps an ascending set onto, ascending.
void Mapped(const std::vector<std::uint32_t>& permutation, const Set& set, std::uint32_t size,
            Set& out) {
    for (std::uint32_t i = 0; i < size; ++i) out[i] = permutation[set[i]];
    std::sort(out.begin(), out.begin() + size);
}

// Calls visit(set) for every set of the orbit of `first` under the group,
// `first` first; `seen(set)` marks a set and tells whether it was marked.
template <typename Seen, typename Visit>
void ForEachInOrbit(const NumberGroup& group, const Set& first, std::uint32_t size, Seen&& seen,
                    Visit&& visit) {
    std::vector<Set> queue{first};
    seen(first);
    Set image{};
    for (std::size_t at = 0; at < queue.size(); ++at) {
        visit(queue[at]);
        for (const auto& generator : group.generators) {
            Mapped(generator, queue[at], size, image);
            if (!seen(image)) queue.push_back(image);
        }
    }
}

// The orbits of every set of `size` of 0..v-1 under the group: each set's
// orbit (by its colex rank), and each orbit's first set and size.
struct Orbits {
    std::vector<std::uint32_t> of;
    std::vector<std::uint32_t> first;  // `size` members an orbit
    std::vector<std::uint32_t> sizes;
};

std::optional<Orbits> OrbitsOf(std::uint32_t v, std::uint32_t size, const NumberGroup& group,
                               WorkMeter& meter) {
    constexpr std::uint32_t kNone = UINT32_MAX;
    Orbits orbits;
    orbits.of.assign(Binomial(v, size), kNone);
    Set first{};
    const bool finished = ForEachCombination(v, size, [&](const std::vector<std::uint32_t>& pick) {
        if (orbits.of[ColexRank(pick.data(), size)] != kNone) return meter.Add(1);
        const auto id = static_cast<std::uint32_t>(orbits.sizes.size());
        orbits.first.insert(orbits.first.end(), pick.begin(), pick.end());
        std::copy(pick.begin(), pick.end(), first.begin());
        std::uint32_t members = 0;
        ForEachInOrbit(
            group, first, size,
            [&](const Set& set) {
                std::uint32_t& orbit = orbits.of[ColexRank(set.data(), size)];
                const bool seen = orbit == id;
                orbit = id;
                return seen;
            },
            [&](const Set&) { ++members; });
        orbits.sizes.push_back(members);
        return meter.Add(std::uint64_t{members} * size * group.generators.size() + 1);
    });
    if (!finished) return std::nullopt;
    return orbits;
}

// The least multiplier of order `order` modulo n (a unit a with a^order = 1
// and no smaller power 1); 0 where there is none.
std::uint32_t MultiplierOfOrder(std::uint32_t n, std::uint32_t order) {
    for (std::uint32_t a = 2; a < n; ++a) {
        std::uint32_t power = a, exponent = 1;
        while (power != 1 && exponent <= order) power = power * a % n, ++exponent;
        if (power == 1 && exponent == order) return a;
    }
    return 0;
}

// Calls visit(row) for every set of p of 0..v-1 that shares at least t with
// the line (k ascending numbers), ascending.
template <typename Visit>
void ForEachRowMeeting(std::uint32_t v, const std::uint32_t* line, std::uint32_t k, std::uint32_t p,
                       std::uint32_t t, Visit&& visit) {
    std::array<std::uint32_t, kMostMembers> outside{}, row{};
    std::uint32_t outsideCount = 0;
    for (std::uint32_t x = 0, i = 0; x < v; ++x) {
        if (i < k && line[i] == x) {
            ++i;
        } else {
            outside[outsideCount++] = x;
        }
    }
    for (std::uint32_t shared = t; shared <= std::min(k, p); ++shared) {
        if (p - shared > outsideCount) continue;
        ForEachCombination(k, shared, [&](const std::vector<std::uint32_t>& in) {
            return ForEachCombination(outsideCount, p - shared,
                                      [&](const std::vector<std::uint32_t>& out) {
                                          std::uint32_t n = 0;
                                          for (const std::uint32_t i : in) row[n++] = line[i];
                                          for (const std::uint32_t o : out) row[n++] = outside[o];
                                          std::sort(row.begin(), row.begin() + p);
                                          visit(row.data());
                                          return true;
                                      });
        });
    }
}

}  // namespace

std::vector<NumberGroup> GroupsFor(std::uint32_t v) {
    std::vector<NumberGroup> groups;
    const auto identity = [v] {
        std::vector<std::uint32_t> permutation(v);
        for (std::uint32_t x = 0; x < v; ++x) permutation[x] = x;
        return permutation;
    };
    for (std::uint32_t fixed = 0; fixed <= 2 && fixed < v; ++fixed) {
        const std::uint32_t n = v - fixed;
        for (std::uint32_t cycles = 1; cycles <= 3; ++cycles) {
            if (n % cycles != 0 || n / cycles < 4) continue;
            const std::uint32_t length = n / cycles;
            std::vector<std::uint32_t> shift = identity();
            for (std::uint32_t x = 0; x < n; ++x)
                shift[x] = x - x % length + (x % length + 1) % length;
            groups.push_back({{shift}, length});
        }
        if (n < 5) continue;
        for (std::uint32_t order = 2; order <= 6; ++order) {
            const std::uint32_t a = MultiplierOfOrder(n, order);
            if (a == 0 || order == n - 1) continue;
            std::vector<std::uint32_t> shift = identity(), times = identity();
            for (std::uint32_t x = 0; x < n; ++x) shift[x] = (x + 1) % n, times[x] = x * a % n;
            groups.push_back({{shift, times}, n * order});
        }
    }
    return groups;
}

std::optional<std::vector<std::uint32_t>> SymmetricDesign(std::uint32_t v, std::uint32_t k,
                                                          std::uint32_t p, std::uint32_t t,
                                                          const NumberGroup& group,
                                                          SearchBudget budget, double from,
                                                          double to, WorkMeter& meter) {
    std::vector<std::uint32_t> design;
    if (v > kMostMembers || k > v || p > v || t == 0 || t > std::min(k, p) ||
        Choose(v, k) > kMostSets || Choose(v, p) > kMostSets)
        return design;
    double pairs = 0;  // the draws a line covers
    for (std::uint32_t shared = t; shared <= std::min(k, p); ++shared)
        pairs += static_cast<double>(Binomial(k, shared)) *
                 static_cast<double>(Binomial(v - k, p - shared));
    if (pairs * Choose(v, k) / group.order > kMostOrbitPairs) return design;
    const double span = to - from;
    meter.Phase(from, from + 0.3 * span,
                static_cast<std::uint64_t>((Choose(v, k) * k + Choose(v, p) * p) +
                                           pairs * Choose(v, k) / group.order) +
                    1);
    const std::optional<Orbits> lineOrbits = OrbitsOf(v, k, group, meter);
    if (!lineOrbits) return std::nullopt;
    const std::optional<Orbits> rowOrbits = p == k ? lineOrbits : OrbitsOf(v, p, group, meter);
    if (!rowOrbits) return std::nullopt;

    // Each whole orbit of lines and the orbits of draws its lines cover.
    std::vector<std::uint32_t> taken;  // the orbits of lines searched among
    GroupedLists orbitRows;
    orbitRows.start.push_back(0);
    std::vector<std::uint32_t> mark(rowOrbits->sizes.size(), UINT32_MAX);
    for (std::uint32_t o = 0; o < lineOrbits->sizes.size(); ++o) {
        if (lineOrbits->sizes[o] != group.order) continue;
        const auto id = static_cast<std::uint32_t>(taken.size());
        taken.push_back(o);
        std::uint64_t visited = 0;
        ForEachRowMeeting(v, &lineOrbits->first[std::size_t{o} * k], k, p, t,
                          [&](const std::uint32_t* row) {
                              const std::uint32_t orbit = rowOrbits->of[ColexRank(row, p)];
                              ++visited;
                              if (mark[orbit] == id) return;
                              mark[orbit] = id;
                              orbitRows.items.push_back(orbit);
                          });
        orbitRows.start.push_back(orbitRows.items.size());
        if (!meter.Add(visited + 1)) return std::nullopt;
    }
    std::optional<Coverage> coverage =
        Coverage::FromLineRows(std::move(orbitRows), rowOrbits->sizes.size(), meter);
    if (!coverage) return std::nullopt;
    for (std::size_t r = 0; r < coverage->Rows(); ++r)
        if (coverage->RowLines().Of(r).empty()) return design;  // only a smaller orbit covers it

    meter.Phase(from + 0.3 * span, to, AnnealWork(budget.steps) + coverage->PairsBound());
    const auto greedy = GreedyCover(*coverage, {}, kMostOrbitPairs, meter);
    if (!greedy) return std::nullopt;
    AnnealOptions anneal;
    anneal.steps = budget.steps;
    anneal.seed = budget.seed;
    anneal.lowerBound = CountingBound(coverage->Rows(), coverage->MostRowsOfALine());
    const auto chosen = Anneal(*coverage, *greedy, anneal, meter);
    if (!chosen) return std::nullopt;

    // Every line of each orbit chosen.
    std::vector<std::uint8_t> met(lineOrbits->of.size(), 0);
    Set first{};
    for (const std::uint32_t id : *chosen) {
        const std::uint32_t* members = &lineOrbits->first[std::size_t{taken[id]} * k];
        std::copy(members, members + k, first.begin());
        ForEachInOrbit(
            group, first, k,
            [&](const Set& set) { return std::exchange(met[ColexRank(set.data(), k)], 1) == 1; },
            [&](const Set& set) { design.insert(design.end(), set.begin(), set.begin() + k); });
    }
    return design;
}

std::optional<std::vector<std::uint32_t>> SmallestSymmetricDesign(std::uint32_t v, std::uint32_t k,
                                                                  std::uint32_t p, std::uint32_t t,
                                                                  SearchBudget budget, double from,
                                                                  double to, WorkMeter& meter) {
    const std::vector<NumberGroup> groups = GroupsFor(v);
    std::vector<std::uint32_t> smallest;
    if (groups.empty()) return smallest;
    const double share = (to - from) / static_cast<double>(groups.size());
    const SearchBudget each{budget.steps / groups.size(), budget.seed};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const double at = from + share * static_cast<double>(g);
        auto design = SymmetricDesign(v, k, p, t, groups[g], each, at, at + share, meter);
        if (!design) return std::nullopt;
        if (!design->empty() && (smallest.empty() || design->size() < smallest.size()))
            smallest = std::move(*design);
    }
    return smallest;
}

}  // namespace xuanhao
