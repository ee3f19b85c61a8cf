#pragma once
#include <string>

namespace web {

// What the page does for the game (glue.js holds the other half).
void showClosingScreen();                  // a page cannot close itself: it shows a "play again" link
void saveStorage();                        // IndexedDB gets what the data folder holds now
bool touchScreen();                        // the main pointer is a finger, as on a phone or a tablet
void offerShare(const std::string& code);  // "share this game", with the session's share code
void withdrawShare();
void showWatching();                             // a shared game is playing, not the player
void showReplayProblem(const std::string& why);  // on the page and the console

}  // namespace web
