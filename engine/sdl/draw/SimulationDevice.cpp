/*
 * Answers texture requests with sizes and handles alone, keeping no pixels. For a picture, it
 * reads the first 24 bytes of the file, checks the signature and chunk type, and takes the width
 * and height from there. A text is rendered with a font from the cache, measured, and its surface
 * freed at once. Both paths number their handles from one shared counter and return 0 on failure,
 * with the reason in `error`.
 */
#include "sdl/draw/SimulationDevice.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// The signature, then the IHDR chunk's length and type, then width and height.
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature 8 bytes, length 4, type 4, width 4, height 4: so the type starts at byte 12, the width
// at 16 and the height at 20.
constexpr std::size_t kHeaderBytes = 24;
constexpr std::uint32_t kLargestSide = 1u << 16;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

}  // namespace

bool readPngSize(const std::string& path, int& width, int& height, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> header{};
    // A file shorter than 24 bytes fails here as well, since a short read sets the stream's fail
    // bit.
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) {
        error = "cannot read " + path;
        return false;
    }
    const std::uint32_t w = bigEndian(&header[16]);
    const std::uint32_t h = bigEndian(&header[20]);
    // The upper bound, 65536 itself still allowed, also keeps both casts to int below in range.
    if (std::memcmp(header.data(), kPngSignature.data(), kPngSignature.size()) != 0 ||
        std::memcmp(&header[12], "IHDR", 4) != 0 || w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
        error = "not a PNG picture: " + path;
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

unsigned SimulationDevice::loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) {
    // Incremented before use, so the first handle is 1 and 0 stays free to mean failure.
    return readPngSize(fullPath, width, height, error) ? ++lastHandle_ : 0;
}

// The text is drawn as the window would draw it, so that its size is the very one; only
// its pixels are dropped.
unsigned SimulationDevice::createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text,
                                             int hAlign, int& width, int& height, std::string& error) {
    TTF_Font* font = fonts_.get(fontPath, pixelSize, error);
    if (!font) {
        return 0;
    }
    if (utf8Text.empty()) {
        width = 0;
        height = TTF_FontHeight(font);
        return ++lastHandle_;
    }
    TTF_SetFontWrappedAlign(font, wrappedAlignment(hAlign));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8Text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        error = TTF_GetError();
        return 0;
    }
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    return ++lastHandle_;
}

}  // namespace engine
