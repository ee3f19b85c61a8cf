/*
 * Turns a surface into PNG bytes held in a string, through an SDL_RWops whose callbacks append to
 * that string, then passes the finished string to writeWholeFile(). A renderer's picture is first
 * read back into a temporary surface and takes the same path from there. A failed encoding
 * therefore returns before the target path is touched.
 */
#include "sdl/draw/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/DurableFile.h"

namespace engine {

namespace {

// SDL expects the number of objects written, not bytes: `size` * `count` bytes are appended, and
// `count` is returned.
size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 stringSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

// The string grows only at its end, so its size is the position reported for any request.
Sint64 seekToEnd(SDL_RWops* stream, Sint64 /*offset*/, int /*whence*/) { return stringSize(stream); }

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
    // The stream only borrows the string, which must outlive it.
    stream->hidden.unknown.data1 = &png;
    // The 1 makes SDL_image close the stream, which ends in freeStream(); freeing it here too
    // would free it twice.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::string png;
    if (!encodePng(surface, png, error)) {
        return false;
    }
    return writeWholeFile(path, png, error);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The surface has the format asked of SDL_RenderReadPixels below, so the rows land in it
    // unconverted.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        error = SDL_GetError();
    } else {
        saved = savePng(surface, path, error);
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
