#pragma once
#include <optional>
#include <string>
#include <vector>

#include <SDL_render.h>

#include "core/GraphicsDevice.h"
#include "core/Math.h"
#include "core/Renderer.h"
#include "sdl/DirtyRegion.h"
#include "sdl/FontCache.h"
#include "sdl/FrameChanges.h"
#include "sdl/FrameMargins.h"
#include "sdl/PicturePrefetch.h"
#include "sdl/ScaledCopies.h"
#include "sdl/TexelSurvey.h"
#include "sdl/UprightCopy.h"

namespace engine {

// The engine's pictures on an SDL_Renderer, however that renderer was made (a window's
// accelerated one or the software one of a memory surface). Texture handles index a
// table of SDL textures; freed slots are reused.
class SdlGraphicsDevice : public GraphicsDevice {
public:
    explicit SdlGraphicsDevice(SDL_Renderer* renderer);
    ~SdlGraphicsDevice() override;
    SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
    SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

    // Decodes them on worker threads; loadTexture() then takes the decoded picture.
    void prefetch(const std::vector<std::string>& fullPaths) override;
    unsigned loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) override;
    unsigned createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text, int hAlign,
                               int& width, int& height, std::string& error) override;
    void destroyTexture(unsigned handle) override;
    void render(const Renderer& list) override;
    void setFrameTransform(const FrameTransform& transform) override;
    // Something beside the list was drawn onto the output (an overlay): the next frame is
    // drawn whole, not only where its list changed.
    void forgetLastFrame() { changes_.forget(); }
    void setClipRect(bool enabled, Rect framePixels) override;
    void present() override;

    std::size_t liveTextureCount() const;
    // Draws every quad of the list whole, hidden or not, transparent margins and all: the
    // picture the shortcuts must match.
    void setDrawEveryQuad(bool everyQuad) { drawEveryQuad_ = everyQuad; }
    // Frames drawn only where they differed from the one before.
    std::size_t framesDrawnInPart() const { return framesDrawnInPart_; }
    // The SDL texture behind a handle, or null (benchmarks draw the same textures raw).
    SDL_Texture* sdlTexture(unsigned handle) const;

private:
    // Surveys the surface's texels unless `surveyed` holds them already.
    unsigned adoptSurface(SDL_Surface* surface, TexelSurvey* surveyed, std::string& error);
    unsigned pictureFormat() const;
    struct Slot {
        SDL_Texture* texture = nullptr;  // null marks a free slot
        Size size;
        bool opaque = false;   // every texel fully opaque: drawn without blending when it may be
        bool blank = false;    // every texel opaque white, as the cleared frame
        unsigned version = 0;  // tells a picture from an earlier one under the same handle
        AlphaBoxes visible;    // known on the software path, where only visible texels are drawn
    };
    const Slot* slotOf(unsigned handle) const;
    Size outputSize() const;
    // Frame pixels (y up) to an output rectangle (y down), whole pixels.
    SDL_Rect toOutput(Rect framePixels) const;
    SDL_Rect frameInOutput() const;
    void clipToFrame();
    void applyClip(const SDL_Rect* clip);  // null: the whole output
    using QuadRun = void (SdlGraphicsDevice::*)(const DrawCommand& command, const std::vector<Vertex>& vertices,
                                                Size output, std::size_t firstQuad);
    void walkCommands(const Renderer& list, Size output, QuadRun quads);
    // Software only: the parts of the output that differ from the last frame, which the
    // output still holds. False when the whole frame is to be drawn.
    bool findChanges(const Renderer& list, bool cleared);
    void noteQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size output, std::size_t firstQuad);
    SDL_Rect boundsOf(const Vertex* corners) const;
    void drawChanges(const Renderer& list, Size output, bool cleared);
    void ensureQuadIndices(std::size_t quadCount);
    bool findHiddenQuads(const Renderer& list, Size frame);
    bool coversFrame(unsigned texture, const Vertex* corners, Size frame) const;
    void drawQuads(const DrawCommand& command, const std::vector<Vertex>& vertices, Size output, std::size_t firstQuad);
    static bool copiesWithoutScratch(const UprightCopy& copy, Size frame);
    bool drawAsCopy(unsigned handle, const Slot& slot, const UprightCopy& copy, Size output);
    void drawCopy(SDL_Texture* texture, bool opaque, const SDL_Rect& source, const SDL_Rect& destination,
                  SDL_Color colour);
    void drawVisibleCopy(SDL_Texture* texture, bool opaque, const UprightCopy& copy, const SDL_Rect& visible);
    void drawScaledCopy(const ScaledCopy& scaled, bool opaque, const SDL_Rect& destination, SDL_Color colour);
    void fill(const SDL_Rect& destination, SDL_Color colour);
    void drawTiles(const Slot* slot);

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's own pixel loops: upright pictures go as rectangle copies
    FontCache fonts_;
    PicturePrefetch prefetched_;
    ScaledCopies scaledCopies_;
    FrameMargins margins_;
    std::optional<FrameTransform> transform_;  // none: the frame is the whole output
    std::vector<Slot> textures_;               // handle - 1 -> texture
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> quadIndices_;
    std::vector<std::size_t> firstVisible_;  // per command of the frame being drawn
    bool drawEveryQuad_ = false;
    bool stillBlank_ = false;  // nothing drawn since the clear
    unsigned lastVersion_ = 0;
    FrameChanges changes_;
    DirtyRegion dirty_;
    std::vector<SDL_Rect> quadBounds_;  // per quad of the list: output pixels it may touch
    const SDL_Rect* region_ = nullptr;  // while only a part is redrawn: nothing reaches beyond it
    bool clipShut_ = false;             // the clip and the part have no pixel in common
    bool noting_ = false;               // clips are noted, not set, while the list is looked over
    bool clipsComparable_ = true;
    SDL_Rect notedClip_{};
    std::size_t framesDrawnInPart_ = 0;
};

}  // namespace engine
