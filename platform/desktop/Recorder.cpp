/*
 * Saves frames of a headless run as numbered pictures and, once the run is over, has ffmpeg join
 * them into a GIF beside their folder. The constructor prepares the folder, afterFrame is called
 * after each frame and keeps one in kEveryNthFrame, and finish comes last. A picture that cannot
 * be written ends the recording and makes finish return false, while trouble with ffmpeg is only
 * reported.
 */
#include "Recorder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "headless/HeadlessRunner.h"

extern char** environ;

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFramePattern = "frame-%05d.png";  // for snprintf and for ffmpeg
constexpr std::size_t kFrameNameLength = sizeof("frame-00000.png") - 1;

// Without this, a run shorter than the one before would leave the old higher numbers in place, and
// ffmpeg would read on into them. Files with other names stay.
void removeEarlierFrames(const fs::path& folder) {
    static const std::regex frameName(R"(frame-\d{5}\.png)");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), frameName)) {
            fs::remove(entry.path());
        }
    }
}

std::string animationPathOf(const std::string& folder) {
    fs::path path(folder);
    if (!path.has_filename()) {
        path = path.parent_path();  // "demo/" names the folder "demo"
    }
    // Appends to the name instead of replacing an extension, so "run.1" gives "run.1.gif".
    return path.string() + ".gif";
}

// ffmpeg reads "%" in an input name as the start of a number pattern; "%%" is a "%".
std::string literalForFfmpeg(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '%') {
            escaped += '%';
        }
    }
    return escaped;
}

// Runs ffmpeg without a shell; -1 when it is not installed.
int runFfmpeg(const std::string& framesPattern, const std::string& animationPath) {
    // Each entry reaches ffmpeg as one argument, so spaces and quotes in a path need no escaping.
    // "-y" overwrites an earlier animation without asking, and the filter makes a palette from the
    // frames themselves before applying it to them.
    const char* arguments[] = {"ffmpeg",
                               "-y",
                               "-loglevel",
                               "error",
                               "-framerate",
                               "10",
                               "-i",
                               framesPattern.c_str(),
                               "-vf",
                               "scale=640:-1:flags=lanczos,split[a][b];[a]palettegen[p];[b][p]paletteuse",
                               animationPath.c_str(),
                               nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
        return -1;
    }
    int status = 0;
    // An ffmpeg ended by a signal has no exit status and counts as a plain failure, 1.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return 1;
    }
    return WEXITSTATUS(status);
}

}  // namespace

Recorder::Recorder(const std::string& folder) : folder_(folder) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error || !fs::is_directory(folder_)) {
        // runHeadless catches this, prints it and returns 1 before any frame is played by the
        // script.
        throw std::runtime_error("cannot make the record folder " + folder_ +
                                 (error ? ": " + error.message() : std::string(": not a folder")));
    }
    removeEarlierFrames(folder_);
    // Only the folder is escaped; the "%05d" must stay a number pattern. afterFrame writes to the
    // plain folder_, which is the same place.
    framesPattern_ = (fs::path(literalForFfmpeg(folder_)) / kFramePattern).string();
}

void Recorder::afterFrame(engine::HeadlessRunner& runner) {
    if (failed_ || runner.frame() % kEveryNthFrame != 0) {
        return;
    }
    // The spare bytes hold the terminator and the extra digits of a number above 99999.
    char name[kFrameNameLength + 8];
    // Numbered by pictures saved, not by the runner's frame, so that the sequence has no gaps for
    // ffmpeg to stop at.
    std::snprintf(name, sizeof name, kFramePattern, static_cast<int>(recorded_));
    const std::string path = (fs::path(folder_) / name).string();
    if (!runner.screenshot(path)) {
        std::fprintf(stderr, "record: cannot write %s; recording stops\n", path.c_str());
        failed_ = true;
        return;
    }
    ++recorded_;
}

bool Recorder::finish() {
    std::printf("record: %lu frames in %s\n", recorded_, folder_.c_str());
    // With no pictures there is nothing to join, and that alone is no failure.
    if (recorded_ == 0) {
        return !failed_;
    }
    const std::string animation = animationPathOf(folder_);
    const int result = runFfmpeg(framesPattern_, animation);
    if (result < 0) {
        std::printf("record: ffmpeg is not installed, so no animation was made\n");
    } else if (result == 0) {
        std::printf("record: animation %s\n", animation.c_str());
    } else {
        std::fprintf(stderr, "record: ffmpeg could not make %s\n", animation.c_str());
    }
    return !failed_;
}

}  // namespace desktop
