#pragma once

#include <functional>
#include <string>

#include "output/block_sink.h"

namespace xuanhao {

// The reason WriteFileAtomically gives when `write` stopped without a failure.
inline constexpr const char* kWriteCancelled = "已取消";

// Writes a file through a temporary file in the same folder, renamed over the
// target once complete and on disk, so that a failure or a cancel never leaves
// a half-written file and leaves an existing target as it was. `write` returns
// false to cancel. Returns the empty text on success, kWriteCancelled after a
// cancel, otherwise a reason that names the target (never the temporary file).
std::string WriteFileAtomically(const std::string& path,
                                const std::function<bool(BlockSink&)>& write);

}  // namespace xuanhao
