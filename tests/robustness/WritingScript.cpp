#include "WritingScript.h"

#include <cstdio>

namespace robustness {

namespace {

// Window pixels in the 480x270 window (a quarter of the 1920-wide design screen).
struct Point {
    float x, y;
};
constexpr Point kStartButton{240, 70};
constexpr Point kBallButton{425, 55};
constexpr Point kPauseButton{460, 250};
constexpr Point kMusicSwitch{262.5f, 157.5f};
// Below the music switch's reach: buttons answer to their unscaled picture size.
constexpr Point kSfxSwitch{262.5f, 90};
constexpr Point kResumeButton{165, 157.5f};

constexpr int kStartTapFrame = 310;  // after the 4 s logo and the start button's fly-in
constexpr int kFirstShotFrame = 400;
constexpr int kShotPeriod = 240;      // throw, ring, pass and catch, with the menu between
constexpr int kHoldFrames = 80;       // a gauge level of 72.5 %: a scored shot
constexpr int kMenuAfterPress = 170;  // the score has been counted by then

struct Tap {
    int after;
    Point at;
};
constexpr Tap kMenuTaps[] = {{0, kPauseButton}, {10, kMusicSwitch}, {15, kSfxSwitch}, {20, kResumeButton}};

void add(std::string& script, int frame, const char* command, Point p) {
    char line[64];
    std::snprintf(line, sizeof line, "%d %s %.1f %.1f\n", frame, command, double(p.x), double(p.y));
    script += line;
}

void tap(std::string& script, int frame, Point p) {
    add(script, frame, "down", p);
    add(script, frame + 1, "up", p);
}

}  // namespace

std::string writingScript(int shots) {
    std::string script;
    tap(script, kStartTapFrame, kStartButton);
    for (int shot = 0; shot < shots; ++shot) {
        const int press = kFirstShotFrame + shot * kShotPeriod;
        add(script, press, "down", kBallButton);
        add(script, press + kHoldFrames, "up", kBallButton);
        for (const Tap& menuTap : kMenuTaps) {
            tap(script, press + kMenuAfterPress + menuTap.after, menuTap.at);
        }
    }
    script += std::to_string(kFirstShotFrame + shots * kShotPeriod) + " quit\n";
    return script;
}

}  // namespace robustness
