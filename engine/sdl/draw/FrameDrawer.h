#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL_render.h>

#include "core/FrameTransform.h"
#include "core/Math.h"
#include "core/Renderer.h"
#include "sdl/draw/FrameMargins.h"
#include "sdl/draw/ScaledCopies.h"
#include "sdl/draw/TextureTable.h"
#include "sdl/draw/UprightCopy.h"

namespace engine {

// Told each run of a list's quads with the clip it would be drawn under, when the list is
// looked over without drawing.
class QuadRunNotes {
public:
    virtual void noteRun(const DrawCommand& command, const std::vector<Vertex>& vertices, std::size_t firstQuad,
                         const SDL_Rect& clip) = 0;

protected:
    ~QuadRunNotes() = default;
};

// Draws a frame's list onto an SDL_Renderer through the frame's transform, with paper
// margins outside the frame: whole, or only within one rectangle of the output. The
// engine counts y up from the bottom of the window, SDL down from the top. On SDL's
// software renderer upright pictures go as rectangle copies, cut to their visible texels.
class FrameDrawer {
public:
    FrameDrawer(SDL_Renderer* renderer, const TextureTable& textures);

    bool software() const { return software_; }
    // Draws every quad of the list whole, hidden or not, transparent margins and all: the
    // picture the shortcuts must match.
    void setDrawEveryQuad(bool everyQuad) { drawEveryQuad_ = everyQuad; }
    bool drawsEveryQuad() const { return drawEveryQuad_; }
    void setTransform(const FrameTransform& transform);
    void setClipRect(bool enabled, Rect framePixels);
    void forgetTexture(unsigned handle) { scaledCopies_.forget(handle); }

    // Readies the frame of `list`; true when it starts from the cleared ground, false when
    // an opaque cover hides it.
    bool startFrame(const Renderer& list);
    void drawWhole(const Renderer& list, bool cleared);
    // Draws the list clipped to `region`, its ground cleared first if `cleared`; a quad whose
    // `quadBounds` (output pixels it may touch, by quad of the list) miss it is skipped.
    void drawWithin(const Renderer& list, const SDL_Rect& region, const std::vector<SDL_Rect>& quadBounds,
                    bool cleared);
    // Notes the scaled copies drawing these quads would make, to be made in spare time.
    void prepare(const Renderer& list);
    // Makes the first copy noted before this frame and not made yet, if any, after the frame
    // is drawn, unless drawing it took long. The frame that asked has work of its own: it is
    // the one that changed.
    void makeOnePrepared();
    // Walks the list as drawing does, custom commands included, drawing nothing. False when
    // some quad would be drawn under an empty clip.
    bool lookOver(const Renderer& list, QuadRunNotes& notes);

    Size outputSize() const;
    // The rectangle copy a picture shown upright at its own size is drawn as, whatever else
    // drew before it: that copy alone decides its pixels, however its corners fall within
    // them. False for any other quad.
    bool unscaledCopyOf(const TextureSlot& slot, const Vertex* corners, UprightCopy& copy) const;
    // Frame pixels (y up) to an output rectangle (y down), whole pixels.
    SDL_Rect toOutput(Rect framePixels) const;

private:
    SDL_Rect frameInOutput() const;
    void clipToFrame();
    void applyClip(const SDL_Rect* clip);  // null: the whole output
    using QuadRun = void (FrameDrawer::*)(const DrawCommand& command, const std::vector<Vertex>& vertices, Size output,
                                          std::size_t firstQuad);
    void walkCommands(const Renderer& list, Size output, QuadRun quads);
    void noteQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size output, std::size_t firstQuad);
    void ensureQuadIndices(std::size_t quadCount);
    bool findHiddenQuads(const Renderer& list, Size frame);
    bool coversFrame(unsigned texture, const Vertex* corners, Size frame) const;
    void drawQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size output, std::size_t firstQuad);
    static bool copiesWithoutScratch(const UprightCopy& copy, Size frame);
    bool drawAsCopy(unsigned handle, const TextureSlot& slot, const UprightCopy& copy, Size output);
    void drawCopy(SDL_Texture* texture, bool opaque, const SDL_Rect& source, const SDL_Rect& destination,
                  SDL_Color colour);
    void drawVisibleCopy(SDL_Texture* texture, bool opaque, const UprightCopy& copy, const SDL_Rect& visible);
    void drawScaledCopy(const ScaledCopy& scaled, bool opaque, const SDL_Rect& destination, SDL_Color colour);
    void fill(const SDL_Rect& destination, SDL_Color colour);
    void drawTiles(const TextureSlot* slot);

    struct PreparedCopy {
        unsigned handle;
        SDL_Rect source;
        int width, height;
        std::uint64_t askedInFrame;  // frames started by then
    };
    // Whether drawing the quad takes a scaled copy, and which.
    bool takesScaledCopy(unsigned handle, const Vertex* corners, PreparedCopy& copy) const;
    bool uprightCopyOf(const TextureSlot& slot, const Vertex* corners, UprightCopy& copy) const;

    SDL_Renderer* renderer_;
    const TextureTable& textures_;
    bool software_ = false;  // SDL's own pixel loops: upright pictures go as rectangle copies
    ScaledCopies scaledCopies_;
    FrameMargins margins_;
    std::optional<FrameTransform> transform_;  // none: the frame is the whole output
    std::vector<SDL_Vertex> vertices_;
    std::vector<PreparedCopy> toPrepare_;  // oldest first
    std::uint64_t frame_ = 0;              // frames started
    std::uint64_t frameStart_ = 0;         // SDL's performance counter
    std::vector<int> quadIndices_;
    std::vector<std::size_t> firstVisible_;  // per command of the frame being drawn
    bool drawEveryQuad_ = false;
    bool stillBlank_ = false;  // nothing drawn since the clear
    // While only a part is drawn: nothing reaches beyond it, and quads that miss it are skipped.
    const SDL_Rect* region_ = nullptr;
    const std::vector<SDL_Rect>* quadBounds_ = nullptr;
    bool clipShut_ = false;  // the clip and the part have no pixel in common
    // While the list is looked over: clips are noted, not set.
    QuadRunNotes* notes_ = nullptr;
    bool clipsComparable_ = true;
    SDL_Rect notedClip_{};
};

}  // namespace engine
