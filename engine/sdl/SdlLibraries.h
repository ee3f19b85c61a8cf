#pragma once

namespace engine {

// Keeps SDL, SDL_image and SDL_ttf initialised for as long as it lives. With
// `withVideo` false no video subsystem is started, so no display is needed: the
// software renderer works on plain memory surfaces. Construct it before any thread of
// ours calls into SDL.
class SdlLibraries {
public:
    explicit SdlLibraries(bool withVideo);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace engine
