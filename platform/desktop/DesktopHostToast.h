#pragma once
#include <vector>

#include "core/Engine.h"

namespace desktop {

// A short note of unlocked achievements at the top of the running scene, above
// everything, gone after kToastSeconds of game time. Unlocks that arrive while a note is
// up join that note, which then names them all: a stored best score that reaches many
// pieces of scenery at once makes one note, not a queue of them.
inline constexpr float kToastSeconds = 3.0f;
void showUnlockNote(int eventNumber);

// Where the note stands on a window: in the strip along the top between the life icons
// and the pause button, which only the score board, the lives and the pause button
// share with it, on every window shape (the court and the ball button's gauge lie lower).
struct NotePlace {
    engine::Vec2 topCentre;  // window pixels
    float scale;             // design pixels to window pixels
    float maxWidth;          // design pixels
};
NotePlace unlockNotePlace(engine::Size window);

}  // namespace desktop
