#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

#include "core/Renderer.h"
#include "sdl/draw/DirtyRegion.h"
#include "sdl/draw/FrameChanges.h"
#include "sdl/draw/FrameDrawer.h"
#include "sdl/draw/TextureTable.h"

namespace engine {

// Software frames drawn only where they changed. The output keeps the last frame's pixels;
// this frame's quads are compared with that frame's (FrameChanges), and only the
// rectangles that differ are cleared and drawn again, every quad that touches one clipped
// to it, which leaves the frame byte for byte as drawing it whole does.
class PartialRedraw : private QuadRunNotes {
public:
    explicit PartialRedraw(const TextureTable& textures) : textures_(textures) {}

    // The output holds no usable last frame (another transform, an overlay drawn over it).
    void forget() { changes_.forget(); }
    // Draws the list where it differs from the last frame and returns true; false when the
    // whole frame is to be drawn (nothing to compare with, too much changed, an empty clip,
    // every quad drawn). `cleared`: the frame starts from the cleared ground.
    bool redraw(const Renderer& list, FrameDrawer& drawer, bool cleared);
    // Frames drawn only where they differed from the one before.
    std::size_t framesDrawnInPart() const { return framesDrawnInPart_; }
    // Output pixels the last frame drew again (all of them when it was drawn whole).
    std::int64_t redrawnPixels() const { return redrawnPixels_; }

private:
    bool findChanges(const Renderer& list, FrameDrawer& drawer, bool cleared);
    void noteRun(const DrawCommand& command, const std::vector<Vertex>& vertices, std::size_t firstQuad,
                 const SDL_Rect& clip) override;
    SDL_Rect boundsOf(const Vertex* corners, const SDL_Rect& clip) const;
    static SDL_Rect visiblePart(const TextureSlot& slot, const UprightCopy& copy);

    const TextureTable& textures_;
    const FrameDrawer* drawer_ = nullptr;  // while the list is looked over
    FrameChanges changes_;
    DirtyRegion dirty_;
    std::vector<SDL_Rect> quadBounds_;  // per quad of the list: output pixels it may touch
    std::size_t framesDrawnInPart_ = 0;
    std::int64_t redrawnPixels_ = 0;
};

}  // namespace engine
