/*
 * Owns a memory surface and the software renderer that draws into it, and saves the picture as a
 * PNG. Saving goes through a small SDL stream whose callbacks append to a std::string, and the
 * finished bytes are then handed to writeWholeFile. An encoding failure returns before that call.
 */
#include "sdl/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "core/DurableFile.h"

namespace engine {

namespace {

// SDL's file output does not tell a short write at its close: the PNG is made in memory
// and written by a writer that checks every byte.
size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // Returning the full count tells SDL that everything was written.
    return count;
}

Sint64 stringSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

// The stream can only append, so a seek moves nothing and answers with the end, whatever was asked
// for.
Sint64 seekToEnd(SDL_RWops* stream, Sint64 /*offset*/, int /*whence*/) { return stringSize(stream); }

// Frees the stream alone; the string belongs to encodePng's caller.
int freeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool encodePng(SDL_Surface* surface, std::string& png, std::string& error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->size = stringSize;
    stream->seek = seekToEnd;
    stream->write = appendToString;
    stream->close = freeStream;
    stream->hidden.unknown.data1 = &png;
    // The final 1 makes SDL_image close the stream through freeStream, so it is not freed again
    // here.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace

SoftwareTarget::SoftwareTarget(Size size) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Checked after the conversion to int, so a width of 0.5 becomes 0 and is refused.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("frame size must be positive");
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        throw std::runtime_error(std::string("cannot create the frame surface: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here,
        // after the error text has been copied.
        const std::string reason = SDL_GetError();
        SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot create the software renderer: " + reason);
    }
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool SoftwareTarget::savePng(const std::string& path, std::string& error) const {
    // SDL may still hold queued drawing; without the flush it could be absent from the saved
    // pixels.
    SDL_RenderFlush(renderer_);
    std::string png;
    if (!encodePng(surface_, png, error)) {
        return false;
    }
    return writeWholeFile(path, png, error);
}

}  // namespace engine
