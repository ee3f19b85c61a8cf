#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Reading a file whole, bounded: only a regular file is read (a FIFO would block, a device
// never end), and only up to a size limit.
enum class FileReadStatus {
    Read,
    Missing,     // no file of that name (nor a folder to hold it)
    TooLarge,    // a regular file over the limit: its contents are not what was asked for
    Unreadable,  // a folder, a FIFO, a device, no permission, an I/O error: nothing about its contents
};
FileReadStatus readRegularFile(const std::string& path, std::size_t limit, std::string& contents, std::string& error);

}  // namespace engine
