#pragma once
#include <map>
#include <optional>
#include <string>

// Reading what the generator wrote: plist frame rectangles and PNG sizes.
namespace assettest {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct SheetFile {
    std::string textureFileName;
    int textureWidth = 0, textureHeight = 0;
    std::map<std::string, Rect> frames;
};

std::string assetPath(const std::string& relative);
// Empty when the plist is missing or not a sheet.
std::optional<SheetFile> readSheet(const std::string& relativePlist);
// Width and height from the PNG header; empty when the file is missing or not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path);

}  // namespace assettest
