#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Host.h"
#include "core/Math.h"
#include "runtime/GameSession.h"

namespace engine {

// Without a data folder the run keeps its store in a fresh temporary folder.
struct RunOptions : SessionSettings {
    std::string tracePath;  // "" = no trace file
    bool keepTrace = true;  // the trace in memory, for traceLines() and countTrace()
    bool skipDrawing = false;
    // Nothing is drawn at all and no picture is decoded: the game runs on the sizes its
    // layout reads (a picture's from its file's header). No shot can be taken.
    bool simulateOnly = false;
};

// Runs the game without a display: a software renderer on a memory surface, a fixed
// step of the director's animation interval per frame and no waiting between frames.
// Every observable effect (sounds, host calls, store writes, log lines, director
// operations, lifecycle) is recorded as one JSON line of the trace.
class HeadlessRunner {
public:
    explicit HeadlessRunner(RunOptions options);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    void launch();                   // the options' application factory, its launch handler
    void step(int frames = 1);       // main-loop iterations with the fixed dt
    void runSeconds(float seconds);  // ceil(seconds / dt) frames

    // Window pixels, origin lower left, mapped into the game's frame; applied before the
    // next step.
    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);
    void tap(Vec2 p);  // down, one step, up
    // A window pixel (origin lower left) in the game's frame, where touches go.
    static Vec2 inFrame(Vec2 windowPoint);

    void backKey();
    void background();
    void foreground();

    bool screenshot(const std::string& pngPath);  // a failure is named in the log
    std::string dumpJson() const;                 // the running scene as one JSON tree
    unsigned long frame() const;
    const std::vector<std::string>& traceLines() const;       // every trace line so far, JSON text
    const std::string& traceError() const;                    // "" while the trace file holds every line
    std::size_t countTrace(const std::string& needle) const;  // lines containing the text

    void setHost(Host* host);  // the real host to wrap (default: the engine's default host)
    // The game's way to end the run (the host's finishGame): the script player stops after
    // the current frame.
    void requestQuit();
    bool isQuitRequested() const;
    // The game's current event number, carried by achievement reports.
    void setEventNumberSource(std::function<int()> source);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
