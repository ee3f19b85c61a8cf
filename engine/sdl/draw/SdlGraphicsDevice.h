#pragma once
#include <string>
#include <vector>

#include <SDL_render.h>

#include "core/GraphicsDevice.h"
#include "core/Math.h"
#include "core/Renderer.h"
#include "sdl/draw/FontCache.h"
#include "sdl/draw/FrameDrawer.h"
#include "sdl/draw/PartialRedraw.h"
#include "sdl/draw/PicturePrefetch.h"
#include "sdl/draw/TexelSurvey.h"
#include "sdl/draw/TextureTable.h"
#include "sdl/draw/TextureUpload.h"

namespace engine {

// The engine's pictures on an SDL_Renderer, however that renderer was made (a window's
// accelerated one or the software one of a memory surface): pictures and texts become
// textures under the engine's handles, and frames go to the drawer, on the software
// renderer only where they changed.
class SdlGraphicsDevice : public GraphicsDevice {
public:
    explicit SdlGraphicsDevice(SDL_Renderer* renderer);
    SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
    SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

    // Decodes them on worker threads; loadTexture() then takes the decoded picture.
    void prefetch(const std::vector<std::string>& fullPaths) override;
    bool loadAhead(const std::string& fullPath) override;
    unsigned loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) override;
    unsigned createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text, int hAlign,
                               int& width, int& height, std::string& error) override;
    void destroyTexture(unsigned handle) override;
    void render(const Renderer& list) override;
    void prepare(const Renderer& list) override { drawer_.prepare(list); }
    void setFrameTransform(const FrameTransform& transform) override;
    // Something beside the list was drawn onto the output (an overlay): the next frame is
    // drawn whole, not only where its list changed.
    void forgetLastFrame() { redraw_.forget(); }
    void setClipRect(bool enabled, Rect framePixels) override;
    void present() override;

    std::size_t liveTextureCount() const { return textures_.liveCount(); }
    // Draws every quad of the list whole, hidden or not, transparent margins and all: the
    // picture the shortcuts must match.
    void setDrawEveryQuad(bool everyQuad) { drawer_.setDrawEveryQuad(everyQuad); }
    // Frames drawn only where they differed from the one before.
    std::size_t framesDrawnInPart() const { return redraw_.framesDrawnInPart(); }
    // Output pixels the last software frame drew again.
    std::int64_t redrawnPixels() const { return redraw_.redrawnPixels(); }
    // The SDL texture behind a handle, or null (benchmarks draw the same textures raw).
    SDL_Texture* sdlTexture(unsigned handle) const;

private:
    // Surveys the surface's texels unless `surveyed` holds them already.
    unsigned adoptSurface(SDL_Surface* surface, TexelSurvey* surveyed, std::string& error);
    void makeLargeTexturesAhead(const std::vector<std::string>& fullPaths);
    // The texture the upload filled, under a handle of its own.
    unsigned finishUpload(int& width, int& height);
    unsigned pictureFormat() const;
    bool software() const { return drawer_.software(); }

    SDL_Renderer* renderer_;
    FontCache fonts_;
    PicturePrefetch prefetched_;
    TextureUpload upload_;  // of a picture loaded ahead
    TextureTable textures_;
    FrameDrawer drawer_;
    PartialRedraw redraw_;
};

}  // namespace engine
