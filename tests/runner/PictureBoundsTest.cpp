// A picture is refused before decoding when its header promises more than is ever drawn:
// a small file must not take gigabytes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "sdl/SdlLibraries.h"
#include "sdl/draw/PicturePrefetch.h"
#include "support/TemporaryFolder.h"

namespace {

// Most significant byte first, the order PNG uses for chunk lengths, CRCs and image sizes and zlib
// for its checksum: 4097 becomes 00 00 10 01.
void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// The length counts the data alone, while the CRC covers the type and the data. Exactly four
// characters of type are read, so it must hold at least four.
void appendChunk(std::string& png, const char* type, const std::string& data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    appendBigEndian(png, SDL_crc32(0, typed.data(), typed.size()));
}

// A whole, valid black-and-white PNG, its pixels in stored (uncompressed) deflate blocks.
std::string blackAndWhitePng(std::uint32_t width, std::uint32_t height) {
    // A row is a zero filter byte, then one bit per pixel rounded up to whole bytes: 4097 pixels
    // take 513 bytes, 514 with the filter byte.
    const std::string row = std::string(1, '\0') + std::string((width + 7) / 8, '\0');
    std::string raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw += row;
    }
    std::string deflated = "\x78\x01";
    // A stored block keeps its length in 16 bits, so longer data has to be split.
    constexpr std::size_t kBlock = 65535;
    for (std::size_t at = 0; at < raw.size(); at += kBlock) {
        const std::size_t size = std::min(kBlock, raw.size() - at);
        // The last-block bit is set on the block that reaches the end of raw: 4096 x 4096 pixels
        // give 2101248 bytes, 32 full blocks and a last one of 4128.
        deflated += static_cast<char>(at + size == raw.size() ? 1 : 0);
        for (std::uint16_t v : {static_cast<std::uint16_t>(size), static_cast<std::uint16_t>(~size)}) {
            deflated += static_cast<char>(v & 0xFF);
            deflated += static_cast<char>(v >> 8);
        }
        deflated.append(raw, at, size);
    }
    // Adler-32 of the uncompressed bytes; reducing at each step keeps both sums below 65521, so b
    // fits the upper half.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    appendBigEndian(deflated, (b << 16) | a);
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // The explicit length keeps the zero bytes; a plain literal would end at the first of them.
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflated);
    appendChunk(png, "IEND", "");
    return png;
}

class PictureBoundsTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& png) const {
        const std::string path = (test_support::programFolder() / name).string();
        // The temporary stream is closed when this statement ends, before the path is handed to
        // the decoder.
        std::ofstream(path, std::ios::binary) << png;
        return path;
    }
    engine::SdlLibraries libraries{false};
};

struct OversizeCase {
    std::uint32_t width, height;
    const char* named;
};

TEST_F(PictureBoundsTest, APictureOverTheLargestSideIsRefusedUndecoded) {
    // 4097 x 16 is just 65552 pixels, so the cases test each side by itself and not merely the
    // area.
    const OversizeCase cases[] = {
        {9000, 8000, "9000 x 8000"}, {8192, 8192, "8192 x 8192"}, {4097, 16, "4097 x 16"}, {16, 4097, "16 x 4097"}};
    for (const OversizeCase& c : cases) {
        const std::string path = write("too-large.png", blackAndWhitePng(c.width, c.height));
        SDL_Surface* surface = engine::decodePicture(path, 0);
        EXPECT_EQ(surface, nullptr) << "decoded " << (surface ? surface->w : 0) << " pixels wide";
        SDL_FreeSurface(surface);
        EXPECT_NE(std::string(IMG_GetError()).find(c.named), std::string::npos) << IMG_GetError();
    }
}

// Twice the tallest of the game's own pictures, whole.
TEST_F(PictureBoundsTest, APictureAtTheLargestSideIsDecoded) {
    const std::string path = write("widest.png", blackAndWhitePng(4096, 4096));
    SDL_Surface* surface = engine::decodePicture(path, 0);
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->w, 4096);
    SDL_FreeSurface(surface);
}

}  // namespace
