#pragma once
#include <string>

#include "core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A memory surface with a software renderer drawing into it: the headless frame buffer.
class SoftwareTarget {
public:
    explicit SoftwareTarget(Size size);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // The frame as last presented; false, with `error` set, when the file cannot be written.
    bool savePng(const std::string& path, std::string& error) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
