#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "SteadyPlay.h"
#include "core/Director.h"
#include "sdl/draw/SdlGraphicsDevice.h"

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
// paper over the cleared frame, only the box of a picture's visible texels drawn) leave
// every byte of the frame as drawing every quad whole does.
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

// A whole game as a player goes through it, in frames of 60 a second from launch: the
// logo, the start menu flying in, the start (smoke), a scored shot (the ring), the pause
// menu opening and closing, three misses and the game-over menu, a retry and a score, and
// the scenery's actors (clouds, birds, the cat, the child) under way all the while.
// Points are in the design's 1920x1080 frame.
struct Touch {
    int frame;
    int heldFrames;
    engine::Vec2 at;
};
constexpr engine::Vec2 kStart{960, 280};
constexpr engine::Vec2 kShoot{1700, 220};
constexpr engine::Vec2 kPause{1840, 1000};
constexpr engine::Vec2 kResume{660, 630};
constexpr engine::Vec2 kRetry{960, 540};
constexpr int kScoringHold = 80;  // the gauge at about 72 %: a swish
constexpr int kMissingHold = 40;  // about 33 %: a miss
const Touch kPlay[] = {
    {310, 1, kStart},
    {370, kScoringHold, kShoot},
    {520, 1, kPause},
    {560, 1, kResume},
    {650, kMissingHold, kShoot},
    {800, kMissingHold, kShoot},
    {950, kMissingHold, kShoot},
    {1150, 1, kRetry},
    {1250, kScoringHold, kShoot},
};
constexpr int kPlayFrames = 45 * 60;
constexpr float kDesignWidth = 1920;

engine::Vec2 inWindow(engine::Vec2 design) {
    const engine::FrameTransform& transform = engine::Director::instance().getFrameTransform();
    return transform.toWindow(design * (transform.frame.width / kDesignWidth));
}

void touchesAt(bench::BenchGame& game, int frame) {
    for (const Touch& touch : kPlay) {
        if (frame == touch.frame) {
            game.runner().touchDown(inWindow(touch.at));
        } else if (frame == touch.frame + touch.heldFrames) {
            game.runner().touchUp(inWindow(touch.at));
        }
    }
}

std::string sizeName(const ::testing::TestParamInfo<engine::Size>& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
}

class DirtyFrames : public ::testing::TestWithParam<engine::Size> {};

// Frames drawn only where they changed hold every byte a full redraw of the same list
// does: at the design size, at a smaller and a larger window (every picture scaled down
// or up, from its copy made once, only its visible box drawn) and at a window wider than
// the widest frame (paper margins). Between two checks the changes pile up over six
// frames drawn in part.
TEST_P(DirtyFrames, HoldTheBytesOfAFullRedraw) {
    bench::GameSetup setup;
    setup.renderer = bench::RendererKind::Software;
    setup.windowSize = GetParam();
    setup.storeEntries = R"(<entry key="bestscore" type="int" value="999"/>)";
    bench::BenchGame game(setup);
    game.launch();
    SDL_Renderer* renderer = game.target()->renderer();
    SDL_Surface* surface = game.target()->surface();
    int differing = 0;
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        touchesAt(game, frame);
        game.frame();
        if (frame % kEveryFrames != 0) {
            continue;
        }
        const std::vector<Uint8> inPart = pixelsOf(renderer, surface);
        game.device()->setDrawEveryQuad(true);
        game.device()->render(engine::Director::instance().getRenderer());
        game.device()->setDrawEveryQuad(false);
        const bool same = pixelsOf(renderer, surface) == inPart;
        if (!same && differing == 0) {
            ADD_FAILURE() << "the first frame whose bytes differ: " << frame;
        }
        differing += !same;
    }
    EXPECT_EQ(differing, 0) << "frames whose bytes differ, of " << kPlayFrames / kEveryFrames;
    // Most frames really were drawn in part, not whole.
    EXPECT_GT(game.device()->framesDrawnInPart(), std::size_t(kPlayFrames / 2));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DirtyFrames,
                         ::testing::Values(engine::Size{1920, 1080}, engine::Size{1280, 720}, engine::Size{2560, 1080},
                                           engine::Size{2560, 1440}),
                         sizeName);

}  // namespace
