#pragma once
#include <string>

namespace engine {
class HeadlessRunner;
}

namespace desktop {

// Records a headless run as a demo: every Nth frame as "frame-00000.png", "frame-00001.png"
// ... in a folder, and at the end, when ffmpeg is installed, an animated GIF beside the
// folder ("DIR.gif"). Frames of an earlier recording into the same folder are removed.
class Recorder {
public:
    static constexpr unsigned long kEveryNthFrame = 6;  // 10 pictures a second of game time

    // Throws std::runtime_error, naming the folder, when it cannot be made.
    explicit Recorder(const std::string& folder);

    void afterFrame(engine::HeadlessRunner& runner);

    // Makes the animation; false when a frame could not be written. Reports on stdout.
    bool finish();

private:
    std::string folder_;
    std::string framesPattern_;  // ffmpeg's name for the sequence
    unsigned long recorded_ = 0;
    bool failed_ = false;
};

}  // namespace desktop
