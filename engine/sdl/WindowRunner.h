#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/GameSession.h"
#include "runtime/Script.h"
#include "sdl/WindowFrameClock.h"

namespace engine {

// A script played into the window's game in place of the player (a recorded session): its
// commands go in before the game step of their frame number (ScriptPlayer), its points in the
// pixels of a window of `recordedWindow`, on whose frame the game lays out whatever the
// size of the window that shows it. Real input is ignored meanwhile, but for Escape (quit)
// and F11; the window's own background and foreground are the script's alone. The
// script's touches are drawn over the scene as a fading dot (TouchTrail). Once the script
// is played out the game runs on by itself.
struct WindowReplay {
    Script script;
    Size recordedWindow;
    std::string titleNote;  // added to the window's title, as " - NOTE", while it plays
    // A shot or a dump of the script, once the step of its frame has run and been drawn.
    std::function<void(const ScriptCommand&)> capture;
};

struct WindowRunOptions : SessionSettings {
    bool fullscreen = false;
    WindowFrameClock::Now clock;      // empty: SDL's performance counter; a scripted run steps its own
    std::function<void()> launching;  // once the application exists, before its launch handler
    std::string recordPath;           // where the session's inputs go as a replay; "" = kept in memory
    std::string version;              // the game's, named in the replay's header
    std::optional<WindowReplay> replay;
    // The number of the game step about to run, before its inputs go in, and after the
    // last step of a frame the number of the next (a trace's frame numbers).
    std::function<void(unsigned long step)> stepping;
    // Sees the game sent to the background ("background") and back ("foreground"), by the
    // window or by a replay, before the game's handler runs (a trace's lifecycle lines).
    std::function<void(const char* op)> lifecycle;
};

// Runs the game in an SDL window: real input, the mixer's sound, and the game advanced in
// fixed steps of the animation interval, as many as the measured time between displayed
// frames holds (FixedStep), so that it plays as in the headless runner on any display.
// The window opens when the game asks for its view at launch, with the title the game
// gives it. Its life is: set up (construct, launch), step one frame at a time, tear
// down (destroy). run() is the desktop's paced loop around the step; a loop owned by
// someone else (a browser's frame callback) calls stepFrame() itself.
class WindowRunner {
public:
    explicit WindowRunner(WindowRunOptions options);  // throws std::runtime_error (no display)
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    void launch();  // throws std::runtime_error when the game opens no window

    // Handles the pending events, then runs the steps due and presents one frame unless
    // the game was in the background or had its animation stopped. Never waits. Returns
    // false once a quit has been asked for; the runner is then only to be destroyed.
    bool stepFrame();

    // Steps frames paced to the director's animation interval, sleeping in the event
    // queue while there is nothing to draw, until the window is closed or a quit is
    // requested.
    void run();

    // The session so far as a replay: its header (version, window size, seed, language,
    // the stored progress it began with) and every input by game step since launch.
    const std::string& recordedInputs() const;

    // Game steps run since launch: the frame numbers of the recorded inputs and of a replay.
    unsigned long steps() const;
    // Whether a replay is playing and all of it has gone in (false without one).
    bool replayFinished() const;
    // The frame as drawn so far into the window, as a PNG: a replay's shots, which are
    // taken before the frame is presented. False, with `error` set, when it cannot be.
    bool screenshot(const std::string& pngPath, std::string& error) const;

    // Ends run() after the current frame; safe from any game or host callback.
    static void requestQuit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
