/*
 * Runs the benchmark program again as child processes, reads the figures they print, and prints
 * tables of medians. runAllBenchmarks asks measureRepeatedly for one kind of measurement at a
 * time; that starts each child through runProcess, turns its text into Figures and lets mediansOf
 * reduce the runs to one Medians. The software renderer's draw time is carried on to
 * printCostPerPixel as its 1920x1080 reference, so it has to be measured first. Failures travel up
 * as an empty optional or false and end the whole run with exit code 1, after whatever was already
 * printed.
 */
#include "BenchDriver.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "Stats.h"

namespace bench {

namespace {

constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;
// The targets only decide between "met" and "MISSED" in the printed note; missing one leaves the
// exit code at 0.
constexpr double kFrameRatioTarget = 1.10;
constexpr double kStartupRatioTarget = 1.2;
constexpr double kNoDrawFpsTarget = 20000;

struct Medians {
    Figures figures;  // the median of every number, the texts of the first run
    // A name absent from the figures reads as 0 instead of throwing, so a misspelt name shows up
    // as a zero in the table or as an odd ratio.
    double number(const std::string& name) const {
        auto found = figures.numbers.find(name);
        return found == figures.numbers.end() ? 0 : found->second;
    }
};

// Gives the command's whole standard output, or nothing when the command could not start, was
// killed by a signal or exited with a code other than 0. Empty output from a successful command is
// still a value; assetGenerationSeconds relies on that, as its output goes to /dev/null.
std::optional<std::string> runProcess(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, read);
    }
    // pclose waits for the child and returns a wait status, not an exit code, hence the macros; -1
    // means that no status could be had.
    const int status = pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

// Needs at least one run. The first run decides the names: a later run that lacks one makes at()
// throw, and a name found only in a later run is dropped.
Medians mediansOf(const std::vector<Figures>& runs) {
    Medians medians;
    medians.figures.texts = runs.front().texts;
    for (const auto& [name, ignored] : runs.front().numbers) {
        std::vector<double> values;
        for (const Figures& run : runs) {
            values.push_back(run.numbers.at(name));
        }
        medians.figures.numbers[name] = median(values);
    }
    return medians;
}

std::optional<Medians> measureRepeatedly(const std::string& self, const std::string& arguments, int runs) {
    std::vector<Figures> results;
    for (int run = 0; run < runs; ++run) {
        // The quotes keep a program path with spaces in one piece for the shell; a command reads
        // like '/path/bench' measure frame software 600 1280x720.
        const std::optional<std::string> output = runProcess("'" + self + "' measure " + arguments);
        if (!output) {
            std::fprintf(stderr, "sketch-bench: the measurement \"%s\" failed\n", arguments.c_str());
            return std::nullopt;
        }
        results.push_back(Figures::parse(*output));
    }
    return mediansOf(results);
}

// Seconds to draw every asset into an empty folder, as a clean build does.
std::optional<double> assetGenerationSeconds(int runs) {
    std::vector<double> seconds;
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "sketch-bench-assets";
    for (int run = 0; run < runs; ++run) {
        // Emptied before the clock starts, so that deleting the previous run's files is not timed.
        std::filesystem::remove_all(base);
        const auto start = std::chrono::steady_clock::now();
        if (!runProcess(std::string("'") + SKETCH_ASSETGEN + "' --out '" + base.string() + "' >/dev/null")) {
            std::fprintf(stderr, "sketch-bench: the asset generator failed\n");
            return std::nullopt;
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(base);
    return median(seconds);
}

// Takes the first "model name" line, since /proc/cpuinfo repeats it for each logical processor,
// and skips the colon and the space after it: "model name : X" gives "X".
std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            return line.substr(line.find(':') + 2);
        }
    }
    return "unknown CPU";
}

void heading(const std::string& title) { std::printf("\n%s\n", title.c_str()); }

// Values print with four significant digits, so 23456 appears as 2.346e+04.
void row(const char* figure, double value, const char* unit, const std::string& note = "") {
    std::printf("  %-44s %12.4g %-4s %s\n", figure, value, unit, note.c_str());
}

// The first character of the comparison picks the direction, and reaching the target exactly
// counts as met: 1.08 against 1.10 with "<=" gives "target <= 1.10: met".
std::string ratioNote(double ratio, double target, const char* comparison) {
    char text[96];
    const bool met = comparison[0] == '<' ? ratio <= target : ratio >= target;
    std::snprintf(text, sizeof text, "target %s %.2f: %s", comparison, target, met ? "met" : "MISSED");
    return text;
}

void printFrameCost(const char* title, const Medians& m) {
    heading(std::string("Frame cost, 1920x1080 steady play, ") + title +
            " renderer: " + m.figures.texts.at("renderer") + ", " + std::to_string(int(m.number("quads"))) + " quads");
    row("update, median", m.number("update_median_ms"), "ms");
    row("update, 99th percentile", m.number("update_p99_ms"), "ms");
    row("draw (ours), median", m.number("draw_median_ms"), "ms");
    row("draw (ours), 99th percentile", m.number("draw_p99_ms"), "ms");
    row("same quads, raw SDL_RenderGeometry, median", m.number("raw_median_ms"), "ms");
    row("same quads, raw SDL_RenderGeometry, 99th pct", m.number("raw_p99_ms"), "ms");
    row("copy of one frame's bytes (memcpy), median", m.number("memcpy_median_ms"), "ms");
    // The raw figure is for the same quads handed straight to SDL, so the ratio shows what our own
    // drawing adds: 2.1 ms against 2.0 ms gives 1.05.
    const double ratio = m.number("draw_median_ms") / m.number("raw_median_ms");
    row("draw ours / raw (medians)", ratio, "", ratioNote(ratio, kFrameRatioTarget, "<="));
    const double bound = m.number("draw_median_ms") / m.number("memcpy_median_ms");
    row("draw ours / memcpy of a frame (medians)", bound, "");
}

// The software renderer's cost per megapixel at other window sizes, against 1080p's.
bool printCostPerPixel(const std::string& self, const DriverOptions& options, double fullHdMilliseconds) {
    heading("Software drawing per megapixel, steady play, against 1920x1080");
    constexpr double kFullHdMegapixels = 1920.0 * 1080.0 / 1e6;
    // 1920x1080 is 2.0736 megapixels, so a median of 4.1472 ms becomes 2 ms per megapixel.
    const double fullHd = fullHdMilliseconds / kFullHdMegapixels;
    row("1920x1080", fullHd, "ms/MP");
    for (const char* size : {"960x540", "1280x720", "2560x1440", "3840x2160"}) {
        const std::optional<Medians> cost =
            measureRepeatedly(self, "frame software " + std::to_string(options.frames) + " " + size, options.runs);
        if (!cost) {
            return false;
        }
        int width = 0;
        int height = 0;
        std::sscanf(size, "%dx%d", &width, &height);
        // Dividing by the window's own area makes the sizes comparable: 1.5552 ms at 960x540,
        // which is 0.5184 megapixels, gives 3 ms per megapixel, and against 2 at 1080p the note
        // says "1.50 x 1080p's".
        const double perMegapixel = cost->number("draw_median_ms") / (width * double(height) / 1e6);
        char note[64];
        std::snprintf(note, sizeof note, "%.2f x 1080p's", perMegapixel / fullHd);
        row(size, perMegapixel, "ms/MP", note);
    }
    return true;
}

}  // namespace

int runAllBenchmarks(const DriverOptions& options, const std::string& self) {
    const std::string frames = std::to_string(options.frames);
    std::printf("Sketch Hoops benchmarks: medians of %d runs, %d measured frames each\n", options.runs, options.frames);
    std::printf("machine: %s, %u cores\n", cpuModel().c_str(), std::thread::hardware_concurrency());

    std::vector<std::pair<const char*, std::string>> renderers{{"software", "frame software " + frames}};
    if (options.gpu) {
        renderers.push_back({"GPU (window)", "frame gpu " + frames});
    }
    double softwareMilliseconds = 0;
    for (const auto& [title, arguments] : renderers) {
        const std::optional<Medians> cost = measureRepeatedly(self, arguments, options.runs);
        if (!cost) {
            return 1;
        }
        printFrameCost(title, *cost);
        // The software renderer is first in the list, so its median fills this in and, being above
        // zero, is not overwritten by the GPU's.
        if (softwareMilliseconds == 0) {
            softwareMilliseconds = cost->number("draw_median_ms");
        }
    }
    if (!printCostPerPixel(self, options, softwareMilliseconds)) {
        return 1;
    }

    const std::optional<Medians> drawn = measureRepeatedly(self, "headless draw " + frames, options.runs);
    const std::optional<Medians> undrawn = measureRepeatedly(self, "headless no-draw " + frames, options.runs);
    const std::optional<Medians> startup = measureRepeatedly(self, "startup", options.runs);
    const std::optional<Medians> allocations = measureRepeatedly(self, "allocations " + frames, options.runs);
    // All four measurements are tried before this check, so one failure does not keep the others'
    // error messages from appearing.
    if (!drawn || !undrawn || !startup || !allocations) {
        return 1;
    }

    heading("Headless speed, steady play");
    row("with drawing", drawn->number("fps"), "fps");
    row("without drawing (skipDrawing)", undrawn->number("fps"), "fps",
        ratioNote(undrawn->number("fps"), kNoDrawFpsTarget, ">="));

    heading("Start-up");
    const double startupRatio = startup->number("startup_ms") / startup->number("raw_decode_ms");
    row("launch to the first drawn frame", startup->number("startup_ms"), "ms");
    row("raw IMG_Load of the same picture files", startup->number("raw_decode_ms"), "ms",
        std::to_string(int(startup->number("files"))) + " files");
    row("start-up / raw decode", startupRatio, "", ratioNote(startupRatio, kStartupRatioTarget, "<="));
    if (options.assetgen) {
        const std::optional<double> generation = assetGenerationSeconds(options.runs);
        if (!generation) {
            return 1;
        }
        row("asset generation into an empty folder", *generation, "s");
    }

    heading("Allocations, steady play (headless main loop)");
    const std::string ofFrames = "of " + std::to_string(options.frames) + " frames";
    row("by our code (engine, game): per frame, median", allocations->number("our_allocations_median"), "", "target 0");
    row("by our code: in one frame, most", allocations->number("our_allocations_max"), "");
    row("by our code: frames that allocate", allocations->number("our_allocations_frames"), "", ofFrames);
    row("by all code (incl. SDL): per frame, median", allocations->number("allocations_median"), "");
    row("by all code: in one frame, most", allocations->number("allocations_max"), "");
    row("by all code: frames that allocate", allocations->number("allocations_frames"), "", ofFrames);

    heading("Memory, steady play with drawing");
    // The memory figures come from the run with drawing; the one without serves only for its frame
    // rate.
    const double peak = drawn->number("peak_rss_bytes") / kBytesPerMebibyte;
    const double textures = drawn->number("texture_bytes") / kBytesPerMebibyte;
    row("peak resident memory", peak, "MiB");
    row("resident memory at the end of play", drawn->number("rss_bytes") / kBytesPerMebibyte, "MiB");
    row("all decoded textures (4 bytes a texel)", textures, "MiB");
    row("peak resident / decoded textures", peak / textures, "");
    return 0;
}

}  // namespace bench
