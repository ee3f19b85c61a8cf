#pragma once
#include <string>
#include <vector>

#include <SDL_render.h>

#include "sdl/draw/TexelSurvey.h"

namespace engine {

// A decoded picture made a texture a band of rows at a time, so that a large one (the
// smoke's sheet, 31 MB) is spread over frames instead of holding one up. The texture is
// what SDL_CreateTextureFromSurface() makes of the surface: its format, blend mode and
// colour, every texel. The empty texture of a large picture can be made ahead of its
// pixels, from the size its file's header gives: SDL clears a new texture's memory, which
// for the smoke's sheet takes most of a frame by itself.
class TextureUpload {
public:
    TextureUpload() = default;
    ~TextureUpload();
    TextureUpload(const TextureUpload&) = delete;
    TextureUpload& operator=(const TextureUpload&) = delete;

    bool holds(const std::string& fullPath) const { return surface_ && path_ == fullPath; }
    // Makes the empty texture the picture at `fullPath` will fill, if SDL can.
    void makeAhead(SDL_Renderer* renderer, const std::string& fullPath, int width, int height, unsigned pixelFormat);
    bool madeAhead(const std::string& fullPath) const;
    // Takes `surface` and `survey` over and makes its texture, empty yet, or takes the one
    // made ahead for it; false (both left to the caller) when SDL cannot.
    bool start(SDL_Renderer* renderer, const std::string& fullPath, SDL_Surface* surface, TexelSurvey& survey);
    // Fills up to `bytes` more of the texture; true once it is filled.
    bool advance(std::size_t bytes);
    // The filled texture, its survey and size; the upload is then empty.
    SDL_Texture* finish(TexelSurvey& survey, int& width, int& height);
    void discard();

private:
    struct MadeAhead {
        std::string path;
        SDL_Texture* texture;
    };
    // The texture made ahead for the path if it fits the surface, else null.
    SDL_Texture* takeMadeAhead(const std::string& fullPath, const SDL_Surface* surface);

    std::vector<MadeAhead> madeAhead_;
    std::string path_;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    TexelSurvey survey_;
    int rowsDone_ = 0;
};

}  // namespace engine
