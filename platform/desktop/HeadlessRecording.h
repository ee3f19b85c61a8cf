#pragma once
#include <string>

#include "runtime/InputRecorder.h"

namespace engine {
class HeadlessRunner;
}

namespace desktop {

// A headless run's inputs (the scripted player's touches, a script's) recorded as a replay
// of the session, as a window records its own: frames count game steps, points the
// window's pixels. Begun once the runner holds the session's store; ended, with the quit
// at the run's last frame, by finish().
class HeadlessRecording {
public:
    HeadlessRecording(const std::string& path, const engine::ReplayHeader& header, engine::HeadlessRunner& runner);
    ~HeadlessRecording();
    HeadlessRecording(const HeadlessRecording&) = delete;
    HeadlessRecording& operator=(const HeadlessRecording&) = delete;

    // False, with the reason on stderr, when the file cannot be written.
    bool finish();

private:
    engine::InputRecorder recorder_;
    engine::HeadlessRunner& runner_;
};

}  // namespace desktop
