/*
 * Writes the files the demo game loads into a folder the caller names: a plain coloured picture, a
 * short silent sound and, where available, a font. Only a failure to make the picture is reported
 * to the caller, through false and the error text.
 */
#include "DemoAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

namespace demo {

namespace {

bool writeBlock(const std::filesystem::path& path, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kBlockWidth, kBlockHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, kBlockRed, kBlockGreen, kBlockBlue, 255));
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) {
        // The message is fetched before the surface is freed, so no later library call can replace
        // it.
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

bool writeDemoAssets(const std::string& folder, std::string& error) {
    const std::filesystem::path root(folder);
    // Folder errors are not looked at here; if the picture's folder is missing, saving the picture
    // fails and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(root / "demo", ignored);
    std::filesystem::create_directories(root / "fonts", ignored);
    if (!writeBlock(root / kBlockFile, error)) {
        return false;
    }
    // The headless audio plays nothing but wants whole MP3 frames: one silent frame
    // (MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes).
    std::string frame(417, '\0');
    frame.replace(0, 4, "\xFF\xFB\x90\x00", 4);
    std::ofstream(root / kClickSound, std::ios::binary) << frame;
    const std::filesystem::path font = std::filesystem::path(SKETCH_ASSETS_DIR) / kFontFile;
    // The font is optional, as the demo leaves its caption out without one. Overwriting lets the
    // same folder be filled again.
    if (std::filesystem::exists(font)) {
        std::filesystem::copy_file(font, root / kFontFile, std::filesystem::copy_options::overwrite_existing, ignored);
    }
    return true;
}

}  // namespace demo
