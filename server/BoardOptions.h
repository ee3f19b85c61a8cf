#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace board {

// `sketch-hoops-board --listen HOST:PORT --db URL --game PATH [--site DIR] [options]`.
struct BoardOptions {
    std::string host;
    int port = 0;
    std::string database;        // "sqlite:PATH" or "postgresql://..."
    std::string game;            // the game binary that verifies
    std::string site;            // "" = the API only
    int verifiers = 0;           // 0 = one for each core
    int workers = 128;           // HTTP threads
    double postsPerMinute = 20;  // for each address and each player
    std::string temporaryRoot;   // where verification folders are made ($TMPDIR, /dev/shm or /tmp)
    bool trustProxy = false;     // take the address from the last X-Forwarded-For hop
    // A verification's address space; 0 leaves it unbounded, for a game built with a
    // sanitizer, which reserves terabytes of address space it never touches.
    std::size_t verifyMemoryMegabytes = 1024;
};

struct BoardOptionsResult {
    BoardOptions options;
    std::string error;  // "" when the command line is good
    bool help = false;
};

BoardOptionsResult parseBoardOptions(const std::vector<std::string>& arguments);
extern const char* const kBoardUsage;

}  // namespace board
