// The lock that keeps a second game off a data folder in use.
#include "core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const std::string path = directory + "/.lock";
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game closes its own.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        return;
    }
    // Only a lock held elsewhere stops the game; if flock fails for another reason, it runs on
    // unlocked.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd_);
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        fd_ = -1;
        throw std::runtime_error("another game is running on the data folder \"" + directory +
                                 "\"; one game at a time keeps its progress there (close the other, or "
                                 "give this one another --data-dir)");
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace engine
