#pragma once
#include <cstddef>
#include <cstdint>

// One input of each parser the game reads from files. The libFuzzer targets call these,
// and the replay test runs the seed corpora and every past finding through them.
namespace fuzz {

// A property-list sprite sheet, with a stand-in texture of a fixed size.
void parseSheet(const std::uint8_t* data, std::size_t size);
// The key-value store file.
void parseStore(const std::uint8_t* data, std::size_t size);
// The store file, written again and read back: aborts unless the entries come back the same.
void roundTripStore(const std::uint8_t* data, std::size_t size);
// The desktop host's leaderboard and achievements files, loaded, added to, saved, reread.
void parseLeaderboard(const std::uint8_t* data, std::size_t size);
void parseAchievements(const std::uint8_t* data, std::size_t size);
// A headless input script.
void parseScript(const std::uint8_t* data, std::size_t size);
// A recorded session's header, and its share code.
void parseReplay(const std::uint8_t* data, std::size_t size);
// What the board server reads from a request: a post's body, a name, a verification's line.
void parseBoardRequest(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
