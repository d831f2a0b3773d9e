#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wheel/cover.h"
#include "wheel_library/design_file.h"

namespace xuanhao {

// The designs of the file at `path`, read up to the size a library file may
// have; a failure says why (it cannot be read, is too large, or is not a
// file of designs whose checksum holds).
Result<std::vector<Design>> ReadDesignFile(const std::string& path);

// The files of designs: the player's own (in the data folder, as games are),
// then the one installed with the program (and, for a build run from its own
// tree, the source tree's).
std::vector<std::string> WheelLibraryFiles();

// The designs of the first of those files that can be read and whose
// checksum holds, read once; none when none can.
const std::vector<Design>& ShippedDesigns();

// The lookup a wheel over every combination asks (CoverOptions::library):
// the design among `designs` for v, k, p and t, if any; `designs` must
// outlive it.
KnownWheelLookup LookupIn(const std::vector<Design>& designs);
// LookupIn the shipped designs.
KnownWheelLookup ShippedWheelLookup();

}  // namespace xuanhao
