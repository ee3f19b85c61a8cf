// Boxes of a picture's visible texels, and the software drawing's shortcuts that must leave
// the bytes of drawing every texel: only the visible box, one-colour washes in tiles.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Renderer.h"
#include "sdl/SdlLibraries.h"
#include "sdl/draw/AlphaBox.h"
#include "sdl/draw/SdlGraphicsDevice.h"
#include "sdl/draw/SoftwareTarget.h"
#include "sdl/draw/TexelSurvey.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr Uint32 kClear = 0x00ffffffu;  // ARGB8888: white, wholly transparent

struct Dot {
    int x, y;
    Uint32 argb;
};

// An ARGB8888 picture of one colour (transparent unless told) with a few texels set; the
// caller frees it.
SDL_Surface* pictureWith(int width, int height, const std::vector<Dot>& dots, Uint32 ground = kClear) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, ground);
    for (const Dot& dot : dots) {
        static_cast<Uint32*>(picture->pixels)[dot.y * picture->pitch / 4 + dot.x] = dot.argb;
    }
    return picture;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::string text(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

TEST(AlphaBoxes, HoldEveryVisibleTexelOfTheRegionAndLittleMore) {
    // Faint (alpha 1) texels count as visible: only alpha 0 changes no pixel.
    SDL_Surface* picture = pictureWith(200, 70, {{10, 20, 0xff102030u}, {13, 25, 0x01000000u}, {150, 3, 0x80ffffffu}});
    const engine::AlphaBoxes boxes = engine::surveyTexels(picture, false).visible;
    SDL_FreeSurface(picture);
    struct Case {
        const char* what;
        SDL_Rect region;
        SDL_Rect least;  // the box holds this much at least...
        SDL_Rect most;   // ...and no more than this
    };
    const Case cases[] = {
        {"whole picture", {0, 0, 200, 70}, {10, 3, 141, 23}, {10, 2, 142, 24}},
        {"the two dots at the left", {0, 10, 100, 60}, {10, 20, 4, 6}, {10, 20, 4, 6}},
        // The block of the dot at 10,20 reaches into the region: a box errs on the large side.
        {"cut through the left dots", {11, 0, 50, 70}, {13, 25, 1, 1}, {11, 20, 3, 6}},
        {"the dot past the first 64 blocks", {140, 0, 60, 10}, {150, 3, 1, 1}, {150, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        const SDL_Rect box = boxes.boxWithin(c.region);
        SDL_Rect least{};
        SDL_Rect most{};
        EXPECT_TRUE(SDL_IntersectRect(&box, &c.least, &least) && sameRect(least, c.least))
            << c.what << ": " << text(box);
        EXPECT_TRUE(SDL_IntersectRect(&box, &c.most, &most) && sameRect(most, box)) << c.what << ": " << text(box);
    }
    // A visible texel alone in the last block of an odd-width row.
    SDL_Surface* odd = pictureWith(5, 1, {{4, 0, 0xff000000u}});
    EXPECT_TRUE(sameRect(engine::surveyTexels(odd, true).visible.boxWithin({0, 0, 5, 1}), SDL_Rect{4, 0, 1, 1}));
    SDL_FreeSurface(odd);
    const SDL_Rect empty = boxes.boxWithin({20, 30, 100, 40});
    EXPECT_TRUE(empty.w == 0 && empty.h == 0) << text(empty);
    // What reaches outside the picture, or is of a picture never surveyed, is its own box.
    for (const SDL_Rect outside : {SDL_Rect{-1, 0, 50, 50}, SDL_Rect{150, 20, 51, 10}, SDL_Rect{0, 60, 10, 11}}) {
        EXPECT_TRUE(sameRect(boxes.boxWithin(outside), outside)) << text(outside);
    }
    EXPECT_TRUE(sameRect(engine::AlphaBoxes().boxWithin({3, 4, 5, 6}), SDL_Rect{3, 4, 5, 6}));
}

TEST(TexelSurvey, TellsOpaqueAndBlankPicturesAndSwapsRedAndBlueWhenAsked) {
    struct Case {
        const char* what;
        Uint32 fill;
        bool opaque, blank;
    };
    const Case cases[] = {
        {"opaque white", 0xffffffffu, true, true},
        {"opaque colour", 0xff336699u, true, false},
        {"translucent white", 0xfeffffffu, false, false},
    };
    for (const Case& c : cases) {
        SDL_Surface* picture = pictureWith(3, 2, {});
        SDL_FillRect(picture, nullptr, c.fill);
        const engine::TexelSurvey survey = engine::surveyTexels(picture, true);
        EXPECT_EQ(survey.opaque, c.opaque) << c.what;
        EXPECT_EQ(survey.blank, c.blank) << c.what;
        const Uint32 swapped = (c.fill & 0xff00ff00u) | ((c.fill >> 16) & 0xffu) | ((c.fill & 0xffu) << 16);
        EXPECT_EQ(static_cast<Uint32*>(picture->pixels)[5], swapped) << c.what;
        SDL_FreeSurface(picture);
    }
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    const engine::TexelSurvey unknown = engine::surveyTexels(rgb, false);
    SDL_FreeSurface(rgb);
    EXPECT_FALSE(unknown.opaque);
    EXPECT_TRUE(sameRect(unknown.visible.boxWithin({1, 1, 2, 2}), SDL_Rect{1, 1, 2, 2}));
}

// The picture file as a texture of the device; 0, with the reason in `error`, if it fails.
unsigned loadPicture(engine::SdlGraphicsDevice& device, const std::string& png, std::string& error) {
    int width = 0;
    int height = 0;
    return device.loadTexture(png, width, height, error);
}

std::vector<Uint8> framePixels(const engine::SoftwareTarget& target) {
    SDL_RenderFlush(target.renderer());
    const auto* begin = static_cast<const Uint8*>(target.surface()->pixels);
    return {begin, begin + static_cast<std::size_t>(target.surface()->pitch) * target.surface()->h};
}

void addPicture(engine::Renderer& list, unsigned texture, float left, float bottom, float width, float height,
                Uint8 alpha) {
    const engine::Vertex quad[4] = {
        {left, bottom, 0, 1, 255, 200, 100, alpha},
        {left + width, bottom, 1, 1, 255, 200, 100, alpha},
        {left + width, bottom + height, 1, 0, 255, 200, 100, alpha},
        {left, bottom + height, 0, 0, 255, 200, 100, alpha},
    };
    list.addQuad(texture, quad);
}

// Only the visible box is drawn, at the picture's own size and scaled, half off the frame
// or tinted: the frame's bytes are those of the whole picture drawn. Its boxes are the
// same whether the picture was decoded ahead on a worker or when it was asked for.
TEST(AlphaBoxDrawing, DrawsTheSameBytesAsTheWholePicture) {
    engine::SdlLibraries libraries{false};
    const std::string png = (test_support::programFolder() / "sparse.png").string();
    SDL_Surface* picture = pictureWith(
        64, 48, {{20, 10, 0xff0000ffu}, {40, 30, 0x80ff0000u}, {33, 17, 0x0aff00ffu}, {21, 11, 0xff00ff00u}});
    ASSERT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
    SDL_FreeSurface(picture);
    for (const bool prefetched : {false, true}) {
        engine::SoftwareTarget target({160, 120});
        engine::SdlGraphicsDevice device(target.renderer());
        if (prefetched) {
            device.prefetch({png});
        }
        std::string error;
        const unsigned texture = loadPicture(device, png, error);
        ASSERT_NE(texture, 0u) << error;
        engine::Renderer list;
        list.clear();
        addPicture(list, texture, 5, 7, 64, 48, 255);
        addPicture(list, texture, 120, -20, 64, 48, 255);
        addPicture(list, texture, 30, 50, 128, 64, 255);
        addPicture(list, texture, 2, 3, 40, 30, 128);
        device.render(list);
        const std::vector<Uint8> boxes = framePixels(target);
        device.setDrawEveryQuad(true);
        device.render(list);
        EXPECT_TRUE(framePixels(target) == boxes) << (prefetched ? "decoded ahead" : "decoded when asked for");
        device.destroyTexture(texture);
    }
}

}  // namespace

namespace {

// What SDL draws for a picture stretched over `destination` when it is first scaled into a
// copy of that size, texel for texel, and the copy then blended: the drawing a one-colour
// wash laid in tiles must match.
std::vector<Uint8> stretchedByCopy(engine::SoftwareTarget& target, SDL_Texture* texture, const SDL_Rect& destination,
                                   Uint8 alpha) {
    SDL_Renderer* renderer = target.renderer();
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, &format, nullptr, &width, &height);
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, destination.w, destination.h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(copy, 255, 200, 100);
    SDL_SetTextureAlphaMod(copy, alpha);
    SDL_RenderCopy(renderer, copy, nullptr, &destination);
    std::vector<Uint8> pixels = framePixels(target);
    SDL_DestroyTexture(copy);
    return pixels;
}

// A backdrop of one colour, stretched over more than the frame, half transparent or not,
// tinted, hanging off an edge: drawn from a small tile laid side by side, it leaves the
// bytes of the copy scaled to its whole size. A picture with one texel of another colour
// must not be taken for a wash: repeated tiles would repeat that texel.
TEST(ScaledCopyDrawing, AOneColourPictureDrawnInTilesLeavesTheBytesOfItsWholeCopy) {
    engine::SdlLibraries libraries{false};
    struct Case {
        const char* what;
        std::vector<Dot> dots;  // over a 40 x 30 fill of `fill`
        Uint32 fill;
        Uint8 alpha;
    };
    const Case cases[] = {
        {"opaque", {}, 0xff336699u, 255},
        {"half transparent, faded", {}, 0xb8304050u, 128},
        {"wholly transparent", {}, 0x00ffffffu, 255},
        {"one texel of another colour", {{7, 9, 0xff000000u}}, 0xb8304050u, 255},
    };
    const SDL_Rect destination{-30, 10, 1200, 600};  // frame pixels, y down; scaled 30 times and 20
    for (const Case& c : cases) {
        const std::string png = (test_support::programFolder() / "wash.png").string();
        SDL_Surface* picture = pictureWith(40, 30, c.dots, c.fill);
        ASSERT_EQ(IMG_SavePNG(picture, png.c_str()), 0);
        SDL_FreeSurface(picture);
        engine::SoftwareTarget target({1000, 640});
        engine::SdlGraphicsDevice device(target.renderer());
        std::string error;
        const unsigned texture = loadPicture(device, png, error);
        ASSERT_NE(texture, 0u) << error;
        engine::Renderer list;
        list.clear();
        addPicture(list, texture, float(destination.x), float(640 - destination.y - destination.h),
                   float(destination.w), float(destination.h), c.alpha);
        device.render(list);
        const std::vector<Uint8> tiled = framePixels(target);
        const std::vector<Uint8> whole = stretchedByCopy(target, device.sdlTexture(texture), destination, c.alpha);
        EXPECT_TRUE(tiled == whole) << c.what;
        device.destroyTexture(texture);
    }
}

}  // namespace
