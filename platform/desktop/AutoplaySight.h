#pragma once
#include <string_view>

#include "core/Math.h"

namespace desktop {

// A button as a player sees it: where it is and whether it has come to rest.
struct SeenButton {
    bool shown = false;
    bool resting = false;  // no animation moves or grows it
    engine::Vec2 centre;   // where it shows in the window
    float scale = 0.0f;    // relative to its design size on this window
};

// What the scripted player reads off the screen after a frame, found by the names and
// pictures a person would recognise: the start and retry buttons, the ball button and
// its gauge, the shooter's catch and the score board.
struct Sight {
    SeenButton startButton;
    SeenButton retryButton;
    SeenButton ballButton;
    float gaugePercent = 0.0f;     // the level the fill shows
    bool shooterCatching = false;  // the catch animation is on screen
    bool menuOpen = false;         // a pause or exit menu covers the game
    std::string_view scoreBoard;   // "BEST/CURRENT", valid until the next frame
};

// Looks at the running scene of the director; everything is unseen when there is none.
Sight lookAtScreen();

}  // namespace desktop
