// A picture's texture filled over several frames.
#include "sdl/draw/TextureUpload.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

// Textures made ahead but never claimed by start() are still owned here.
TextureUpload::~TextureUpload() {
    discard();
    for (const MadeAhead& made : madeAhead_) {
        SDL_DestroyTexture(made.texture);
    }
}

void TextureUpload::makeAhead(SDL_Renderer* renderer, const std::string& fullPath, int width, int height,
                              unsigned pixelFormat) {
    // One texture per path: a repeated request keeps the first and allocates nothing.
    if (madeAhead(fullPath)) {
        return;
    }
    if (SDL_Texture* texture = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, width, height)) {
        madeAhead_.push_back({fullPath, texture});
    }
}

bool TextureUpload::madeAhead(const std::string& fullPath) const {
    return std::any_of(madeAhead_.begin(), madeAhead_.end(), [&](const MadeAhead& m) { return m.path == fullPath; });
}

SDL_Texture* TextureUpload::takeMadeAhead(const std::string& fullPath, const SDL_Surface* surface) {
    auto made =
        std::find_if(madeAhead_.begin(), madeAhead_.end(), [&](const MadeAhead& m) { return m.path == fullPath; });
    if (made == madeAhead_.end()) {
        return nullptr;
    }
    // The entry leaves the list whether or not the texture fits, so ownership passes to the caller
    // or ends below.
    SDL_Texture* texture = made->texture;
    madeAhead_.erase(made);
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    // Rows are later copied without conversion, so format and both sides must match the surface
    // exactly.
    if (format == surface->format->format && w == surface->w && h == surface->h) {
        return texture;
    }
    SDL_DestroyTexture(texture);  // the file changed since its header was read
    return nullptr;
}

bool TextureUpload::start(SDL_Renderer* renderer, const std::string& fullPath, SDL_Surface* surface,
                          TexelSurvey& survey) {
    // Only one upload is held at a time; an unfinished one is dropped here, even if making the new
    // texture then fails.
    discard();
    SDL_Texture* texture = takeMadeAhead(fullPath, surface);
    if (!texture) {
        texture =
            SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    }
    if (!texture) {
        return false;
    }
    // A texture made by SDL_CreateTexture() does not know the surface's blend mode or colour and
    // alpha factors, so they are carried over by hand.
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetSurfaceBlendMode(surface, &blendMode);
    SDL_GetSurfaceColorMod(surface, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(surface, &a);
    SDL_SetTextureBlendMode(texture, blendMode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // Ownership changes hands only from here on, past the last failure, so a false return leaves
    // the surface and survey untouched.
    path_ = fullPath;
    surface_ = surface;
    texture_ = texture;
    survey_ = std::move(survey);
    rowsDone_ = 0;
    return true;
}

bool TextureUpload::advance(std::size_t bytes) {
    if (!surface_) {
        return true;
    }
    // At least one row goes each call, so a budget smaller than a row still makes progress. With
    // 4194304 bytes and a pitch of 8192 a band is 512 rows; a picture 1300 high takes 512, 512,
    // then 276, and the third call returns true.
    const int band = std::max(1, static_cast<int>(bytes / static_cast<std::size_t>(surface_->pitch)));
    const int rows = std::min(band, surface_->h - rowsDone_);
    if (rows > 0) {
        const SDL_Rect part{0, rowsDone_, surface_->w, rows};
        SDL_UpdateTexture(texture_, &part, static_cast<const Uint8*>(surface_->pixels) + rowsDone_ * surface_->pitch,
                          surface_->pitch);
        rowsDone_ += rows;
    }
    return rowsDone_ >= surface_->h;
}

SDL_Texture* TextureUpload::finish(TexelSurvey& survey, int& width, int& height) {
    // Needs a started upload, as the surface is read without a check. A budget of the whole
    // picture makes the band its full height, so all remaining rows go at once.
    advance(static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h));
    width = surface_->w;
    height = surface_->h;
    survey = std::move(survey_);
    SDL_FreeSurface(std::exchange(surface_, nullptr));
    path_.clear();
    // Giving the pointer up here keeps a later discard() from destroying a texture the caller now
    // owns.
    return std::exchange(texture_, nullptr);
}

void TextureUpload::discard() {
    if (texture_) {
        SDL_DestroyTexture(std::exchange(texture_, nullptr));
    }
    // SDL_FreeSurface() accepts null, so discarding an empty upload does nothing.
    SDL_FreeSurface(std::exchange(surface_, nullptr));
    path_.clear();
}

}  // namespace engine
