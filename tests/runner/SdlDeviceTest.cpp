/*
 * Draws through the SDL graphics device into a software target and reads the pixels back from the
 * target's surface. A test makes the target first, then a device on its renderer, fills a Renderer
 * list with quads and commands, and hands the list to the device. Pictures are written as PNG
 * files to a temporary folder and loaded as textures. Other tests cover refused files, the reuse
 * of handles, the cutting of large quads into tiles, and loading a picture ahead of its use.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Renderer.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlView.h"
#include "sdl/draw/QuadTiling.h"
#include "sdl/draw/SdlGraphicsDevice.h"
#include "sdl/draw/SoftwareTarget.h"
#include "support/TemporaryFolder.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Lets a failed comparison print a colour as (r,g,b) and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Pixel of the frame, y counted up from the bottom row, as the engine counts.
Rgb pixelAt(const engine::SoftwareTarget& target, int x, int y) {
    // SDL may hold draw calls back in a batch, so without the flush the surface could lack the
    // latest ones.
    SDL_RenderFlush(target.renderer());
    SDL_Surface* surface = target.surface();
    // Surface rows run from the top: in a frame 80 high, y 5 is row 74. Rows are stepped by the
    // pitch and not by width times 4, as they may be padded.
    const int row = surface->h - 1 - y;
    const auto* pixel = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
    Uint32 value = 0;
    // memcpy reads the value without an aliasing or alignment problem. Like the x * 4 above, it
    // relies on a surface of four bytes a pixel.
    std::memcpy(&value, pixel, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

// Adds an upright, opaque quad given by its edges, with y counted upwards. The corners go lower
// left, lower right, upper right, upper left. The v coordinate runs down the picture, so the lower
// corners get 1 and the upper ones 0; swapped, pictures would stand on their heads. The colour
// tints a texture, so white leaves a picture as it is, and the tests pass texture 0 for a plain
// coloured quad.
void addQuad(engine::Renderer& list, unsigned texture, float left, float bottom, float right, float top, std::uint8_t r,
             std::uint8_t g, std::uint8_t b) {
    const engine::Vertex quad[4] = {
        {left, bottom, 0, 1, r, g, b, 255},
        {right, bottom, 1, 1, r, g, b, 255},
        {right, top, 1, 0, r, g, b, 255},
        {left, top, 0, 0, r, g, b, 255},
    };
    list.addQuad(texture, quad);
}

class SdlDeviceTest : public ::testing::Test {
protected:
    // A member, so it is made before the test body and outlives the targets and devices that are
    // local to it.
    engine::SdlLibraries libraries{false};
};

// A PNG of one colour in the test's temporary folder; returns its path.
std::string writeSolidPng(const char* name, int width, int height, Uint8 r, Uint8 g, Uint8 b) {
    const std::string png = (test_support::programFolder() / name).string();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, r, g, b, 255));
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // a string.
    EXPECT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
    SDL_FreeSurface(picture);
    return png;
}

TEST_F(SdlDeviceTest, QuadsAreDrawnWithTheOriginAtTheLowerLeft) {
    engine::SoftwareTarget target({100, 80});
    engine::SdlGraphicsDevice device(target.renderer());
    engine::Renderer list;
    list.clear();
    addQuad(list, 0, 0, 0, 20, 10, 255, 0, 0);
    device.render(list);
    EXPECT_EQ(pixelAt(target, 5, 5), (Rgb{255, 0, 0}));
    // Nothing is drawn here, so the white is the frame's own background. With the origin at the
    // upper left the red quad would cover this point: y 70 is row 9 from the top, and the quad is
    // 10 high.
    EXPECT_EQ(pixelAt(target, 5, 70), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixelAt(target, 50, 5), (Rgb{255, 255, 255}));
}

TEST_F(SdlDeviceTest, ScissorOfTheViewClipsWhatFollowsInWindowPixels) {
    engine::SoftwareTarget target({100, 80});
    engine::SdlGraphicsDevice device(target.renderer());
    engine::SdlView view("clip", {100, 80}, device);
    // The two commands take effect at their place in the list while it is rendered, so the scissor
    // holds just for the quad added between them. The list gets their addresses, so they stay in
    // scope until render has returned.
    engine::CustomCommand clipOn{[&] {
        view.setScissorEnabled(true);
        view.setScissorInPoints(0, 0, 50, 40);
    }};
    engine::CustomCommand clipOff{[&] { view.setScissorEnabled(false); }};
    engine::Renderer list;
    list.clear();
    list.addCustomCommand(&clipOn);
    addQuad(list, 0, 0, 0, 100, 80, 0, 0, 255);
    list.addCustomCommand(&clipOff);
    addQuad(list, 0, 90, 70, 100, 80, 0, 255, 0);
    device.render(list);
    EXPECT_EQ(pixelAt(target, 10, 10), (Rgb{0, 0, 255}));
    // The last pixel inside a scissor of 50 by 40 that starts at the lower left corner.
    EXPECT_EQ(pixelAt(target, 49, 39), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixelAt(target, 10, 50), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixelAt(target, 60, 10), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixelAt(target, 95, 75), (Rgb{0, 255, 0}));
    // The next frame starts unclipped.
    list.clear();
    addQuad(list, 0, 0, 0, 100, 80, 0, 0, 255);
    device.render(list);
    EXPECT_EQ(pixelAt(target, 95, 75), (Rgb{0, 0, 255}));
}

// A rotated full-window picture from a large texture crashed SDL's software filler.
TEST_F(SdlDeviceTest, LargeRotatedPictureIsDrawnWhole) {
    const std::string png = writeSolidPng("large-texture.png", 1000, 1000, 0, 160, 0);

    engine::SoftwareTarget target({1920, 1080});
    engine::SdlGraphicsDevice device(target.renderer());
    int width = 0, height = 0;
    std::string error;
    const unsigned texture = device.loadTexture(png, width, height, error);
    ASSERT_NE(texture, 0u) << error;
    EXPECT_EQ(width, 1000);
    // The corners are offsets from the window's centre, 960 by 540, turned by 0.1 radian. At 2400
    // by 1400 the quad still covers the whole window when tilted, so a pixel far out, such as 100,
    // 100, must be green as well as the centre.
    const float c = std::cos(0.1f), s = std::sin(0.1f);
    auto corner = [&](float x, float y, float u, float v) {
        return engine::Vertex{960 + c * x - s * y, 540 + s * x + c * y, u, v, 255, 255, 255, 255};
    };
    const engine::Vertex quad[4] = {corner(-1200, -700, 0, 1), corner(1200, -700, 1, 1), corner(1200, 700, 1, 0),
                                    corner(-1200, 700, 0, 0)};
    engine::Renderer list;
    list.clear();
    list.addQuad(texture, quad);
    device.render(list);
    EXPECT_EQ(pixelAt(target, 960, 540), (Rgb{0, 160, 0}));
    EXPECT_EQ(pixelAt(target, 100, 100), (Rgb{0, 160, 0}));
    std::filesystem::remove(png);
}

// A wide picture at half a pixel is cut into tiles; the tiles must meet without a gap row.
TEST_F(SdlDeviceTest, TilesOfAnUprightPictureMeetWithoutAGap) {
    const std::string png = writeSolidPng("wide-texture.png", 1956, 330, 0, 160, 0);
    engine::SoftwareTarget target({960, 540});
    engine::SdlGraphicsDevice device(target.renderer());
    int width = 0, height = 0;
    std::string error;
    const unsigned texture = device.loadTexture(png, width, height, error);
    ASSERT_NE(texture, 0u) << error;
    // Guards the test itself: if this quad were not cut there would be no seams to look at. 978 by
    // 165 is the drawn size, half the picture's 1956 by 330.
    ASSERT_GT(engine::tilesPerSide(978, 165, 1956), 1);
    engine::Renderer list;
    list.clear();
    // The height is 165, from 286.5 to 451.5, so both edges fall in the middle of a pixel row.
    addQuad(list, texture, 0, 286.5f, 978, 451.5f, 255, 255, 255);
    device.render(list);
    // Rows 286 and 451 are only half covered, so the loop stays inside them. One column is enough,
    // as a gap row between tiles would cross it.
    for (int y = 288; y <= 450; ++y) {
        ASSERT_EQ(pixelAt(target, 489, y), (Rgb{0, 160, 0})) << "row " << y;
    }
    std::filesystem::remove(png);
}

TEST_F(SdlDeviceTest, DamagedPictureAndMissingFontAreRefusedWithTheReason) {
    engine::SoftwareTarget target({10, 10});
    engine::SdlGraphicsDevice device(target.renderer());
    const std::string path = (test_support::programFolder() / "damaged.png").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The eight signature bytes are right and the rest is junk, so the file looks like a PNG at
    // its start and fails in the reading after that.
    std::fputs("\x89PNG\r\n\x1a\n broken", file);
    std::fclose(file);
    int width = 0, height = 0;
    std::string error;
    EXPECT_EQ(device.loadTexture(path, width, height, error), 0u);
    EXPECT_FALSE(error.empty());
    // Emptied so that the font check below cannot pass on the message left by the picture.
    error.clear();
    EXPECT_EQ(device.createTextTexture("/nonexistent/font.ttf", 20, "12", 0, width, height, error), 0u);
    EXPECT_FALSE(error.empty());
    // Neither refusal may leave a texture behind.
    EXPECT_EQ(device.liveTextureCount(), 0u);
    std::remove(path.c_str());
}

TEST_F(SdlDeviceTest, FreedHandlesAreReused) {
    engine::SoftwareTarget target({10, 10});
    engine::SdlGraphicsDevice device(target.renderer());
    const std::string png = (test_support::programFolder() / "small.png").string();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
    SDL_FreeSurface(picture);
    int width = 0, height = 0;
    std::string error;
    const unsigned first = device.loadTexture(png, width, height, error);
    const unsigned second = device.loadTexture(png, width, height, error);
    EXPECT_NE(first, second);
    // A destroyed handle's number is given to the next texture loaded, so a handle kept after this
    // call may come to name another picture. The count below is 2: the second texture and the one
    // that took over the first number.
    device.destroyTexture(first);
    EXPECT_EQ(device.loadTexture(png, width, height, error), first);
    EXPECT_EQ(device.liveTextureCount(), 2u);
    std::filesystem::remove(png);
}

TEST(QuadTiling, CutsOnlyWhatTheFillerCannotTake) {
    EXPECT_EQ(engine::tilesPerSide(256, 256, 256), 1);
    EXPECT_EQ(engine::tilesPerSide(1920, 1080, 200), 2);  // colour alone needs a cut at full HD
    // The same drawn size as above with a larger texture number goes from 2 to 4 tiles a side, so
    // both the quad and its texture count.
    EXPECT_EQ(engine::tilesPerSide(1920, 1080, 4096), 4);
    // Even a quad a million pixels wide and high stays at 64 a side, which is 4096 tiles.
    EXPECT_EQ(engine::tilesPerSide(1e6f, 1e6f, 1e4f), 64);
}

}  // namespace

namespace {

// A picture loaded ahead, its texture filled a band at a time over several calls, or
// prefetched and then asked for at once, draws the same bytes as one loaded at once without
// either; a picture never prefetched is ready at once. The large one's empty texture is
// made when it is prefetched.
enum class Loading { AheadBandByBand, PrefetchedAskedAtOnce, AtOnce };

TEST_F(SdlDeviceTest, APictureLoadedAheadDrawsAsOneLoadedAtOnce) {
    struct Case {
        int width, height;
        // A lower bound, because calls made while the decoder is still at work are counted too and
        // their number changes from run to run.
        int leastCalls;  // of loadAhead() before it is loaded
    };
    const Case cases[] = {
        {1200, 1000, 2},  // 4.8 MB: made, then two bands
        {2048, 2048, 5},  // 16.8 MB: made when prefetched, then five bands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string png = (test_support::programFolder() / "loaded-ahead.png").string();
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < c.height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < c.width; ++x) {
                // Each channel keeps the low byte of its sum, alpha included: x 300, y 10 gives
                // 44, 10, 54 and 82. Neighbouring rows and columns differ, so a band left empty or
                // moved by a few rows changes the drawn bytes.
                row[x] = SDL_MapRGBA(picture->format, Uint8(x), Uint8(y), Uint8(x + y), Uint8(x * 7 + y * 3));
            }
        }
        ASSERT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
        SDL_FreeSurface(picture);
        // Draws the picture once on a target and device of its own, so nothing loaded in one way
        // can serve another, and returns the bytes of the whole frame.
        const auto drawn = [&](Loading loading) {
            engine::SoftwareTarget target({float(c.width), float(c.height)});
            engine::SdlGraphicsDevice device(target.renderer());
            if (loading != Loading::AtOnce) {
                // A picture nobody prefetched counts as ready; a caller that polls until true
                // would otherwise never get on.
                EXPECT_TRUE(device.loadAhead((test_support::programFolder() / "never-prefetched.png").string()));
                device.prefetch({png});
            }
            if (loading == Loading::AheadBandByBand) {
                int calls = 0;
                // With a delay of 1 ms a call, the limit ends the wait after some seconds, so a
                // load that never finishes cannot hang the run.
                while (!device.loadAhead(png) && calls < 5000) {  // waits for the decoder too
                    ++calls;
                    SDL_Delay(1);
                }
                EXPECT_GE(calls, c.leastCalls);
            }
            int w = 0, h = 0;
            std::string error;
            // Asked for straight after prefetch, the picture may still be in the decoder or not
            // yet filled in; loadTexture must return it whole all the same.
            const unsigned texture = device.loadTexture(png, w, h, error);
            EXPECT_NE(texture, 0u) << error;
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
            engine::Renderer list;
            list.clear();
            addQuad(list, texture, 0, 0, float(c.width), float(c.height), 255, 255, 255);
            device.render(list);
            SDL_RenderFlush(target.renderer());
            const auto* pixels = static_cast<const Uint8*>(target.surface()->pixels);
            // Copied out because the target, and its surface with it, ends when the lambda
            // returns.
            return std::vector<Uint8>(pixels, pixels + target.surface()->pitch * target.surface()->h);
        };
        const std::vector<Uint8> atOnce = drawn(Loading::AtOnce);
        EXPECT_TRUE(drawn(Loading::AheadBandByBand) == atOnce);
        EXPECT_TRUE(drawn(Loading::PrefetchedAskedAtOnce) == atOnce);
    }
}

}  // namespace
