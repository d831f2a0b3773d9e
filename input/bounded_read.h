#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "convert/progress_check.h"
#include "convert/outcome.h"
#include "convert/result.h"

namespace xuanhao {

// How much a read may take, and an early look at what it has read so far.
struct ReadBounds {
    std::size_t mostBytes = 0;  // a source larger than this is refused, naming the limit
    // Once this many bytes are in (0: never), `look` is shown them up to their
    // last line break; a failure from it refuses the source at once, so that
    // a source that is plainly no such file is not read to its end.
    std::size_t lookAfter = 0;
    std::function<Result<void>(std::string_view linesSoFar)> look;
};

// Standard input's name in messages.
inline constexpr std::string_view kStandardInputName = "标准输入";

// Reads the file at `path` (`-`: the stream `in`) a chunk at a time, asking
// `progress` between chunks and every tenth of a second while input is
// awaited (a pipe, a terminal), so that a stop is answered at once. A failure names the file
// (standard input as 标准输入) and says why: it cannot be opened or read, it
// is larger than the limit, or the early look refused it.
Outcome<std::string> ReadBounded(const std::string& path, std::istream& in, const ReadBounds& bounds,
                              const ProgressCheck& progress = {});

// A size in bytes as a player reads it: "64 MB", "512 KB", "100 字节".
std::string SizeText(std::size_t bytes);

}  // namespace xuanhao
