#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces the file at `path` (inside `directory`) so that after a crash it holds either
// the old or the new contents. The data goes first into a temporary file of a name no
// other writer uses, created new (never through a link planted in the folder), then it is
// synced, renamed over `path`, and the folder is synced. False, with the reason in
// `error`, when it cannot be written; the old file is then untouched.
bool writeDurably(const std::string& directory, const std::string& path, const std::string& data, std::string& error);

// True when nothing is at `path` or a regular file is (not a link to one): what a writer
// that replaces its file may replace. Otherwise false, with what is there in `error` ("a
// FIFO", "a symbolic link", ...), so that a device, a pipe or a link is never swapped for a
// file.
bool isReplaceableFile(const std::string& path, std::string& error);

// Removes from `directory` what writeDurably() leaves there when its process is killed
// mid-write: regular files named as its temporaries are ("<file>.<process>-<count>.tmp"),
// nothing else. Safe only while no other process writes the folder (its lock held). The
// names removed; those that could not be, with the reason, in `failures`.
std::vector<std::string> removeStaleTemporaries(const std::string& directory, std::vector<std::string>& failures);

// Writes all of `data` to the open file `fd`, through interruptions; false, with errno
// set, at the first failure.
bool writeAll(int fd, std::string_view data);

// Writes `data` as the whole of the file at `path` (created or truncated), plainly: for
// outputs such as shots and dumps. False, with the reason in `error`, unless every byte
// reached the file (a full disk, a file-size limit, /dev/full).
bool writeWholeFile(const std::string& path, const std::string& data, std::string& error);

}  // namespace engine
