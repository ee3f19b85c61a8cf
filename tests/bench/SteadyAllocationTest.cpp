#include <gtest/gtest.h>

#include <algorithm>

#include "SteadyAllocations.h"
#include "SteadyPlay.h"

namespace {

// Ten seconds of the headless main loop, drawn by the software renderer.
constexpr int kSteadyFrames = 600;
// The birds, the cat and the child change animation every few tenths of a second, and
// each change makes its new sprite, frames and action: those frames allocate. Work done
// in every frame would allocate in all of them.
constexpr std::size_t kMostAnimationChangeFrames = kSteadyFrames / 10;

std::size_t framesThatAllocate(const std::vector<std::uint64_t>& counts) {
    return static_cast<std::size_t>(std::count_if(counts.begin(), counts.end(), [](std::uint64_t n) { return n > 0; }));
}

// Every piece of scenery is on screen, every actor under way. The backtrace of the first
// allocation of our own code goes to stderr; what the libraries allocate on their own
// (SDL's software renderer) is reported, and is not ours to fix.
TEST(SteadyPlay, OurCodeAllocatesNothingPerFrame) {
    auto game = bench::startSteadyPlay(bench::steadyPlaySetup(std::nullopt, false));
    const bench::FrameAllocations counts = bench::allocationsPerFrame(game->runner(), kSteadyFrames, true);
    RecordProperty("library_allocations_in_last_frame", static_cast<int>(counts.all.back() - counts.ours.back()));
    EXPECT_LE(framesThatAllocate(counts.ours), kMostAnimationChangeFrames)
        << "frames of steady play in which the engine or the game allocated, of " << kSteadyFrames
        << "; the first allocation's backtrace is on stderr";
}

}  // namespace
