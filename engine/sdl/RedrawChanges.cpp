// The software device's frames drawn only where they changed. The output keeps the last
// frame's pixels; this frame's quads are compared with that frame's (FrameChanges), and
// only the rectangles that differ are cleared and drawn again, every quad that touches one
// clipped to it. Clipping an upright copy, a fill or the triangle filler leaves each pixel
// inside the clip as drawing it whole does, so the frame comes out byte for byte the same.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/ReserveAhead.h"
#include "sdl/SdlGraphicsDevice.h"

namespace engine {

namespace {

// Beyond this a coordinate is no place on any output: such a quad may touch anything.
constexpr float kFarAway = float(1 << 24);
// Edges are rounded several ways on their way to pixels; this much slack covers them all.
constexpr int kEdgeSlack = 1;

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool emptyRect(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

}  // namespace

void SdlGraphicsDevice::applyClip(const SDL_Rect* clip) {
    if (noting_) {
        notedClip_ = clip ? *clip : SDL_Rect{0, 0, int(outputSize().width), int(outputSize().height)};
        // What SDL makes of an empty clip is its own affair: such frames are drawn whole.
        clipsComparable_ = clipsComparable_ && !emptyRect(notedClip_);
        return;
    }
    if (!region_) {
        SDL_RenderSetClipRect(renderer_, clip);
        return;
    }
    const SDL_Rect inside = clip ? intersection(*clip, *region_) : *region_;
    clipShut_ = emptyRect(inside);
    if (!clipShut_) {
        SDL_RenderSetClipRect(renderer_, &inside);
    }
}

// The list is walked as drawing walks it, custom commands included (their clips are
// noted), so that each quad is known with the clip it is drawn under.
bool SdlGraphicsDevice::findChanges(const Renderer& list, bool cleared) {
    if (drawEveryQuad_) {
        changes_.forget();
        return false;
    }
    const Size output = outputSize();
    changes_.start(output, cleared, list.quadCount());
    reserveAhead(quadBounds_, list.quadCount());
    quadBounds_.assign(list.quadCount(), SDL_Rect{});
    noting_ = true;
    clipsComparable_ = true;
    clipToFrame();
    walkCommands(list, output, &SdlGraphicsDevice::noteQuads);
    noting_ = false;
    return changes_.finish(dirty_, clipsComparable_);
}

void SdlGraphicsDevice::noteQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size /*output*/,
                                  std::size_t firstQuad) {
    if (command.firstVertex + command.quadCount * 4 > vertices.size()) {
        return;  // drawing skips it too
    }
    const Slot* slot = slotOf(command.texture);
    for (std::size_t quad = firstQuad; quad < command.quadCount; ++quad) {
        DrawnQuad drawn;
        drawn.texture = command.texture;
        drawn.textureVersion = slot ? slot->version : 0;
        std::copy_n(&vertices[command.firstVertex + quad * 4], 4, drawn.corners);
        drawn.clip = notedClip_;
        drawn.bounds = intersection(boundsOf(drawn.corners), notedClip_);
        quadBounds_[command.firstVertex / 4 + quad] = drawn.bounds;
        changes_.add(drawn);
    }
}

SDL_Rect SdlGraphicsDevice::boundsOf(const Vertex* corners) const {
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
        return notedClip_;
    }
    const SDL_Rect r = toOutput(Rect{{left, bottom}, {right - left, top - bottom}});
    return {r.x - kEdgeSlack, r.y - kEdgeSlack, r.w + 2 * kEdgeSlack, r.h + 2 * kEdgeSlack};
}

// Each changed rectangle in turn: its ground cleared, then the whole list drawn into it.
void SdlGraphicsDevice::drawChanges(const Renderer& list, Size output, bool cleared) {
    ++framesDrawnInPart_;
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        region_ = &dirty_[i];
        stillBlank_ = cleared;
        if (cleared) {
            // Changed rectangles lie inside the frame: the ground there is white.
            SDL_RenderSetClipRect(renderer_, region_);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
            SDL_RenderFillRect(renderer_, region_);
        }
        clipToFrame();
        walkCommands(list, output, &SdlGraphicsDevice::drawQuads);
    }
    region_ = nullptr;
    clipShut_ = false;
    clipToFrame();
}

}  // namespace engine
