#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The replays of the latest few sessions, one file each in a folder of their own
// ("session-000001.replay", numbered in the order the sessions began). Opening the shelf
// starts a new session's file: it takes the number after the highest there, and the
// oldest files are removed so that, with it, no more than `kept` remain. Files of other
// names in the folder are left alone.
class ReplayShelf {
public:
    static constexpr std::size_t kSessionsKept = 5;

    // Never throws: a folder that cannot be made or read is named on stderr, and keep()
    // then only reports that it could not write.
    explicit ReplayShelf(std::string folder, std::size_t kept = kSessionsKept);

    // Writes this session's replay unless the file already holds exactly this text. The
    // recorder's text only grows, so its length tells whether anything is new. False, with
    // the reason on stderr (once), when it cannot be written.
    bool keep(const std::string& replay);

    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    std::size_t written_ = 0;
    bool hasWritten_ = false;
    bool failed_ = false;
};

}  // namespace engine
