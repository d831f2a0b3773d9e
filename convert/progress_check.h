#pragma once

#include <cstdint>
#include <functional>

namespace xuanhao {

// Reports how far long work has come (0..1 of the whole) and a count of what
// it has found so far; returns false to stop it.
using ProgressCheck = std::function<bool(double fractionDone, std::uint64_t found)>;

}  // namespace xuanhao
