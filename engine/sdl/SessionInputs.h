#pragma once
#include <SDL_render.h>

#include <functional>
#include <optional>
#include <string>

#include "core/EventDispatcher.h"
#include "core/FrameTransform.h"
#include "core/KeyCode.h"
#include "core/Math.h"
#include "runtime/InputRecorder.h"
#include "runtime/ReplayHeader.h"
#include "runtime/Script.h"
#include "runtime/ScriptPlayer.h"
#include "sdl/TouchTrail.h"

namespace engine {

struct WindowReplay;

// The inputs of a session in a window: every one that reaches the game is recorded by game
// step as a replay (InputRecorder); while a replay plays, its script's commands reach the
// game in place of the player's (ScriptPlayer, its points counted in the recorded window
// and brought into the game through that window's frame), and its touches are drawn over
// the scene as a fading dot (TouchTrail).
class SessionInputs {
public:
    // `lifecycle` sends the game to the background and back, as the window does.
    SessionInputs(std::optional<WindowReplay> replay, std::string recordPath, ScriptPlayer::Runner lifecycle);
    SessionInputs(const SessionInputs&) = delete;  // the player maps points through this one
    SessionInputs& operator=(const SessionInputs&) = delete;

    bool replaying() const { return player_.has_value(); }
    bool replayFinished() const { return player_ && player_->finished(); }
    // The window the game lays out on: a replay's recorded one, else the window's pixels.
    Size layoutWindow(Size pixels) const { return player_ ? recorded_.window : pixels; }

    // At launch, once the window is open: the recording begins under `header`, its
    // points counted in the frame the game was laid out on (a replay's recorded one).
    void begin(const ReplayHeader& header, const FrameTransform& launched);
    // The replay's commands due before game step `step`; false once it quits.
    bool beforeStep(unsigned long step) { return !player_ || player_->applyUpTo(step); }
    void afterStep(float seconds) { trail_.advance(seconds); }
    // The replay's dot over the drawn scene; true when something was drawn there.
    bool drawOver(SDL_Renderer* renderer, const FrameTransform& shown);
    // The replay's shots and dumps of the frame just drawn, before it is presented.
    void capture();
    // The recording is written every few seconds of play.
    void afterFrame(unsigned long steps) { recorder_.writeIfDue(steps); }
    // The session ends at `steps` with a quit.
    void finish(unsigned long steps) { recorder_.finish(steps); }

    // An input the game received (in its frame), and a lifecycle command of the window.
    void noteInput(unsigned long step, EventDispatcher::Input input, Vec2 framePoint, KeyCode key);
    void noteCommand(unsigned long step, ScriptAction action) { recorder_.command(step, action); }

    const std::string& recorded() const { return recorder_.text(); }

private:
    std::optional<ScriptPlayer> player_;  // the replay playing in place of the player, if any
    FrameTransform recorded_;             // the frame in the recorded window
    std::function<void(const ScriptCommand&)> capture_;
    InputRecorder recorder_;
    FrameTransform launched_;  // the frame in the window at launch: the recording's coordinates
    TouchTrail trail_;         // the replay's touches, drawn over the scene
};

}  // namespace engine
