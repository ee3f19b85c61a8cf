#pragma once
#include "Figures.h"
#include "core/Math.h"

namespace bench {

// A whole game as a long-time player goes through it (best score 999, every piece of
// scenery), on SDL's software renderer, frame by frame from launch: the logo, the start
// menu, the start with its smoke and the scenery sketched in, scores, misses, two game
// overs with their retries, the pause menu and a confirmed reset of all progress. Reports
// the time of every moment's slowest frame, the spread and a histogram of all frames, the
// time to the first frame, and the peak memory beside the decoded textures.
Figures measureWholeGame(engine::Size windowSize);

}  // namespace bench
