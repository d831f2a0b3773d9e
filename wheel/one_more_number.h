#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace xuanhao {

// Whether a wheel over v numbers (lines of k, 中 p 保 t) can be built from
// two over one number fewer, as WithOneNumberMore does: only where some draw
// leaves the last number out and the guarantee is less than all of a line.
bool OneNumberMoreApplies(std::uint32_t v, std::uint32_t k, std::uint32_t p, std::uint32_t t);

// A wheel over 0..v-1 (lines of k, 中 p 保 t) built from two over 0..v-2:
// `without`, lines of k keeping 中 p 保 t, as they are; and `with`, lines of
// k - 1 keeping 中 p - 1 保 t - 1, each given the last number v - 1. A draw
// without the last number shares t with a line of the first; a draw with it
// shares t - 1 of its other p - 1 numbers with a line of the second, and the
// last number makes t. (The simplest of the constructions of Gordon,
// Kuperberg and Patashnik, "New constructions for covering designs", 1995:
// C(v, k, t) <= C(v - 1, k, t) + C(v - 1, k - 1, t - 1).) Lines ascending.
std::vector<std::uint32_t> WithOneNumberMore(std::uint32_t v, std::uint32_t k,
                                             std::span<const std::uint32_t> without,
                                             std::span<const std::uint32_t> with);

}  // namespace xuanhao
