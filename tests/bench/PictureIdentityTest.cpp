#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "SteadyPlay.h"
#include "core/Director.h"
#include "sdl/SdlGraphicsDevice.h"

namespace {

// Every animation of steady play comes round in this time: a bird's arrival and the
// walk on, the cat's round, the child's replay, the clouds drifting all the while.
constexpr int kFrames = 30 * 60;
constexpr int kEveryFrames = 7;  // not a divisor of any animation's frame count

std::vector<Uint8> pixelsOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RenderFlush(renderer);
    const auto* begin = static_cast<const Uint8*>(surface->pixels);
    return {begin, begin + static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h)};
}

// The shortcuts of the software renderer (quads hidden under a later opaque picture, the
// paper over the cleared frame) leave every byte of the frame as drawing every quad does.
// One game a process: the design size, where every sprite is drawn at its own size.
TEST(PictureIdentity, ShortcutsDrawTheSameBytesAsEveryQuad) {
    auto game = bench::startSteadyPlay(bench::steadyPlaySetup(bench::RendererKind::Software, false));
    SDL_Renderer* renderer = game->target()->renderer();
    SDL_Surface* surface = game->target()->surface();
    ASSERT_NE(surface, nullptr);
    int differing = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        game->frame();
        if (frame % kEveryFrames != 0) {
            continue;
        }
        const std::vector<Uint8> shortcut = pixelsOf(renderer, surface);
        game->device()->setDrawEveryQuad(true);
        game->device()->render(engine::Director::instance().getRenderer());
        game->device()->setDrawEveryQuad(false);
        differing += pixelsOf(renderer, surface) != shortcut;
    }
    EXPECT_EQ(differing, 0) << "frames whose bytes differ, of " << kFrames / kEveryFrames;
}

}  // namespace
