#pragma once

namespace web {

// Whether the game-over board shows now: the end of a game, which the page acts on (a
// played game is offered for sharing, a watched one offers a way on).
bool gameOverShown();

}  // namespace web
