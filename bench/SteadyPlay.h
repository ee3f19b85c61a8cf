#pragma once
#include <memory>
#include <optional>

#include "BenchGame.h"

namespace bench {

// The game as a long-time player sees it: a stored best score of 999, so that every
// piece of scenery is sketched in, play started, and every ambient actor under way
// (the cat and the child have walked in, a bird has come, clouds drift).
GameSetup steadyPlaySetup(std::optional<RendererKind> renderer, bool skipDrawing);
std::unique_ptr<BenchGame> startSteadyPlay(const GameSetup& setup);

}  // namespace bench
