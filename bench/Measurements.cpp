/*
 * Turns runs of the game into named figures for frame cost, headless speed, startup and
 * allocations. Three of the measurements begin with a game already warmed up in steady play; the
 * startup one times a game from its construction to its first frame. Frame cost needs its own
 * target and device, while the others use the runner's frame. Samples are gathered first and
 * reduced to medians, percentiles or counts afterwards, outside the timed parts.
 */
#include "Measurements.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "RawQuadLoop.h"
#include "Stats.h"
#include "SteadyAllocations.h"
#include "SteadyPlay.h"
#include "core/Director.h"
#include "sdl/draw/SdlGraphicsDevice.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kP99 = 0.99;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The name becomes the prefix of two keys: "draw" gives draw_median_ms and draw_p99_ms.
void addSpread(Figures& figures, const std::string& name, const std::vector<double>& milliseconds) {
    figures.numbers[name + "_median_ms"] = median(milliseconds);
    figures.numbers[name + "_p99_ms"] = percentile(milliseconds, kP99);
}

// A figure of /proc/self/status given in kilobytes (VmHWM: the peak resident memory,
// VmRSS: the resident memory now), in bytes.
double statusBytes(const std::string& field) {
    // The field is compared as a whole word, so it must include the colon. A value of 2048 kB
    // comes back as 2097152.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        // Drops the rest of the line, so that the next word read is again the name at the start of
        // a line.
        status.ignore(4096, '\n');
    }
    // Reached when the file cannot be opened or has no such field.
    return 0;
}

// Needs a game set up with a renderer, as target() and device() are null otherwise. The loop is
// built once, before the clock starts, from the draw list the director still holds from the last
// frame.
std::vector<double> rawFrameTimes(BenchGame& game, int frames) {
    RawQuadLoop raw(game.target()->renderer(), engine::Director::instance().getRenderer(), *game.device());
    std::vector<double> milliseconds;
    milliseconds.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        raw.drawFrame();
        // Timed along with the drawing, as BenchGame::frame() does, so the two figures cover the
        // same work.
        game.target()->finishFrame();
        milliseconds.push_back(millisecondsSince(start));
    }
    return milliseconds;
}

// memcpy of a frame's bytes from one buffer to another.
std::vector<double> frameCopyTimes(engine::Size size, int frames) {
    // Four bytes a pixel: 1920 x 1080 makes 8294400 bytes.
    const std::size_t bytes = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    // Filling both buffers touches their memory before the first timed copy.
    std::vector<unsigned char> from(bytes, 1);
    std::vector<unsigned char> to(bytes, 0);
    std::vector<double> milliseconds;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        milliseconds.push_back(millisecondsSince(start));
        from[static_cast<std::size_t>(i) % bytes] = to[bytes - 1];  // the copy is used
    }
    return milliseconds;
}

// The counts must not be empty, because the largest is dereferenced. For 0, 0, 3, 1 the _max
// figure is 3 and _frames is 2, the number of frames that allocated at all.
void addAllocationFigures(Figures& figures, const std::string& name, const std::vector<std::uint64_t>& counts) {
    figures.numbers[name + "_median"] = median(std::vector<double>(counts.begin(), counts.end()));
    figures.numbers[name + "_max"] = static_cast<double>(*std::max_element(counts.begin(), counts.end()));
    figures.numbers[name + "_frames"] =
        static_cast<double>(std::count_if(counts.begin(), counts.end(), [](std::uint64_t count) { return count > 0; }));
}

}  // namespace

Figures measureFrameCost(RendererKind renderer, int frames, engine::Size windowSize) {
    GameSetup setup = steadyPlaySetup(renderer, false);
    setup.windowSize = windowSize;
    auto game = startSteadyPlay(setup);
    std::vector<double> update;
    std::vector<double> draw;
    std::vector<double> redrawn;
    for (int i = 0; i < frames; ++i) {
        const FrameTime time = game->frame();
        update.push_back(time.updateSeconds * kMillisecondsPerSecond);
        draw.push_back(time.drawSeconds * kMillisecondsPerSecond);
        redrawn.push_back(static_cast<double>(game->device()->redrawnPixels()));
    }
    Figures figures;
    // Read after the loop, so it is the count of the last frame only, the same frame that the raw
    // loop replays below.
    figures.numbers["quads"] = static_cast<double>(engine::Director::instance().getRenderer().quadCount());
    addSpread(figures, "update", update);
    addSpread(figures, "draw", draw);
    figures.numbers["redrawn_pixels_median"] = median(redrawn);
    // Runs while the game is still alive, since the raw loop draws with the game's textures.
    addSpread(figures, "raw", rawFrameTimes(*game, frames));
    addSpread(figures, "memcpy", frameCopyTimes(windowSize, frames));
    figures.texts["renderer"] = game->target()->rendererName();
    return figures;
}

Figures measureHeadlessSpeed(bool draw, int frames) {
    auto game = startSteadyPlay(steadyPlaySetup(std::nullopt, !draw));
    const Clock::time_point start = Clock::now();
    // The runner's own loop does the stepping here, not frame(), so update and drawing are timed
    // as one. 600 frames in 2.5 s give 240 fps.
    game->runner().step(frames);
    const double seconds = millisecondsSince(start) / kMillisecondsPerSecond;
    Figures figures;
    figures.numbers["fps"] = frames / seconds;
    if (draw) {
        figures.numbers["peak_rss_bytes"] = statusBytes("VmHWM:");
        figures.numbers["rss_bytes"] = statusBytes("VmRSS:");
        figures.numbers["texture_bytes"] = static_cast<double>(game->recorder().decodedBytes());
    }
    return figures;
}

Figures measureStartup() {
    // Taken before the constructor, so the data folder, the runner and the launch all count as
    // startup.
    const Clock::time_point start = Clock::now();
    BenchGame game(steadyPlaySetup(std::nullopt, false));
    game.launch();
    game.frame();
    Figures figures;
    // Stored before the files are decoded again, which keeps that second pass out of the startup
    // time.
    figures.numbers["startup_ms"] = millisecondsSince(start);
    const std::vector<std::string>& files = game.recorder().loadedFiles();
    const Clock::time_point decodeStart = Clock::now();
    for (const std::string& file : files) {
        // Calls SDL_image directly, past the recorder, so the list being walked does not grow. A
        // failed load gives null, which SDL_FreeSurface ignores.
        SDL_FreeSurface(IMG_Load(file.c_str()));
    }
    figures.numbers["raw_decode_ms"] = millisecondsSince(decodeStart);
    figures.numbers["files"] = static_cast<double>(files.size());
    return figures;
}

Figures measureAllocations(int frames, bool trap) {
    auto game = startSteadyPlay(steadyPlaySetup(std::nullopt, false));
    const FrameAllocations counts = allocationsPerFrame(game->runner(), frames, trap);
    Figures figures;
    addAllocationFigures(figures, "allocations", counts.all);
    addAllocationFigures(figures, "our_allocations", counts.ours);
    return figures;
}

}  // namespace bench
