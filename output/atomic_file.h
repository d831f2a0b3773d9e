#pragma once

#include <functional>
#include <string>

#include "convert/outcome.h"
#include "output/block_sink.h"

namespace xuanhao {

// Writes a file through a temporary file in the same folder, renamed over the
// target once complete and on disk, so that a failure or a cancel never leaves
// a half-written file and leaves an existing target as it was. `write` returns
// false to stop: a cancel, unless the file failed (a full disk, a size limit),
// which is a failure whose reason names the target (never the temporary file).
Outcome<void> WriteFileAtomically(const std::string& path,
                                    const std::function<bool(BlockSink&)>& write);

}  // namespace xuanhao
