#pragma once

#include <cstdint>
#include <string>

namespace xuanhao {

// What the machine has: its physical memory in bytes (0 when it cannot be told).
std::uint64_t MachineMemoryBytes();

// About the most bytes a wheel over `rows` rows of `size` members drawn from
// `numbers` numbers holds at once at guarantee t, searched by the annealing:
// the rows, the index of their parts both ways round, who covers whom where
// that is listed, and the chains that race; with every row a line of its own
// (t = size), the rows, the lines and their check. Meant to be above what the
// search takes, never far below it.
double WheelSearchBytes(double rows, double numbers, std::uint32_t size, std::uint32_t t);

// A size in bytes as a player reads it: "4.3 GB", "512 MB".
std::string MemoryText(double bytes);

}  // namespace xuanhao
