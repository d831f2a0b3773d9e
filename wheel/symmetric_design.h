#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wheel/line_search.h"
#include "wheel/work_meter.h"

namespace xuanhao {

// A group of permutations of 0..v-1, by the permutations that make it
// (each maps x to generators[g][x]) and how many it holds.
struct NumberGroup {
    std::vector<std::vector<std::uint32_t>> generators;
    std::uint32_t order = 1;
};

// The groups worth trying for v numbers, with none, one or two numbers left
// fixed and n the rest: n turned in one, two or three cycles of at least
// four; and x → a·x + b modulo n with a the least multiplier of each order
// from 2 to 6 there is (the affine designs; order 2 is x → -x + b).
std::vector<NumberGroup> GroupsFor(std::uint32_t v);

// A lotto design L(v, k, p, t) (any p of 0..v-1 share at least t with a
// line, as in LottoSearch) that the group maps to itself: made of whole
// orbits of lines, chosen so that every orbit of draws has a draw a line
// covers, which then covers the whole orbit. A far smaller search than over
// every line, and many of the smallest designs known are of this kind. Only
// orbits of as many lines as the group's order are taken, so the design
// holds a multiple of it.
// The lines (k numbers a line, each ascending); empty where the orbits
// cannot cover every draw; nothing when stopped. The work takes the
// progress share from `from` to `to`.
std::optional<std::vector<std::uint32_t>> SymmetricDesign(std::uint32_t v, std::uint32_t k,
                                                          std::uint32_t p, std::uint32_t t,
                                                          const NumberGroup& group,
                                                          SearchBudget budget, double from,
                                                          double to, WorkMeter& meter);

// The smallest of the symmetric designs over every group of GroupsFor(v),
// each searched on an equal part of the budget; empty where none covers.
std::optional<std::vector<std::uint32_t>> SmallestSymmetricDesign(std::uint32_t v, std::uint32_t k,
                                                                  std::uint32_t p, std::uint32_t t,
                                                                  SearchBudget budget, double from,
                                                                  double to, WorkMeter& meter);

}  // namespace xuanhao
