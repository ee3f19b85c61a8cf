#pragma once
#include <string>

#include <SDL_render.h>

#include "sdl/draw/TexelSurvey.h"

namespace engine {

// A decoded picture made a texture a band of rows at a time, so that a large one (the
// smoke's sheet, 31 MB) is spread over frames instead of holding one up. The texture is
// what SDL_CreateTextureFromSurface() makes of the surface: its format, blend mode and
// colour, every texel.
class TextureUpload {
public:
    TextureUpload() = default;
    ~TextureUpload() { discard(); }
    TextureUpload(const TextureUpload&) = delete;
    TextureUpload& operator=(const TextureUpload&) = delete;

    bool holds(const std::string& fullPath) const { return surface_ && path_ == fullPath; }
    // Takes `surface` over and makes its texture, empty yet; false (the surface left to
    // the caller) when SDL cannot.
    bool start(SDL_Renderer* renderer, const std::string& fullPath, SDL_Surface* surface, TexelSurvey survey);
    // Fills up to `bytes` more of the texture; true once it is filled.
    bool advance(std::size_t bytes);
    // The filled texture, its survey and size; the upload is then empty.
    SDL_Texture* finish(TexelSurvey& survey, int& width, int& height);
    void discard();

private:
    std::string path_;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    TexelSurvey survey_;
    int rowsDone_ = 0;
};

}  // namespace engine
