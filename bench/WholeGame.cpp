/*
 * Plays a fixed script of touches from launch onwards and reports the time of the frames as
 * overall figures, a histogram and the slowest frame of each moment. In the main loop touchesAt()
 * first presses or releases what the script has due, then the frame is timed, and momentAt() names
 * the moment it is booked under. Script and loop share one frame number starting at 1; the very
 * first frame is timed separately, before the loop. Each touch relies on the game having reached
 * the right screen by its frame, so moving one step can upset those after it.
 */
#include "WholeGame.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "Stats.h"
#include "core/Director.h"
#include "core/FrameTransform.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMillisecondsPerSecond = 1000.0;
// About 16.67 ms, the time one frame has at 60 a second.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kDesignWidth = 1920;

// Points in the design's 1920 x 1080 frame.
constexpr engine::Vec2 kStart{960, 280};
constexpr engine::Vec2 kShoot{1700, 220};
constexpr engine::Vec2 kPause{1840, 1000};
constexpr engine::Vec2 kResume{660, 630};
constexpr engine::Vec2 kRetry{960, 540};
constexpr engine::Vec2 kResetButton{1050, 380};
constexpr engine::Vec2 kConfirmReset{800, 490};
constexpr int kTap = 1;
constexpr int kScoringHold = 80;  // the gauge at about 72 %: a swish
constexpr int kMissingHold = 40;  // about 33 %: a miss

// What the player does, and the moment that begins with it; a moment lasts until the next
// one begins. Frames of 60 a second from launch.
struct Step {
    // The touch goes down just before this frame and up just before frame + heldFrames: the shot
    // at 420, held for 80, is released before frame 500.
    int frame;
    int heldFrames;  // 0: no touch, only a new moment
    engine::Vec2 at;
    const char* moment;
};
// Rows must stay in ascending order of frame, because momentAt() takes the last one that has
// begun. A moment's name may occur again, and its frames then share one pair of figures.
const Step kGame[] = {
    {1, 0, {}, "logo"},
    {240, 0, {}, "start_screen"},  // the logo gives way to the start menu flying in
    {310, kTap, kStart, "start_and_scenery"},
    {420, kScoringHold, kShoot, "score"},
    {620, kTap, kPause, "pause_menu"},
    {700, kTap, kResume, "resume"},
    {780, kMissingHold, kShoot, "misses"},
    {930, kMissingHold, kShoot, "misses"},
    {1080, kMissingHold, kShoot, "misses"},
    {1130, 0, {}, "game_over"},
    {1300, kTap, kRetry, "retry"},
    {1420, kScoringHold, kShoot, "score"},
    {1620, kMissingHold, kShoot, "misses"},
    {1770, kMissingHold, kShoot, "misses"},
    {1920, kMissingHold, kShoot, "misses"},
    {1970, 0, {}, "game_over"},
    {2140, kTap, kRetry, "retry"},
    {2250, kTap, kPause, "pause_menu"},
    {2280, kTap, kResetButton, "reset_menu"},
    {2300, kTap, kConfirmReset, "reset"},
    {2420, 0, {}, "bare_court"},
};
// The loop stops before this number, so it times frames 1 to 2599.
constexpr int kGameFrames = 2600;
// Until the start, frames come at the pace of a window's, so that what decodes meanwhile
// has the time it has there; from then on they follow each other at once.
constexpr int kPacedFrames = 310;

// The histogram's bins by their upper edges, in milliseconds; one more bin holds the rest.
struct Bin {
    double upper;
    const char* name;
};
constexpr Bin kBins[] = {{1, "1"},     {2, "2"},    {4, "4"}, {8, "8"}, {12, "12"}, {kFrameBudgetMs, "16.7"},
                         {33.3, "33"}, {66.7, "67"}};

engine::Vec2 inWindow(engine::Vec2 design) {
    const engine::FrameTransform& transform = engine::Director::instance().getFrameTransform();
    // Scales from the design's width to the frame's, then lets the transform place the point in
    // the window. With a frame 960 wide, kStart (960, 280) becomes (480, 140) before toWindow().
    return transform.toWindow(design * (transform.frame.width / kDesignWidth));
}

void touchesAt(BenchGame& game, int frame) {
    // The whole table is searched each time, since a release falls on a frame that has no row of
    // its own. This happens outside the timed part.
    for (const Step& step : kGame) {
        if (step.heldFrames == 0) {
            continue;
        }
        if (frame == step.frame) {
            game.runner().touchDown(inWindow(step.at));
        } else if (frame == step.frame + step.heldFrames) {
            game.runner().touchUp(inWindow(step.at));
        }
    }
}

const char* momentAt(int frame) {
    // Starting with the first row gives a name even to a frame before it. Frame 500 is "score", as
    // the row at 420 is the last to have begun.
    const char* moment = kGame[0].moment;
    for (const Step& step : kGame) {
        if (step.frame <= frame) {
            moment = step.moment;
        }
    }
    return moment;
}

double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(4096, '\n');
    }
    // Also the result when the status file cannot be read.
    return 0;
}

void addHistogram(Figures& figures, const std::vector<double>& milliseconds) {
    // The lower edge belongs to the bin and the upper one does not: exactly 4 ms counts under "8".
    // Bins are not cumulative, so each frame is counted once.
    const auto between = [&](double lower, double upper) {
        return double(std::count_if(milliseconds.begin(), milliseconds.end(),
                                    [&](double ms) { return ms >= lower && ms < upper; }));
    };
    double lower = 0;
    for (const Bin& bin : kBins) {
        figures.numbers[std::string("histogram_under_") + bin.name + "_ms"] = between(lower, bin.upper);
        lower = bin.upper;
    }
    // The last bin's name is reused for the open end, giving histogram_over_67_ms; 1e300 stands in
    // for no upper limit.
    figures.numbers[std::string("histogram_over_") + std::end(kBins)[-1].name + "_ms"] = between(lower, 1e300);
}

}  // namespace

Figures measureWholeGame(engine::Size windowSize) {
    // Taken before the game is built, so first_frame_ms includes setup and launch, while
    // first_frame_draw_ms covers the drawing alone.
    const Clock::time_point start = Clock::now();
    GameSetup setup;
    setup.renderer = RendererKind::Software;
    setup.windowSize = windowSize;
    setup.storeEntries = R"(<entry key="bestscore" type="int" value="999"/>)";
    BenchGame game(setup);
    game.launch();
    const FrameTime first = game.frame();
    Figures figures;
    figures.numbers["first_frame_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    figures.numbers["first_frame_draw_ms"] = first.drawSeconds * kMillisecondsPerSecond;
    std::vector<double> all;
    all.reserve(kGameFrames);
    const auto frameInterval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point due = Clock::now();
    for (int frame = 1; frame < kGameFrames; ++frame) {
        if (frame < kPacedFrames) {
            // The due time advances by a fixed step instead of from the current time, so
            // oversleeping does not add up. After a slow frame the next ones start at once until
            // the schedule is met again.
            due += frameInterval;
            std::this_thread::sleep_until(due);
        }
        touchesAt(game, frame);
        const FrameTime time = game.frame();
        // Only what frame() measured itself; the sleep and the touches are left out.
        const double ms = (time.updateSeconds + time.drawSeconds) * kMillisecondsPerSecond;
        all.push_back(ms);
        const std::string moment = std::string("moment_") + momentAt(frame);
        // A moment's first frame creates the entry at 0, which any positive time then beats. The
        // reference stays valid when the next key is inserted, as std::map does not move its
        // elements.
        double& slowest = figures.numbers[moment + "_max_ms"];
        if (ms > slowest) {
            slowest = ms;
            figures.numbers[moment + "_slowest_frame"] = frame;
        }
    }
    figures.numbers["frames"] = double(all.size());
    figures.numbers["frame_median_ms"] = median(all);
    figures.numbers["frame_p99_ms"] = percentile(all, 0.99);
    // Safe to dereference because the loop has added a sample for every frame it ran.
    figures.numbers["frame_max_ms"] = *std::max_element(all.begin(), all.end());
    figures.numbers["frames_over_budget"] =
        double(std::count_if(all.begin(), all.end(), [](double ms) { return ms > kFrameBudgetMs; }));
    addHistogram(figures, all);
    const double textureBytes = double(game.recorder().decodedBytes());
    const double frameBytes = double(windowSize.width) * double(windowSize.height) * 4;
    figures.numbers["peak_rss_bytes"] = peakResidentBytes();
    figures.numbers["texture_bytes"] = textureBytes;
    // How many times over the peak memory exceeds the textures made plus one frame at 4 bytes a
    // pixel. With 40000000 bytes of textures and a 1920 x 1080 frame of 8294400, a peak of
    // 96588800 gives 2.
    figures.numbers["peak_over_textures_and_frame"] = peakResidentBytes() / (textureBytes + frameBytes);
    return figures;
}

}  // namespace bench
