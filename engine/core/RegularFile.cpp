// Bounded reads of whole files: what the saved files, the asset loader and the script
// reader take in, so that no file can hang the start or fill the memory.
#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileReadStatus failure(FileReadStatus status, std::string& error, std::string reason) {
    error = std::move(reason);
    return status;
}

}  // namespace

FileReadStatus readRegularFile(const std::string& path, std::size_t limit, std::string& contents, std::string& error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        const int code = errno;
        // ENOTDIR: a file stands where a folder of the path should be, so there is none.
        return failure(code == ENOENT || code == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable, error,
                       std::strerror(code));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return failure(FileReadStatus::Unreadable, error, std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return failure(FileReadStatus::Unreadable, error, "is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        return failure(FileReadStatus::Unreadable, error, "not a regular file (a FIFO, a device or a socket)");
    }
    const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        return failure(FileReadStatus::TooLarge, error, tooLarge);
    }
    std::string data;
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failure(FileReadStatus::Unreadable, error, std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        if (data.size() + static_cast<std::size_t>(n) > limit) {  // it grew while being read
            return failure(FileReadStatus::TooLarge, error, tooLarge);
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    contents = std::move(data);
    return FileReadStatus::Read;
}

}  // namespace engine
