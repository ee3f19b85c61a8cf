#pragma once
#include <string>

namespace desktop {

// A short note at the top of the running scene, above everything, gone after
// kToastSeconds of game time. Notes shown while others are up stack below them.
inline constexpr float kToastSeconds = 2.5f;
void showToast(const std::string& text);

}  // namespace desktop
