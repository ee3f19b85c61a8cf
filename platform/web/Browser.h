#pragma once
#include <string>

namespace web {

// What the page does for the game (glue.js holds the other half).
void gameEnded();                          // the page shows what follows and lets go of the progress once saved
bool touchScreen();                        // the main pointer is a finger, as on a phone or a tablet
void offerShare(const std::string& code);  // "share this game", with the session's share code
void withdrawShare();
void showWatching();                             // a shared game is playing, not the player
void showReplayEnd();                            // it has played out: watch again, or play
void showReplayProblem(const std::string& why);  // on the page and the console

}  // namespace web
