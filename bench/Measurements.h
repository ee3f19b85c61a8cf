#pragma once
#include "DrawTarget.h"
#include "Figures.h"

namespace bench {

// Each measurement runs the game once, in a process of its own (the game's singletons
// live as long as the process), and reports its figures.

// Update and draw time of each steady-play frame at `windowSize`, then the last frame's
// quads drawn raw, and a copy of one frame's bytes (the least any drawing can cost).
Figures measureFrameCost(RendererKind renderer, int frames, engine::Size windowSize);
// Frames per second of the headless main loop in steady play; with drawing also the
// peak resident memory against the bytes of every decoded texture.
Figures measureHeadlessSpeed(bool draw, int frames);
// From nothing to the first drawn frame, against decoding the same picture files alone.
Figures measureStartup();
// Heap allocations per frame of the headless main loop in steady play.
Figures measureAllocations(int frames, bool trap);

}  // namespace bench
