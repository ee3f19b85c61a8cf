#include <gtest/gtest.h>

#include <algorithm>

#include "SteadyAllocations.h"
#include "SteadyPlay.h"

namespace {

// Until every animation change has happened once: a bird's whole visit (one comes every
// 15 s and stays about half a minute), the cat's 15 s round of washing and staring, the
// child's 9 s standing replay. Nothing there depends on drawing, which only costs time.
constexpr float kEveryAnimationChangeSeconds = 45.0f;
// Drawn, with birds in every phase of their visit: the draw lists reach their size.
constexpr float kDrawnWarmUpSeconds = 15.0f;
// A bird's arrival, the cat's round and the child's replay, drawn by the software renderer.
constexpr int kSteadyFrames = 15 * 60;

std::size_t framesThatAllocate(const std::vector<std::uint64_t>& counts) {
    return static_cast<std::size_t>(std::count_if(counts.begin(), counts.end(), [](std::uint64_t n) { return n > 0; }));
}

// Every piece of scenery is on screen, every actor under way, and each actor's new
// animation makes its new sprite, frames and action. The backtrace of the first
// allocation of our own code goes to stderr; what the libraries allocate on their own
// (SDL's software renderer) is reported, and is not ours to fix.
TEST(SteadyPlay, OurCodeAllocatesNothingPerFrame) {
    auto game = bench::startSteadyPlay(bench::steadyPlaySetup(std::nullopt, false));
    game->runSeconds(kEveryAnimationChangeSeconds, false);
    game->runSeconds(kDrawnWarmUpSeconds);
    const bench::FrameAllocations counts = bench::allocationsPerFrame(game->runner(), kSteadyFrames, true);
    RecordProperty("library_allocations_in_last_frame", static_cast<int>(counts.all.back() - counts.ours.back()));
    EXPECT_EQ(framesThatAllocate(counts.ours), 0u)
        << "frames of steady play in which the engine or the game allocated, of " << kSteadyFrames
        << "; the first allocation's backtrace is on stderr";
}

}  // namespace
