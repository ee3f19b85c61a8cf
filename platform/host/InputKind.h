#pragma once

namespace host {

// How the player points on this device, so that a hint names what they will really do:
// a mouse and a keyboard on a desktop, a finger on a touch screen.
enum class InputKind { MouseAndKeys, Touch };

}  // namespace host
