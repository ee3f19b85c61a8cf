#pragma once
#include <string>

namespace engine {

// One game at a time on a data folder: an exclusive lock on DIR/".lock", held for as long
// as this lives (the system lets go of it when the process ends, however it ends). Two
// games writing one folder would each replace the other's progress.
class DataFolderLock {
public:
    // Creates DIR when missing. Throws std::runtime_error, naming the folder, when another
    // process holds the lock, and with the reason when it cannot be taken at all (".lock"
    // is a folder or a link, no permission, a read-only folder, a failing lock).
    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace engine
