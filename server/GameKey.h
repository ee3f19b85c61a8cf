#pragma once
#include <string>
#include <string_view>

namespace board {

// Hex SHA-256 of the bytes.
std::string sha256Hex(std::string_view bytes);

// What makes two posts the same game: the session's start (its header: version, window,
// seed, language, stored progress) and every input up to the step its best game ended at.
// A code cut short after that game, or the whole session, gives the same key as any other
// post of the session with the same best game.
std::string gameKey(std::string_view replay, unsigned long bestGameEnd);

}  // namespace board
