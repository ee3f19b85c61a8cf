#pragma once
#include <string>

namespace desktop {

// A short note at the top of the running scene, above everything, gone after
// kToastSeconds of game time. Notes that arrive while one is up wait their turn, one
// after another in the same place: a stored best score that unlocks many achievements at
// once must not cover the court with notes.
inline constexpr float kToastSeconds = 2.5f;
void showToast(const std::string& text);

}  // namespace desktop
