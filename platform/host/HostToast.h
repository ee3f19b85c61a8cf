#pragma once
#include <string>

namespace host {

// A short note of unlocked achievements (or of the host's own) at the top of the running scene, above
// everything, in the strip between the life icons and the pause button that holds none
// of the play on any window shape; gone after kToastSeconds of game time. Unlocks that
// arrive while a note is up join that note, which then names them all: a stored best
// score that reaches many pieces of scenery at once makes one note, not a queue of them.
inline constexpr float kToastSeconds = 3.0f;
void showUnlockNote(int eventNumber);
// A note of the host's own at the same place (a replay saved, a link copied), in place of
// any note up there.
void showHostNote(const std::string& text);

}  // namespace host
