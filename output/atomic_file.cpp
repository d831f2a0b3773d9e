#include "output/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/error_text.h"

namespace xuanhao {

namespace {

// Writes blocks to an open file descriptor, remembering the first error.
class FileSink final : public BlockSink {
  public:
    explicit FileSink(int fd) : fd_(fd) {}
    bool Write(std::string_view block) override {
        while (!block.empty() && error_ == 0) {
            const ssize_t written = ::write(fd_, block.data(), block.size());
            if (written < 0) {
                if (errno != EINTR) error_ = errno;
                continue;
            }
            block.remove_prefix(static_cast<std::size_t>(written));
        }
        return error_ == 0;
    }
    int Error() const { return error_; }

  private:
    int fd_;
    int error_ = 0;
};

Failure SaveFailure(const std::string& path, int error) {
    return Failure{"无法保存 " + path + "：" + ErrorText(error)};
}

}  // namespace

Outcome<void> WriteFileAtomically(const std::string& path,
                                    const std::function<bool(BlockSink&)>& write) {
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return SaveFailure(path, EISDIR);
    const std::string temporary = path + ".part-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return SaveFailure(path, errno);

    FileSink sink(fd);
    const bool complete = write(sink);
    int error = sink.Error();
    if (complete && error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0 && complete) error = errno;
    if (!complete || error != 0) {
        std::remove(temporary.c_str());
        if (error != 0) return SaveFailure(path, error);
        return Cancelled{};
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        std::remove(temporary.c_str());
        return SaveFailure(path, error);
    }
    return {};
}

}  // namespace xuanhao
