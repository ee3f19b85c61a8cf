/*
 * Stands in for a graphics device without decoding or drawing: it reports sizes, hands out handles
 * counting up from 1, and records what it was asked to do. A failed load or text returns 0 with a
 * reason and leaves the sizes untouched. pngHeader writes just the bytes that loadTexture reads,
 * so a test can make a picture file without any pixels.
 */
#include "FakeGraphicsDevice.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine_test {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

// The caller makes sure that four bytes follow the offset. The cast keeps bytes from 0x80 up from
// turning negative: 00 00 07 80 gives 1920.
int bigEndian32(const std::string& bytes, std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void appendBigEndian32(std::string& bytes, int value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xff);
    }
}

}  // namespace

std::string pngHeader(int width, int height) {
    std::string bytes(kSignature, 8);
    // The chunk's data length: four bytes of width, four of height and the five below.
    appendBigEndian32(bytes, 13);
    bytes += "IHDR";
    appendBigEndian32(bytes, width);
    appendBigEndian32(bytes, height);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    return bytes;
}

unsigned FakeGraphicsDevice::loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "no such file";
        return 0;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The height occupies bytes 20 to 23, so 24 is the least that can be read. The size is tested
    // first because the later comparisons and reads rely on it.
    if (bytes.size() < 24 || bytes.compare(0, 8, std::string(kSignature, 8)) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        error = "not a PNG file";
        return 0;
    }
    width = bigEndian32(bytes, 16);
    height = bigEndian32(bytes, 20);
    loadedPaths.push_back(fullPath);
    return nextHandle_++;
}

unsigned FakeGraphicsDevice::createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text,
                                               int, int& width, int& height, std::string& error) {
    if (!std::filesystem::exists(fontPath)) {
        error = "font not found";
        return 0;
    }
    // Counts bytes, not characters: a character of three UTF-8 bytes is 30 pixels wide.
    width = kGlyphWidth * static_cast<int>(utf8Text.size());
    height = pixelSize;
    return nextHandle_++;
}

void FakeGraphicsDevice::render(const engine::Renderer& list) {
    ++renderCount;
    lastCommandCount = list.commands().size();
}

}  // namespace engine_test
