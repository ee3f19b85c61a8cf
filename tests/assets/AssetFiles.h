#pragma once
#include <map>
#include <optional>
#include <string>

// Reading what the generator wrote: plist frame rectangles and PNG sizes.
namespace assettest {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// A frame as the sheet gives it: the part kept in the texture, where that part lies in the
// drawn canvas (top left, y down), the canvas the game sizes the sprite by, and the offset
// of the kept part's centre from the canvas's centre (y up).
struct SheetFrame {
    Rect rect;
    Rect kept;
    Size canvas;
    double offsetX = 0, offsetY = 0;
};

struct SheetFile {
    std::string textureFileName;
    int textureWidth = 0, textureHeight = 0;
    std::map<std::string, SheetFrame> frames;
};

// The texel (B, G, R, A in cairo's native ARGB32) at a point of the frame's canvas, or null
// where trimming left the canvas transparent.
const unsigned char* canvasTexel(const SheetFrame& frame, const unsigned char* texture, int stride, int x, int y);

std::string assetPath(const std::string& relative);
// Empty when the plist is missing or not a sheet.
std::optional<SheetFile> readSheet(const std::string& relativePlist);
// Width and height from the PNG header; empty when the file is missing or not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path);

}  // namespace assettest
