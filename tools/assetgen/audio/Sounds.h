#pragma once

#include <string>

// Synthesises the background music and every sound effect and writes them as
// MP3 files below outRoot ("res/music/background/..." and "res/music/sfx/...").
// Returns false with a one-line reason in `error` when a file cannot be written.
bool writeSounds(const std::string& outRoot, std::string& error);
