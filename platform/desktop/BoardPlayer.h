#pragma once
#include <string>
#include <vector>

namespace desktop {

// This device's player as the world board knows them, in DATA/world-board.json, the file
// the page keeps too: the random secret that lets this player, and nobody else, rename
// their entries (the board stores only its hash), and the entries posted from here, which
// the board marks as the player's own. Whatever else the file holds is kept as it is; a
// damaged file is named on stderr and starts afresh.
class BoardPlayer {
public:
    static constexpr const char* kFileName = "world-board.json";

    explicit BoardPlayer(std::string dataDir);

    // The secret, made and saved on first use: 32 random bytes in hex. "" with the reason
    // when it cannot be made or kept (a secret not kept would be a different player each time).
    std::string secret(std::string& error);
    std::vector<std::string> ownEntries() const;
    bool rememberEntry(long long id, std::string& error);
    std::string path() const;

private:
    std::string dataDir_;
};

}  // namespace desktop
