#pragma once
#include <cstddef>
#include <vector>

#include <SDL_rect.h>

#include "core/Math.h"
#include "core/Renderer.h"
#include "sdl/draw/DirtyRegion.h"
#include "sdl/draw/UprightCopy.h"

namespace engine {

// One quad as it reaches the output: everything its pixels depend on.
struct DrawnQuad {
    unsigned texture = 0;
    unsigned textureVersion = 0;  // a picture made anew under a reused handle differs
    Vertex corners[4];
    SDL_Rect clip;    // output pixels the quad may reach
    SDL_Rect bounds;  // output pixels it covers at most, within the clip
    // Drawn as this copy alone (a picture upright at its own size): two such quads with
    // the same copy leave the same pixels, though their corners differ within a pixel.
    bool copied = false;
    UprightCopy copy{};
};

// Keeps the last frame's quads and finds where this frame's differ. The two lists are
// matched in order (a quad that appeared or vanished in the middle does not shift the
// rest), so every pixel outside the union of the unmatched quads' bounds meets the same
// quads in the same order as last time, and keeps its value.
class FrameChanges {
public:
    // The next frame is compared with nothing: the output holds no usable last frame.
    void forget() { known_ = false; }
    // `cleared`: the frame starts from the cleared ground (not from an opaque cover).
    // `quads`: how many the frame will add.
    void start(Size output, bool cleared, std::size_t quads);
    void add(const DrawnQuad& quad) { current_.push_back(quad); }
    // Fills `changed` with what differs from the last frame. False when the whole frame is
    // to be drawn: nothing to compare with, another output, or too much changed.
    // `comparable` false makes it so whatever the lists hold. The frame is then the last one.
    bool finish(DirtyRegion& changed, bool comparable);

private:
    bool compare(DirtyRegion& changed) const;
    bool settingsMatch() const;

    std::vector<DrawnQuad> previous_;
    std::vector<DrawnQuad> current_;
    Size previousOutput_;
    Size output_;
    bool previousCleared_ = false;
    bool cleared_ = false;
    bool known_ = false;
};

}  // namespace engine
