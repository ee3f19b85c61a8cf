#include "sdl/SessionInputs.h"

#include "sdl/WindowRunner.h"

namespace engine {

SessionInputs::SessionInputs(std::optional<WindowReplay> replay, std::string recordPath,
                             ScriptPlayer::Runner lifecycle) :
    recorder_(std::move(recordPath)) {
    if (!replay) {
        return;
    }
    recorded_ = FrameTransform::fit(FrameTransform::frameFor(replay->recordedWindow), replay->recordedWindow);
    lifecycle.toFrame = [this](Vec2 point) { return recorded_.toFrame(point); };
    player_.emplace(std::move(replay->script), std::move(lifecycle));
    capture_ = std::move(replay->capture);
}

void SessionInputs::begin(const ReplayHeader& header, const FrameTransform& launched) {
    launched_ = player_ ? recorded_ : launched;
    recorder_.begin(header);
}

bool SessionInputs::drawOver(SDL_Renderer* renderer, const FrameTransform& shown) {
    return player_ && trail_.draw(renderer, shown);
}

void SessionInputs::capture() {
    if (player_) {
        player_->takeCaptures(capture_);
    }
}

// Touches reach the game in its frame; a script counts in the window's pixels, of the
// window as it was at launch (later resizes only rescale the frame). Only the back key
// among the keys reaches the game; the others are the window's own.
void SessionInputs::noteInput(unsigned long step, EventDispatcher::Input input, Vec2 framePoint, KeyCode key) {
    trail_.follow(input, framePoint);
    recorder_.input(step, input, launched_.toWindow(framePoint), key);
}

}  // namespace engine
