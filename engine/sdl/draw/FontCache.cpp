/*
 * Opens fonts on first request, hands out the same pointer for later requests of that path and
 * size, and closes them all together. The cache owns the fonts, so a pointer from get is dead
 * after clear or destruction.
 */
#include "sdl/draw/FontCache.h"

#include <SDL_ttf.h>

#include "runtime/FontFileCheck.h"

namespace engine {

FontCache::~FontCache() { clear(); }

TTF_Font* FontCache::get(const std::string& path, int pixelSize, std::string& error) {
    auto key = std::make_pair(path, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // Checked before each first open at a size: only the table directory is read.
    if (std::string damage = fontFileDamage(path); !damage.empty()) {
        // Failures are not stored, so the next request for this font checks and tries again.
        error = damage;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    fonts_.emplace(std::move(key), font);
    return font;
}

void FontCache::clear() {
    for (auto& entry : fonts_) {
        TTF_CloseFont(entry.second);
    }
    fonts_.clear();
}

int wrappedAlignment(int hAlign) {
    switch (hAlign) {
        case 1: return TTF_WRAPPED_ALIGN_CENTER;
        case 2: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace engine
