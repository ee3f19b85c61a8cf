// The page's events as the game's: the browser's Back is the back key, a hidden tab is the
// application going to the background and a visible one its return. Each goes through SDL's
// queue, in order with the input, as the native window's events do.
#include "Browser.h"

#include <SDL.h>
#include <emscripten.h>

namespace {

void push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

EM_JS(void, pageOfferShare, (const char* code), { sketchPage.offerShare(UTF8ToString(code)); });
EM_JS(void, pageShowReplayProblem, (const char* why), { sketchPage.showReplayProblem(UTF8ToString(why)); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sketch_back() {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    push(event);
}

EMSCRIPTEN_KEEPALIVE void sketch_visibility(int hidden) {
    SDL_Event event{};
    event.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    push(event);
}

}  // extern "C"

namespace web {

void gameEnded() { EM_ASM(sketchPage.gameEnded();); }

void offerShare(const std::string& code) { pageOfferShare(code.c_str()); }

void withdrawShare() { EM_ASM(sketchPage.withdrawShare();); }

void showWatching() { EM_ASM(sketchPage.showWatching();); }

void showReplayEnd() { EM_ASM(sketchPage.showReplayEnd();); }

void showReplayProblem(const std::string& why) { pageShowReplayProblem(why.c_str()); }

// A coarse main pointer is a finger; a phone with a mouse attached reports a fine one.
bool touchScreen() { return EM_ASM_INT(return window.matchMedia('(pointer: coarse)').matches ? 1 : 0;) != 0; }

}  // namespace web
