// The lock that keeps a second game off a data folder in use.
#include "core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

// A game that runs without the lock could replace another's progress unseen, so a lock
// that cannot be had for any reason stops the run.
[[noreturn]] void refuse(const std::string& directory, const std::string& reason) {
    throw std::runtime_error("cannot lock the data folder \"" + directory + "\" (" + reason +
                             "); unlocked, another game on it could replace this one's progress (mend the "
                             "folder, or give this one another --data-dir)");
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const std::string path = directory + "/.lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        refuse(directory, "its \".lock\" cannot be opened: " + std::string(std::strerror(errno)));
    }
    int locked = 0;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int code = errno;
        ::close(fd_);
        fd_ = -1;
        if (code == EWOULDBLOCK) {
            throw std::runtime_error("another game is running on the data folder \"" + directory +
                                     "\"; one game at a time keeps its progress there (close the other, or "
                                     "give this one another --data-dir)");
        }
        refuse(directory, "its \".lock\" cannot be locked: " + std::string(std::strerror(code)));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace engine
