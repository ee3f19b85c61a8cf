#pragma once
#include <string>

namespace robustness {

// The window the spawned game runs in: small, so that frames are cheap.
inline constexpr const char* kSmallWindow = "480x270";

// A headless script for the small window that makes the game write its store again and
// again: it starts play, then throws `shots` scoring shots, and after each one opens the
// pause menu, switches music and sound effects over and closes the menu again.
std::string writingScript(int shots);

}  // namespace robustness
