#pragma once
#include <optional>

#include "core/Engine.h"

// Which button a key or a gamepad presses now: the main key presses the one button the
// player would touch (start, the ball button, retry; resume in the pause menu, the safe
// choice in a question), the pause key the pause button (resume once paused). In frame
// pixels; none outside the game scene.
std::optional<engine::Vec2> keyButtonPlace(engine::EventDispatcher::KeyButton button);
