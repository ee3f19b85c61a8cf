#pragma once

#include <string>

// Copies the system fonts the game uses into outRoot/fonts: the LED scoreboard
// face as "ledboard.ttf" and the hand-written panel face as "NanumPen.ttf".
// Returns false with a one-line reason in `error` when a font is missing, lacks
// a needed glyph, or cannot be written.
bool installFonts(const std::string& outRoot, std::string& error);
