// Pictures and texts into the texture table; frames on to the drawer.
#include "sdl/draw/SdlGraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <utility>

#include "sdl/draw/SimulationDevice.h"

namespace engine {

namespace {

// An empty text still has a line height; one transparent pixel stands for its picture.
SDL_Surface* emptyTextSurface() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_FillRect(surface, nullptr, 0);
    }
    return surface;
}

// Scanning costs time at load, so on an accelerated renderer only pictures small enough
// to be stretched over large areas (the full-window backgrounds) are looked at; larger
// ones always blend. The software path surveys every picture: it draws only their
// visible boxes.
constexpr int kMaxScannedTexels = 512 * 512;

TexelSurvey surveyOf(SDL_Surface* surface, bool everyPicture) {
    if (!everyPicture && surface->w * surface->h > kMaxScannedTexels) {
        return {};
    }
    const bool converts = surface->format->format != SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb = converts ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : surface;
    TexelSurvey survey = surveyTexels(argb, false);
    if (converts) {
        SDL_FreeSurface(argb);
    }
    if (!everyPicture) {
        survey.visible = {};
    }
    return survey;
}

// A texture filled ahead takes this much of a frame's time at most (about 2 ms).
constexpr std::size_t kUploadBytesPerFrame = 4u << 20;
// Making a texture this large (clearing its memory) takes a large share of a frame by
// itself (the smoke's sheet, 31 MB: 12 ms), so it is made when the batch is asked for.
constexpr std::size_t kMadeAheadBytes = 4 * kUploadBytesPerFrame;

}  // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer) :
    renderer_(renderer), drawer_(renderer, textures_), redraw_(textures_) {}

void SdlGraphicsDevice::prefetch(const std::vector<std::string>& fullPaths) {
    if (software()) {
        makeLargeTexturesAhead(fullPaths);
    }
    prefetched_.start(fullPaths, pictureFormat(), software());
}

// Before the workers start: their decoding would slow the clearing down, both touching
// fresh memory. A file whose header cannot be read is left to its decode to say why.
void SdlGraphicsDevice::makeLargeTexturesAhead(const std::vector<std::string>& fullPaths) {
    for (const std::string& path : fullPaths) {
        int width = 0, height = 0;
        std::string error;
        if (readPngSize(path, width, height, error) &&
            std::size_t(width) * std::size_t(height) * 4 >= kMadeAheadBytes) {
            upload_.makeAhead(renderer_, path, width, height, pictureFormat());
        }
    }
}

// SDL's software blitters blend pictures fastest when they share the frame's pixel order
// (any other order takes a per-channel path); accelerated renderers take what comes.
unsigned SdlGraphicsDevice::pictureFormat() const { return software() ? SDL_PIXELFORMAT_ARGB8888 : 0; }

bool SdlGraphicsDevice::loadAhead(const std::string& fullPath) {
    if (!software()) {
        return prefetched_.ready(fullPath);
    }
    if (upload_.holds(fullPath)) {
        return upload_.advance(kUploadBytesPerFrame);
    }
    if (!prefetched_.ready(fullPath)) {
        return false;
    }
    TexelSurvey survey;
    SDL_Surface* surface = prefetched_.take(fullPath, survey);
    if (!surface) {
        return true;  // not prefetched, or not decodable: loadTexture() decodes it, or says why not
    }
    if (!upload_.start(renderer_, fullPath, surface, survey)) {
        SDL_FreeSurface(surface);
        return true;
    }
    return false;  // making the texture is this frame's share
}

unsigned SdlGraphicsDevice::loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) {
    if (upload_.holds(fullPath)) {
        return finishUpload(width, height);
    }
    TexelSurvey survey;
    SDL_Surface* surface = prefetched_.take(fullPath, survey);
    const bool lastPrefetched = surface && prefetched_.allTaken();
    if (!surface) {
        surface = decodePicture(fullPath, pictureFormat(), software() ? &survey : nullptr);
    }
    if (!surface) {
        error = IMG_GetError();
        return 0;
    }
    // Asked for before its turn to load ahead came: into the texture made for it (a picture
    // being filled meanwhile is decoded again when its turn comes).
    if (upload_.madeAhead(fullPath) && upload_.start(renderer_, fullPath, surface, survey)) {
        return finishUpload(width, height);
    }
    width = surface->w;
    height = surface->h;
    const unsigned handle = adoptSurface(surface, software() ? &survey : nullptr, error);
    if (lastPrefetched) {
        returnFreedPictureMemory();  // the batch's decoded surfaces, all freed now
    }
    return handle;
}

unsigned SdlGraphicsDevice::finishUpload(int& width, int& height) {
    TexelSurvey uploaded;
    SDL_Texture* texture = upload_.finish(uploaded, width, height);
    const unsigned handle = textures_.add(texture, std::move(uploaded));
    if (prefetched_.allTaken()) {
        returnFreedPictureMemory();
    }
    return handle;
}

unsigned SdlGraphicsDevice::createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text,
                                              int hAlign, int& width, int& height, std::string& error) {
    TTF_Font* font = fonts_.get(fontPath, pixelSize, error);
    if (!font) {
        return 0;
    }
    if (utf8Text.empty()) {
        width = 0;
        height = TTF_FontHeight(font);
        return adoptSurface(emptyTextSurface(), nullptr, error);
    }
    TTF_SetFontWrappedAlign(font, wrappedAlignment(hAlign));
    // White glyphs, so that the vertex colour gives the label its colour.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8Text.c_str(), white, 0);
    if (!surface) {
        error = TTF_GetError();
        return 0;
    }
    width = surface->w;
    height = surface->h;
    return adoptSurface(surface, nullptr, error);
}

unsigned SdlGraphicsDevice::adoptSurface(SDL_Surface* surface, TexelSurvey* surveyed, std::string& error) {
    if (!surface) {
        error = SDL_GetError();
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    TexelSurvey survey;
    if (surveyed) {
        survey = std::move(*surveyed);
    } else if (texture) {
        survey = surveyOf(surface, software());
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        error = SDL_GetError();
        return 0;
    }
    return textures_.add(texture, std::move(survey));
}

void SdlGraphicsDevice::destroyTexture(unsigned handle) {
    if (textures_.find(handle)) {
        drawer_.forgetTexture(handle);
        textures_.destroy(handle);
    }
}

SDL_Texture* SdlGraphicsDevice::sdlTexture(unsigned handle) const {
    const TextureSlot* slot = textures_.find(handle);
    return slot ? slot->texture : nullptr;
}

void SdlGraphicsDevice::setFrameTransform(const FrameTransform& transform) {
    redraw_.forget();  // the frame moves, and the margins around it change
    drawer_.setTransform(transform);
}

void SdlGraphicsDevice::render(const Renderer& list) {
    const bool cleared = drawer_.startFrame(list);
    if (!(drawer_.software() && redraw_.redraw(list, drawer_, cleared))) {
        drawer_.drawWhole(list, cleared);
    }
    drawer_.makeOnePrepared();
}

void SdlGraphicsDevice::setClipRect(bool enabled, Rect framePixels) { drawer_.setClipRect(enabled, framePixels); }

void SdlGraphicsDevice::present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
