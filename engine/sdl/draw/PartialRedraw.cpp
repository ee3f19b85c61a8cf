// The software device's frames drawn only where they changed: the list looked over, its
// quads matched against the last frame's, and each changed rectangle cleared and drawn again.
#include "sdl/draw/PartialRedraw.h"

#include <algorithm>
#include <cmath>

#include "core/ReserveAhead.h"
#include "sdl/draw/Rects.h"

namespace engine {

namespace {

// Beyond this a coordinate is no place on any output: such a quad may touch anything.
constexpr float kFarAway = float(1 << 24);
// Edges are rounded several ways on their way to pixels; this much slack covers them all.
constexpr int kEdgeSlack = 1;

}  // namespace

bool PartialRedraw::redraw(const Renderer& list, FrameDrawer& drawer, bool cleared) {
    if (!findChanges(list, drawer, cleared)) {
        const Size output = drawer.outputSize();
        redrawnPixels_ = std::int64_t(output.width) * std::int64_t(output.height);
        return false;
    }
    ++framesDrawnInPart_;
    redrawnPixels_ = dirty_.area();
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        drawer.drawWithin(list, dirty_[i], quadBounds_, cleared);
    }
    return true;
}

bool PartialRedraw::findChanges(const Renderer& list, FrameDrawer& drawer, bool cleared) {
    if (drawer.drawsEveryQuad()) {
        changes_.forget();
        return false;
    }
    changes_.start(drawer.outputSize(), cleared, list.quadCount());
    reserveAhead(quadBounds_, list.quadCount());
    quadBounds_.assign(list.quadCount(), SDL_Rect{});
    drawer_ = &drawer;
    const bool comparable = drawer.lookOver(list, *this);
    drawer_ = nullptr;
    return changes_.finish(dirty_, comparable);
}

void PartialRedraw::noteRun(const DrawCommand& command, const std::vector<Vertex>& vertices, std::size_t firstQuad,
                            const SDL_Rect& clip) {
    if (command.firstVertex + command.quadCount * 4 > vertices.size()) {
        return;  // drawing skips it too
    }
    const TextureSlot* slot = textures_.find(command.texture);
    for (std::size_t quad = firstQuad; quad < command.quadCount; ++quad) {
        DrawnQuad drawn;
        drawn.texture = command.texture;
        drawn.textureVersion = slot ? slot->version : 0;
        std::copy_n(&vertices[command.firstVertex + quad * 4], 4, drawn.corners);
        drawn.clip = clip;
        drawn.copied = slot && drawer_->unscaledCopyOf(*slot, drawn.corners, drawn.copy);
        drawn.bounds =
            intersection(drawn.copied ? visiblePart(*slot, drawn.copy) : boundsOf(drawn.corners, clip), clip);
        quadBounds_[command.firstVertex / 4 + quad] = drawn.bounds;
        changes_.add(drawn);
    }
}

// Drawing cuts such a copy to the box of its visible texels.
SDL_Rect PartialRedraw::visiblePart(const TextureSlot& slot, const UprightCopy& copy) {
    const SDL_Rect visible = slot.visible.boxWithin(copy.source);
    return visible.w > 0 && visible.h > 0 ? cutTo(copy, visible).destination : SDL_Rect{};
}

SDL_Rect PartialRedraw::boundsOf(const Vertex* corners, const SDL_Rect& clip) const {
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, corners[i].x);
        right = std::max(right, corners[i].x);
        bottom = std::min(bottom, corners[i].y);
        top = std::max(top, corners[i].y);
    }
    const bool placeable = std::fabs(left) < kFarAway && std::fabs(right) < kFarAway && std::fabs(bottom) < kFarAway &&
                           std::fabs(top) < kFarAway;  // false for NaN too
    if (!placeable) {
        return clip;
    }
    const SDL_Rect r = drawer_->toOutput(Rect{{left, bottom}, {right - left, top - bottom}});
    return {r.x - kEdgeSlack, r.y - kEdgeSlack, r.w + 2 * kEdgeSlack, r.h + 2 * kEdgeSlack};
}

}  // namespace engine
