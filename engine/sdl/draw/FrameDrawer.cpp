// A frame's list onto an SDL_Renderer. Corners are placed in the output first, so that
// pictures are cut and drawn at the output's own pixel size, as crisp after a resize as at
// launch. Clipping an upright copy, a fill or the triangle filler leaves each pixel inside
// the clip as drawing it whole does, so a list drawn within a rectangle leaves there the
// pixels of the whole frame.
#include "sdl/draw/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/ReserveAhead.h"
#include "sdl/draw/QuadTiling.h"
#include "sdl/draw/Rects.h"

namespace engine {

namespace {

constexpr int kIndicesPerQuad = 6;
constexpr int kQuadCorners[kIndicesPerQuad] = {0, 1, 2, 2, 3, 0};
// Copies waiting to be made ahead; past these, what comes is made when first drawn.
constexpr std::size_t kMostPrepared = 16;
// A frame drawn in more than this has no time to spare for a copy made ahead (one takes
// up to 10 ms at 2112 x 1320); the next frame makes it.
constexpr double kBusyFrameSeconds = 0.008;

bool whiteAndOpaque(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

const Vertex* placeInOutput(const Vertex* corners, const FrameTransform& transform, Vertex (&placed)[4]) {
    for (int i = 0; i < 4; ++i) {
        placed[i] = corners[i];
        const Vec2 at = transform.toWindow({corners[i].x, corners[i].y});
        placed[i].x = at.x;
        placed[i].y = at.y;
    }
    return placed;
}

bool allVerticesOpaque(const std::vector<SDL_Vertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, const TextureTable& textures) :
    renderer_(renderer), textures_(textures), scaledCopies_(renderer) {
    toPrepare_.reserve(kMostPrepared);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void FrameDrawer::setTransform(const FrameTransform& transform) {
    transform_ = transform;
    if (transform.isIdentity()) {
        transform_.reset();
    }
}

bool FrameDrawer::startFrame(const Renderer& list) {
    ++frame_;
    frameStart_ = SDL_GetPerformanceCounter();
    const Size output = outputSize();
    scaledCopies_.startFrame(static_cast<std::size_t>(output.width * output.height) * 4);
    // Quads left to the triangle filler gather here, most of them whole.
    reserveAhead(vertices_, list.quadCount() * 4);
    // A cover hides the clear only where there are no margins to paint.
    const bool coveredAtOnce = findHiddenQuads(list, transform_ ? transform_->frame : output);
    return transform_ || !coveredAtOnce;
}

void FrameDrawer::drawWhole(const Renderer& list, bool cleared) {
    stillBlank_ = cleared;
    if (stillBlank_) {
        margins_.clear(renderer_, frameInOutput());
    }
    clipToFrame();
    walkCommands(list, outputSize(), &FrameDrawer::drawQuads);
}

void FrameDrawer::drawWithin(const Renderer& list, const SDL_Rect& region, const std::vector<SDL_Rect>& quadBounds,
                             bool cleared) {
    region_ = &region;
    quadBounds_ = &quadBounds;
    stillBlank_ = cleared;
    if (cleared) {
        // Changed rectangles lie inside the frame: the ground there is white.
        SDL_RenderSetClipRect(renderer_, region_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderFillRect(renderer_, region_);
    }
    clipToFrame();
    walkCommands(list, outputSize(), &FrameDrawer::drawQuads);
    region_ = nullptr;
    quadBounds_ = nullptr;
    clipShut_ = false;
    clipToFrame();
}

// Copies made ahead are the copies drawing would make then, texel for texel: the frame
// drawn with one is the frame drawn without.
void FrameDrawer::prepare(const Renderer& list) {
    const std::vector<Vertex>& vertices = list.vertices();
    for (const DrawCommand& command : list.commands()) {
        if (command.kind != DrawCommand::Kind::Quads || command.firstVertex + command.quadCount * 4 > vertices.size()) {
            continue;
        }
        for (std::size_t quad = 0; quad < command.quadCount; ++quad) {
            PreparedCopy copy{};
            if (takesScaledCopy(command.texture, &vertices[command.firstVertex + quad * 4], copy) &&
                toPrepare_.size() < kMostPrepared) {
                toPrepare_.push_back(copy);
            }
        }
    }
}

bool FrameDrawer::takesScaledCopy(unsigned handle, const Vertex* corners, PreparedCopy& copy) const {
    const TextureSlot* slot = textures_.find(handle);
    UprightCopy upright;
    if (!slot || !uprightCopyOf(*slot, corners, upright) || upright.unscaled() ||
        (slot->blank && upright.colour.a == 255)) {
        return false;
    }
    copy = {handle, upright.source, upright.destination.w, upright.destination.h, frame_};
    return true;
}

bool FrameDrawer::unscaledCopyOf(const TextureSlot& slot, const Vertex* corners, UprightCopy& copy) const {
    return uprightCopyOf(slot, corners, copy) && copy.unscaled();
}

// The copy drawing the quad goes by, as drawQuads finds it.
bool FrameDrawer::uprightCopyOf(const TextureSlot& slot, const Vertex* corners, UprightCopy& copy) const {
    if (!software_) {
        return false;
    }
    Vertex placed[4];
    if (transform_) {
        corners = placeInOutput(corners, *transform_, placed);
    }
    return asUprightCopy(corners, slot.size, outputSize().height, copy);
}

void FrameDrawer::makeOnePrepared() {
    const double drawing = double(SDL_GetPerformanceCounter() - frameStart_) / double(SDL_GetPerformanceFrequency());
    if (drawing > kBusyFrameSeconds) {
        return;
    }
    // Asked for while frame_ - 1 was being drawn or before it, or in the update that led
    // to the frame drawn now.
    while (!toPrepare_.empty() && toPrepare_.front().askedInFrame + 1 < frame_) {
        const PreparedCopy copy = toPrepare_.front();
        toPrepare_.erase(toPrepare_.begin());
        const TextureSlot* slot = textures_.find(copy.handle);
        if (slot && !scaledCopies_.holds(copy.handle, copy.source, copy.width, copy.height)) {
            scaledCopies_.find(copy.handle, slot->texture, slot->opaque, copy.source, copy.width, copy.height);
            return;
        }
    }
}

// Custom commands run as in drawing, so that each quad is known with the clip it is drawn under.
bool FrameDrawer::lookOver(const Renderer& list, QuadRunNotes& notes) {
    notes_ = &notes;
    clipsComparable_ = true;
    clipToFrame();
    walkCommands(list, outputSize(), &FrameDrawer::noteQuads);
    notes_ = nullptr;
    return clipsComparable_;
}

void FrameDrawer::noteQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size /*output*/,
                            std::size_t firstQuad) {
    notes_->noteRun(command, vertices, firstQuad, notedClip_);
}

void FrameDrawer::applyClip(const SDL_Rect* clip) {
    if (notes_) {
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

Size FrameDrawer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {float(width), float(height)};
}

SDL_Rect FrameDrawer::toOutput(Rect framePixels) const {
    const Rect placed = transform_ ? transform_->toWindow(framePixels) : framePixels;
    const float outputHeight = outputSize().height;
    const float left = std::floor(placed.origin.x);
    const float right = std::ceil(placed.origin.x + placed.size.width);
    const float top = std::floor(outputHeight - (placed.origin.y + placed.size.height));
    const float bottom = std::ceil(outputHeight - placed.origin.y);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

SDL_Rect FrameDrawer::frameInOutput() const {
    if (!transform_) {
        const Size output = outputSize();
        return {0, 0, static_cast<int>(output.width), static_cast<int>(output.height)};
    }
    const Rect frame = transform_->frameInWindow();
    const float outputHeight = outputSize().height;
    const int left = static_cast<int>(std::lround(frame.origin.x));
    const int right = static_cast<int>(std::lround(frame.origin.x + frame.size.width));
    const int top = static_cast<int>(std::lround(outputHeight - (frame.origin.y + frame.size.height)));
    const int bottom = static_cast<int>(std::lround(outputHeight - frame.origin.y));
    return {left, top, right - left, bottom - top};
}

// Nothing of the game's drawing spills into the margins.
void FrameDrawer::clipToFrame() {
    if (transform_) {
        const SDL_Rect frame = frameInOutput();
        applyClip(&frame);
    } else {
        applyClip(nullptr);
    }
}

// In draw order: custom commands run, runs of quads go to `quads` from their first visible one.
void FrameDrawer::walkCommands(const Renderer& list, Size output, QuadRun quads) {
    const std::vector<DrawCommand>& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.kind == DrawCommand::Kind::Custom) {
            if (command.custom && command.custom->func) {
                command.custom->func();
            }
        } else {
            (this->*quads)(command, list.vertices(), output, firstVisible_[i]);
        }
    }
}

// A quad that fills the whole frame with opaque texels hides every quad before it, back
// to the last custom command (which may change the clip; within one clip, whatever it
// lets through the cover overwrites). With no custom command before it, it hides the
// clear too. Returns whether it does; fills firstVisible_ with each command's first quad
// worth drawing.
bool FrameDrawer::findHiddenQuads(const Renderer& list, Size frame) {
    const std::vector<DrawCommand>& commands = list.commands();
    reserveAhead(firstVisible_, commands.size());
    firstVisible_.assign(commands.size(), 0);
    if (drawEveryQuad_) {
        return false;
    }
    bool covered = false;
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& command = commands[i];
        if (command.kind == DrawCommand::Kind::Custom) {
            covered = false;
        } else if (covered) {
            firstVisible_[i] = command.quadCount;
        } else if (software_ && command.firstVertex + command.quadCount * 4 <= list.vertices().size()) {
            for (std::size_t quad = command.quadCount; quad-- > 0 && !covered;) {
                covered = coversFrame(command.texture, &list.vertices()[command.firstVertex + quad * 4], frame);
                firstVisible_[i] = covered ? quad : 0;
            }
        }
    }
    return covered;
}

bool FrameDrawer::coversFrame(unsigned texture, const Vertex* corners, Size frame) const {
    const TextureSlot* slot = textures_.find(texture);
    UprightCopy copy;
    if (!slot || !slot->opaque || !asUprightCopy(corners, slot->size, frame.height, copy) || copy.colour.a != 255) {
        return false;
    }
    const SDL_Rect& d = copy.destination;
    // Only a cover drawn as one rectangle copy is sure to reach every pixel.
    return d.x <= 0 && d.y <= 0 && float(d.x + d.w) >= frame.width && float(d.y + d.h) >= frame.height &&
           copiesWithoutScratch(copy, frame);
}

// Every run of quads starts at its own first vertex, so one index list serves them all.
void FrameDrawer::ensureQuadIndices(std::size_t quadCount) {
    const std::size_t known = quadIndices_.size() / kIndicesPerQuad;
    if (quadCount <= known) {
        return;
    }
    reserveAhead(quadIndices_, quadCount * kIndicesPerQuad);
    for (std::size_t quad = known; quad < quadCount; ++quad) {
        for (int corner : kQuadCorners) {
            quadIndices_.push_back(static_cast<int>(quad * 4) + corner);
        }
    }
}

// The engine counts y up from the bottom of the window, SDL down from the top. Corners
// are placed in the output first, so that pictures are cut and drawn at the output's own
// pixel size, as crisp after a resize as at launch.
void FrameDrawer::drawQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size output,
                            std::size_t firstQuad) {
    if (firstQuad >= command.quadCount || command.firstVertex + command.quadCount * 4 > vertices.size()) {
        return;
    }
    if (clipShut_) {
        return;
    }
    const TextureSlot* slot = textures_.find(command.texture);
    const QuadTarget target{output, slot ? slot->size : Size{}};
    vertices_.clear();
    Vertex placed[4];
    for (std::size_t quad = firstQuad; quad < command.quadCount; ++quad) {
        if (region_ && !SDL_HasIntersection(&(*quadBounds_)[command.firstVertex / 4 + quad], region_)) {
            continue;
        }
        const Vertex* corners = &vertices[command.firstVertex + quad * 4];
        if (transform_) {
            corners = placeInOutput(corners, *transform_, placed);
        }
        UprightCopy copy;
        if (!(software_ && slot && asUprightCopy(corners, slot->size, output.height, copy) &&
              drawAsCopy(command.texture, *slot, copy, output))) {
            appendQuadTiles(corners, target, vertices_);
        }
    }
    drawTiles(slot);
}

// SDL scales a copy that hangs over the frame's edge through a scratch surface made for
// the occasion; such quads go to the triangle filler instead, unless scaled beforehand.
bool FrameDrawer::copiesWithoutScratch(const UprightCopy& copy, Size frame) {
    const SDL_Rect& d = copy.destination;
    return copy.unscaled() ||
           (d.x >= 0 && d.y >= 0 && float(d.x + d.w) <= frame.width && float(d.y + d.h) <= frame.height);
}

// False when the quad is left to the triangle filler.
bool FrameDrawer::drawAsCopy(unsigned handle, const TextureSlot& slot, const UprightCopy& copy, Size output) {
    const SDL_Rect& d = copy.destination;
    if (stillBlank_ && !drawEveryQuad_ && slot.blank && whiteAndOpaque(copy.colour)) {
        return true;  // white paper over the still cleared frame changes no pixel
    }
    if (copy.unscaled()) {
        drawTiles(&slot);
        drawVisibleCopy(slot.texture, slot.opaque, copy, slot.visible.boxWithin(copy.source));
        return true;
    }
    if (slot.blank && copy.colour.a == 255) {
        drawTiles(&slot);
        fill(d, copy.colour);
        return true;
    }
    if (const ScaledCopy* scaled = scaledCopies_.find(handle, slot.texture, slot.opaque, copy.source, d.w, d.h)) {
        drawTiles(&slot);
        drawScaledCopy(*scaled, slot.opaque, d, copy.colour);
        return true;
    }
    if (!copiesWithoutScratch(copy, output)) {
        return false;
    }
    drawTiles(&slot);
    drawCopy(slot.texture, slot.opaque, copy.source, d, copy.colour);
    return true;
}

void FrameDrawer::drawCopy(SDL_Texture* texture, bool opaque, const SDL_Rect& source, const SDL_Rect& destination,
                           SDL_Color colour) {
    stillBlank_ = false;
    SDL_SetTextureBlendMode(texture, opaque && colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopy(renderer_, texture, &source, &destination);
    // The triangle filler takes its colour from the vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// Transparent texels leave the frame as it is: only the box around the visible ones is
// drawn, and nothing when there is none.
void FrameDrawer::drawVisibleCopy(SDL_Texture* texture, bool opaque, const UprightCopy& copy, const SDL_Rect& visible) {
    if (drawEveryQuad_) {
        drawCopy(texture, opaque, copy.source, copy.destination, copy.colour);
    } else if (visible.w > 0 && visible.h > 0) {
        const UprightCopy cut = cutTo(copy, visible);
        drawCopy(texture, opaque, cut.source, cut.destination, copy.colour);
    }
}

// An opaque picture of one colour, tinted by an opaque colour: the tint, wherever it lands.
void FrameDrawer::fill(const SDL_Rect& destination, SDL_Color colour) {
    stillBlank_ = false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 255);
    SDL_RenderFillRect(renderer_, &destination);
}

// Draws and empties the tiles gathered so far.
void FrameDrawer::drawTiles(const TextureSlot* slot) {
    const std::size_t quads = vertices_.size() / 4;
    if (quads == 0) {
        return;
    }
    stillBlank_ = false;
    ensureQuadIndices(quads);
    if (slot) {
        // A plain copy is several times faster than blending in the software renderer.
        const bool copy = slot->opaque && allVerticesOpaque(vertices_);
        SDL_SetTextureBlendMode(slot->texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, slot ? slot->texture : nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       quadIndices_.data(), static_cast<int>(quads * kIndicesPerQuad));
    vertices_.clear();
}

void FrameDrawer::drawScaledCopy(const ScaledCopy& scaled, bool opaque, const SDL_Rect& destination, SDL_Color colour) {
    if (!scaled.tiled()) {
        const UprightCopy whole{{0, 0, destination.w, destination.h}, destination, colour};
        drawVisibleCopy(scaled.texture, opaque, whole, scaled.visible);
        return;
    }
    if (scaled.visible.w == 0 && !drawEveryQuad_) {
        return;
    }
    for (int y = 0; y < destination.h; y += scaled.tileHeight) {
        for (int x = 0; x < destination.w; x += scaled.tileWidth) {
            const SDL_Rect part{destination.x + x, destination.y + y, std::min(scaled.tileWidth, destination.w - x),
                                std::min(scaled.tileHeight, destination.h - y)};
            // Only the part being redrawn can show a tile.
            if (!region_ || SDL_HasIntersection(&part, region_)) {
                drawCopy(scaled.texture, opaque, {0, 0, part.w, part.h}, part, colour);
            }
        }
    }
}

// A scissor never reaches beyond the frame.
void FrameDrawer::setClipRect(bool enabled, Rect framePixels) {
    if (!enabled) {
        clipToFrame();
        return;
    }
    SDL_Rect clip = toOutput(framePixels);
    if (transform_) {
        const SDL_Rect frame = frameInOutput();
        SDL_Rect inside{};
        SDL_IntersectRect(&clip, &frame, &inside);
        clip = inside;
    }
    applyClip(&clip);
}

}  // namespace engine
