#include "wheel_library/design_library.h"

#include <sstream>

#include "input/bounded_read.h"
#include "input/data_folder.h"

#ifndef XUANHAO_WHEELS_FILE
#define XUANHAO_WHEELS_FILE ""
#endif
#ifndef XUANHAO_SOURCE_WHEELS_FILE
#define XUANHAO_SOURCE_WHEELS_FILE ""
#endif

namespace xuanhao {

namespace {

constexpr std::size_t kMostLibraryBytes = std::size_t{64} << 20;

std::vector<Design> ReadFirstUsable() {
    for (const std::string& path : WheelLibraryFiles())
        if (Result<std::vector<Design>> designs = ReadDesignFile(path)) return std::move(*designs);
    return {};
}

}  // namespace

Result<std::vector<Design>> ReadDesignFile(const std::string& path) {
    std::istringstream noInput;
    ReadBounds bounds;
    bounds.mostBytes = kMostLibraryBytes;
    const Outcome<std::string> bytes = ReadBounded(path, noInput, bounds, {});
    if (!bytes) return Failure{bytes.Message()};
    Result<std::vector<Design>> designs = ReadDesigns(*bytes);
    if (!designs) return Failure{path + "：" + designs.Message()};
    return designs;
}

std::vector<std::string> WheelLibraryFiles() {
    std::vector<std::string> files;
    if (const std::string own = PlayerDataFolder(); !own.empty()) files.push_back(own + "/wheels/designs.txt");
    for (const char* built : {XUANHAO_WHEELS_FILE, XUANHAO_SOURCE_WHEELS_FILE})
        if (*built != '\0') files.emplace_back(built);
    return files;
}

const std::vector<Design>& ShippedDesigns() {
    static const std::vector<Design> designs = ReadFirstUsable();
    return designs;
}

KnownWheelLookup LookupIn(const std::vector<Design>& designs) {
    return [&designs](std::uint32_t v, std::uint32_t k, std::uint32_t p,
                      std::uint32_t t) -> std::optional<KnownWheel> {
        for (const Design& d : designs)
            if (d.v == v && d.k == k && d.p == p && d.t == t) return KnownWheel{d.lines, d.effort};
        return std::nullopt;
    };
}

KnownWheelLookup ShippedWheelLookup() { return LookupIn(ShippedDesigns()); }

}  // namespace xuanhao
