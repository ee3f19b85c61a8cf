#pragma once
#include <memory>
#include <string>

#include "core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {
class SoftwareTarget;
}

namespace bench {

enum class RendererKind { Software, Gpu };

// Where a benchmark draws: SDL's software renderer on a memory surface, or the renderer
// SDL picks for a real window (accelerated: under Xvfb, OpenGL on Mesa's llvmpipe).
class DrawTarget {
public:
    DrawTarget(RendererKind kind, engine::Size size);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The frame's pixels, for the software renderer; null for a window's.
    SDL_Surface* surface() const;
    // SDL's name of the renderer and, for OpenGL, the driver's renderer string.
    std::string rendererName() const;
    // Presents the frame and waits until it has really been drawn, so that a frame's time
    // does not leak into the next one's.
    void finishFrame();

private:
    std::unique_ptr<engine::SoftwareTarget> software_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void (*glFinish_)() = nullptr;
};

}  // namespace bench
