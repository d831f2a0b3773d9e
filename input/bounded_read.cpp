#include "input/bounded_read.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <cstdint>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <vector>

#include "convert/error_text.h"

namespace xuanhao {

namespace {

constexpr std::size_t kChunk = 1 << 20;

// Reads up to `size` bytes into `into`; 0 at the end; -1 with errno set on a
// failure (EINTR: a signal cut a wait short).
using ReadChunk = std::function<long(char* into, std::size_t size)>;

Outcome<std::string> ReadChunks(const std::string& name, const ReadChunk& read,
                             const ReadBounds& bounds, const ProgressCheck& progress, std::size_t sizeHint = 0) {
    std::string result;
    result.reserve(sizeHint);  // a file's size: its bytes held once, never copied to grow
    std::vector<char> chunk(kChunk);
    bool looked = false;
    const auto stopped = [&] { return progress && !progress(0, result.size()); };
    while (true) {
        if (stopped()) return Cancelled{};
        const long got = read(chunk.data(), chunk.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;  // the check above hears a stop that came with the signal
            return Failure{"无法读取 " + name + "：" + ErrorText(errno)};
        }
        if (result.size() + static_cast<std::size_t>(got) > bounds.mostBytes)
            return Failure{"读不了 " + name + "：超过 " + SizeText(bounds.mostBytes) + " 的上限"};
        result.append(chunk.data(), static_cast<std::size_t>(got));
        if (!looked && bounds.look && bounds.lookAfter > 0 &&
            result.size() >= bounds.lookAfter) {
            looked = true;
            const std::size_t lineEnd = result.find_last_of("\r\n");
            const std::string_view lines(result.data(),
                                         lineEnd == std::string::npos ? 0 : lineEnd + 1);
            if (Result<void> seen = bounds.look(lines); !seen) return Failure{seen.Message()};
        }
    }
    if (stopped()) return Cancelled{};
    return result;
}

constexpr int kWaitBetweenChecksMs = 100;

// Reads a descriptor; a wait for input (a pipe, a terminal) is cut into short
// waits, each ending as a signal would, so that a stop is heard meanwhile.
ReadChunk FromDescriptor(int descriptor) {
    return [descriptor](char* into, std::size_t size) -> long {
        pollfd ready{descriptor, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kWaitBetweenChecksMs);
        if (polled == 0) {
            errno = EINTR;
            return -1;
        }
        if (polled < 0) return -1;
        return static_cast<long>(::read(descriptor, into, size));
    };
}

}  // namespace

Outcome<std::string> ReadBounded(const std::string& path, std::istream& in, const ReadBounds& bounds,
                              const ProgressCheck& progress) {
    if (path == "-") {
        const std::string name(kStandardInputName);
        // The program's own standard input is read by its descriptor, so that
        // Ctrl-C cuts short a wait for input (the stream would wait on).
        if (in.rdbuf() == std::cin.rdbuf())
            return ReadChunks(name, FromDescriptor(0), bounds, progress);
        const ReadChunk fromStream = [&in](char* into, std::size_t size) -> long {
            if (!in.good()) return 0;
            in.read(into, static_cast<std::streamsize>(size));
            if (in.bad()) {
                errno = EIO;
                return -1;
            }
            return static_cast<long>(in.gcount());
        };
        return ReadChunks(name, fromStream, bounds, progress);
    }
    if (path.empty()) return Failure{"无法读取：文件名是空的"};
    int file = -1;
    // Opening a pipe waits for its writer; a signal cuts the wait short.
    while ((file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
        if (progress && !progress(0, 0)) return Cancelled{};
    }
    if (file < 0) return Failure{"无法读取 " + path + "：" + ErrorText(errno)};
    struct stat info {};
    const bool known = ::fstat(file, &info) == 0;
    if (known && S_ISDIR(info.st_mode)) {
        ::close(file);
        return Failure{"无法读取 " + path + "：" + ErrorText(EISDIR)};
    }
    // A file whose size is known and over the limit is refused unread.
    const bool regular = known && S_ISREG(info.st_mode);
    if (regular && static_cast<std::uint64_t>(info.st_size) > bounds.mostBytes) {
        ::close(file);
        return Failure{"读不了 " + path + "：超过 " + SizeText(bounds.mostBytes) + " 的上限"};
    }
    Outcome<std::string> read = ReadChunks(path, FromDescriptor(file), bounds, progress,
                                           regular ? static_cast<std::size_t>(info.st_size) + 1 : 0);
    ::close(file);
    return read;
}

std::string SizeText(std::size_t bytes) {
    if (bytes >= (1U << 20) && bytes % (1U << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1U << 10) && bytes % (1U << 10) == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " 字节";
}

}  // namespace xuanhao
