#pragma once
#include <string>

namespace demo {

// The demo's picture is a solid block of this colour and size.
constexpr unsigned char kBlockRed = 200, kBlockGreen = 30, kBlockBlue = 40;
constexpr int kBlockWidth = 64, kBlockHeight = 32;
// Where the still block stands: its centre, in window pixels (origin lower left).
constexpr float kStillBlockX = 200.0f, kStillBlockY = 150.0f;

constexpr const char* kBlockFile = "demo/block.png";
constexpr const char* kClickSound = "demo/click.mp3";
constexpr const char* kFontFile = "fonts/ledboard.ttf";

// Writes the demo's asset folder (picture, a stand-in sound, the build's LED font when
// it has been generated). False, with `error` set, when a file cannot be written.
bool writeDemoAssets(const std::string& folder, std::string& error);

}  // namespace demo
