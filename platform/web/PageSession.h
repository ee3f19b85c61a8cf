#pragma once
#include <string>

#include "runtime/ReplayShelf.h"

namespace engine {
class WindowRunner;
}

namespace web {

// A game played on the page, kept and offered: its replay goes to the shelf in the data
// folder (which the page keeps in IndexedDB) every few seconds, when a game is over and
// when the page is left; while the game-over board shows, the page offers a link that
// plays the session back up to that board.
class PageSession {
public:
    static constexpr unsigned long kFramesBetweenKeeps = 300;  // 5 s at 60 frames a second

    PageSession(const engine::WindowRunner& runner, const std::string& folder);

    void afterFrame(unsigned long frame);
    void keep();  // now, as the page is left or hidden

private:
    void gameOver();

    const engine::WindowRunner& runner_;
    engine::ReplayShelf shelf_;
    unsigned long lastKeep_ = 0;
    bool overShown_ = false;
};

}  // namespace web
