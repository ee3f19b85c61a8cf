/*
 * Passes text through SDL's clipboard as C strings, which end at the first zero byte.
 */
#include "sdl/SdlClipboard.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_stdinc.h>

namespace engine {

bool SdlClipboard::setText(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

std::string SdlClipboard::text() const {
    char* text = SDL_GetClipboardText();
    // Copied before SDL's buffer is freed; null gives an empty string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace engine
