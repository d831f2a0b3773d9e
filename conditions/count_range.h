#pragma once

#include <cstdint>
#include <optional>

namespace xuanhao {

// An inclusive range whose bounds may each be open.
struct CountRange {
    std::optional<std::int64_t> least, most;

    bool Open() const { return !least && !most; }
    bool Contains(std::int64_t n) const { return (!least || n >= *least) && (!most || n <= *most); }
};

}  // namespace xuanhao
