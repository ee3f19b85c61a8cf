#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The replays of the latest few sessions, one file each in a folder of their own
// ("session-000001.replay", numbered in the order they were first kept). A session's first
// keep gives it the number after the highest there and removes the oldest files, so that
// with it no more than `kept` remain; a session that keeps nothing leaves the shelf as it
// was. Files of other names in the folder are left alone.
class ReplayShelf {
public:
    static constexpr std::size_t kSessionsKept = 5;

    explicit ReplayShelf(std::string folder, std::size_t kept = kSessionsKept);

    // Writes this session's replay unless the file already holds exactly this text. The
    // recorder's text only grows, so its length tells whether anything is new. False, with
    // the reason on stderr (once), when it cannot be written; never throws.
    bool keep(const std::string& replay);

    const std::string& path() const { return path_; }  // "" until the first keep

    // The file of the newest session kept in `folder`; "" when there is none.
    static std::string newest(const std::string& folder);

private:
    bool makeRoom(std::string& error);  // the session's place on the shelf, at its first keep

    std::string folder_;
    std::size_t kept_;
    std::string path_;
    std::size_t written_ = 0;
    bool hasWritten_ = false;
    bool failed_ = false;
};

}  // namespace engine
