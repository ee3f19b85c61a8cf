// Whole-file writes: the replacement that survives a crash at any moment, for the saved
// progress, and the plain one, checked to the last byte, for the runner's outputs.
#include "core/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

constexpr int kNameTries = 16;
constexpr std::string_view kTemporaryEnd = ".tmp";

bool isDigits(std::string_view text) {
    // The check for empty text is needed because all_of() holds for no characters.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "<file>.<process>-<count>.tmp", as createTemporary() names them.
bool isTemporaryName(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) {
        return false;
    }
    name.remove_suffix(kTemporaryEnd.size());
    // Both searches run from the end, so dots and dashes in the file's own name do no harm.
    // "save.json.412-7.tmp" is by now "save.json.412-7": the last dot and dash enclose 412, and 7
    // follows. A dot at position 0 would leave no file name before it.
    const std::size_t dot = name.rfind('.');
    const std::size_t dash = name.rfind('-');
    return dot != std::string_view::npos && dot > 0 && dash != std::string_view::npos && dash > dot &&
           isDigits(name.substr(dot + 1, dash - dot - 1)) && isDigits(name.substr(dash + 1));
}

}  // namespace

bool writeAll(int fd, std::string_view data) {
    std::size_t written = 0;
    while (written < data.size()) {
        // One call may take only part of the data: if 4 of 10 bytes go out, the next asks for the
        // 6 from offset 4.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of nothing sets no errno, so one is supplied for callers that turn it into
            // their message.
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// "<path>.<process>-<count>.tmp", made new: O_EXCL refuses any name that exists, a link
// included, so nothing planted there is ever followed or overwritten.
int createTemporary(const std::string& path, std::string& temporary) {
    // The process id keeps processes apart, the atomic counter the threads and calls within one.
    static std::atomic<unsigned> counter{0};
    for (int i = 0; i < kNameTries; ++i) {
        temporary = path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try. Any other failure returns at once, with errno
        // left for the caller.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A rename is a change to the folder, so the folder must be synced too for the new name to outlast
// a power loss. A failure here is not reported; the file has been replaced by then.
void syncFolder(const std::string& directory) {
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace

bool isReplaceableFile(const std::string& path, std::string& error) {
    struct stat status {};
    // lstat() looks at a link itself, where stat() would report the file behind it.
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return true;
        }
        error = std::strerror(errno);
        return false;
    }
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: return true;
        case S_IFLNK: error = "a symbolic link"; break;
        case S_IFDIR: error = "a folder"; break;
        case S_IFCHR: error = "a character device"; break;
        case S_IFBLK: error = "a block device"; break;
        case S_IFIFO: error = "a FIFO"; break;
        case S_IFSOCK: error = "a socket"; break;
        default: error = "something else"; break;
    }
    error += ", not a regular file";
    return false;
}

bool writeDurably(const std::string& directory, const std::string& path, const std::string& data, std::string& error) {
    std::string temporary;
    // The temporary lies beside its target, because rename() works only within one file system.
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Synced before the rename; otherwise the new name could reach the disk ahead of the data, and
    // a crash would leave a short or empty file.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) {
        error = std::strerror(errno);
    }
    // Closed in any case, but an earlier error keeps its message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    // The reason is already in error, so unlink() may change errno.
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(directory);
    return true;
}

std::vector<std::string> removeStaleTemporaries(const std::string& directory, std::vector<std::string>& failures) {
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    std::error_code code;
    // The forms with an error code do not throw; a folder that cannot be opened gives an empty
    // list.
    for (fs::directory_iterator it(directory, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        std::error_code statusCode;
        // symlink_status() does not follow links, so a link with a fitting name stays.
        if (!isTemporaryName(name) || it->symlink_status(statusCode).type() != fs::file_type::regular) {
            continue;
        }
        std::error_code removal;
        // False without an error code means the file was already gone; it then goes in neither
        // list.
        if (fs::remove(it->path(), removal)) {
            removed.push_back(name);
        } else if (removal) {
            failures.push_back(name + ": " + removal.message());
        }
    }
    return removed;
}

bool writeWholeFile(const std::string& path, const std::string& data, std::string& error) {
    // The old contents are gone once this succeeds, so a later failure leaves a partial file,
    // unlike in writeDurably(). Links are followed and devices can be opened.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, data);
    if (!ok) {
        error = std::strerror(errno);
    }
    // Some file systems report a failed write only on close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    return ok;
}

}  // namespace engine
