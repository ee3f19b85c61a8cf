// One game start-up in miniature, for a test that runs it many times in a row: the
// libraries, the mixer on SDL's dummy device, pictures decoded on several threads that
// all start at the same moment (as the sheet prefetch's workers may), then one effect
// played. Exit 0 when the effect plays, 1 when it does not.
#include <SDL.h>
#include <SDL_image.h>

#include <barrier>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/FileUtils.h"
#include "sdl/MixerAudio.h"
#include "sdl/SdlLibraries.h"

namespace {

constexpr int kDecoders = 8;
constexpr const char* kPicture = SKETCH_ASSETS_DIR "/res/objects/shadow/shadow_01@1920.png";

void decodeTogether() {
    std::barrier start(kDecoders);
    std::vector<std::jthread> decoders;
    for (int i = 0; i < kDecoders; ++i) {
        decoders.emplace_back([&start] {
            start.arrive_and_wait();
            SDL_FreeSurface(IMG_Load(kPicture));
        });
    }
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlLibraries libraries{false};
    engine::FileUtils::instance().setAssetRoot(SKETCH_ASSETS_DIR);
    const auto audio = engine::MixerAudio::open();
    decodeTogether();
    return audio->playEffect("res/music/sfx/sfx_throw.mp3", false, 1.0f, 0.0f, 1.0f) != 0 ? 0 : 1;
}
