/*
 * Reads sprite sheet plists and PNG headers so that tests can check them without the game.
 * readSheet loads the plist, finds each value through valueOf and parses the brace-style strings
 * into a SheetFile; one malformed frame makes the whole result empty. canvasTexel then uses such a
 * frame to turn a canvas point into an address in texture pixels the caller has loaded. Paths for
 * readSheet are relative to the asset directory, while pngSize takes a path already passed through
 * assetPath.
 */
#include "AssetFiles.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>

namespace assettest {
namespace {

std::optional<Rect> parseRect(const std::string& text) {
    Rect r;
    // A missing key arrives here as an empty string, for which sscanf returns EOF, so it is
    // refused like a malformed one.
    if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.width, &r.height) != 4) return std::nullopt;
    return r;
}

std::optional<Size> parseSize(const std::string& text) {
    Size s;
    if (std::sscanf(text.c_str(), "{%d,%d}", &s.width, &s.height) != 2) return std::nullopt;
    return s;
}

// The value element that follows <key>name</key> in a plist dictionary.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // Keys and values alternate as siblings. Stepping by "key" skips the values, and pugixml drops
    // whitespace-only text by default, so the next sibling of a key is its value element.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::string(key.child_value()) == name) return key.next_sibling();
    return {};
}

}  // namespace

std::string assetPath(const std::string& relative) { return std::string(SKETCH_ASSETS_DIR) + "/" + relative; }

std::optional<SheetFile> readSheet(const std::string& relativePlist) {
    pugi::xml_document doc;
    if (!doc.load_file(assetPath(relativePlist).c_str())) return std::nullopt;
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    pugi::xml_node metadata = valueOf(root, "metadata");
    if (!frames || !metadata) return std::nullopt;
    SheetFile sheet;
    sheet.textureFileName = valueOf(metadata, "textureFileName").child_value();
    if (std::sscanf(valueOf(metadata, "size").child_value(), "{%d,%d}", &sheet.textureWidth, &sheet.textureHeight) != 2)
        return std::nullopt;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node dict = key.next_sibling();
        auto rect = parseRect(valueOf(dict, "frame").child_value());
        auto kept = parseRect(valueOf(dict, "sourceColorRect").child_value());
        auto canvas = parseSize(valueOf(dict, "sourceSize").child_value());
        SheetFrame frame;
        if (!rect || !kept || !canvas ||
            std::sscanf(valueOf(dict, "offset").child_value(), "{%lf,%lf}", &frame.offsetX, &frame.offsetY) != 2)
            return std::nullopt;
        frame.rect = *rect;
        frame.kept = *kept;
        frame.canvas = *canvas;
        sheet.frames[key.child_value()] = frame;
    }
    return sheet;
}

const unsigned char* canvasTexel(const SheetFrame& frame, const unsigned char* texture, int stride, int x, int y) {
    const int keptX = x - frame.kept.x;
    const int keptY = y - frame.kept.y;
    if (keptX < 0 || keptY < 0 || keptX >= frame.kept.width || keptY >= frame.kept.height) return nullptr;
    // With rect at (10, 20) and kept at (3, 2), canvas point (4, 3) is kept texel (1, 1) and
    // texture texel (11, 21). Rows are stride bytes apart, texels 4.
    return texture + (frame.rect.y + keptY) * stride + (frame.rect.x + keptX) * 4;
}

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != signature[i]) return std::nullopt;
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // The 8 signature bytes are followed by the header chunk's 4-byte length and 4-byte type, so
    // width starts at 16 and height at 20, both big-endian: 0, 0, 7, 128 reads as 1920.
    return std::pair{be32(16), be32(20)};
}

}  // namespace assettest
