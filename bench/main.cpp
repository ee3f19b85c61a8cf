/*
 * Turns the command line into either one measurement or a whole benchmark run. With `measure` as
 * the first argument, the rest selects a single measurement, which runs in this process and prints
 * its figures; otherwise the arguments are options for the driver, which is also given the path of
 * this executable. Both ways share the number parser and the usage error. Bad usage exits with 2,
 * an exception with 1.
 */
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "BenchDriver.h"
#include "Measurements.h"
#include "WholeGame.h"

namespace {

constexpr int kBadUsage = 2;
constexpr const char* kUsage =
    "usage: sketch-bench [--runs N] [--frames N] [--quick] [--no-gpu] [--no-assetgen]\n"
    "       sketch-bench measure frame software|gpu FRAMES [WxH] | headless draw|no-draw FRAMES | startup |\n"
    "                            allocations FRAMES [--trap] | game [WxH]\n";

// Accepts a whole decimal number from 1 to INT_MAX and leaves `number` alone otherwise. strtol
// stops at the first character it cannot use, so `12x` is refused because `end` does not reach the
// terminator.
bool positiveNumber(const std::string& text, int& number) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value <= 0 || value > INT_MAX) {
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

// "WIDTHxHEIGHT", both positive.
bool frameSize(const std::string& text, engine::Size& size) {
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    // Split at the first x: `1920x1080x2` leaves `1080x2` as the height, which is refused. `size`
    // is written only when both halves are good, so a caller's default survives a failure.
    if (x == std::string::npos || !positiveNumber(text.substr(0, x), width) ||
        !positiveNumber(text.substr(x + 1), height)) {
        return false;
    }
    size = {float(width), float(height)};
    return true;
}

int usageError(const std::string& problem) {
    std::fprintf(stderr, "sketch-bench: %s\n%s", problem.c_str(), kUsage);
    return kBadUsage;
}

std::string selfPath() {
    char path[PATH_MAX];
    // readlink does not terminate the text, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "sketch-bench";
}

// `measure ...`: one measurement in this process, figures on stdout.
int measure(const std::vector<std::string>& a) {
    int frames = 0;
    // The conditions below also parse: framesAt fills `frames` and frameSize fills `size`. `frame
    // gpu 300 1280x720` thus leaves 300 and 1280x720 behind. Each branch checks the argument count
    // before it reads an element, which also covers an empty list.
    const auto framesAt = [&](std::size_t i) { return a.size() > i && positiveNumber(a[i], frames); };
    bench::Figures figures;
    engine::Size size{1920, 1080};
    if ((a.size() == 3 || (a.size() == 4 && frameSize(a[3], size))) && a[0] == "frame" &&
        (a[1] == "software" || a[1] == "gpu") && framesAt(2)) {
        figures = bench::measureFrameCost(a[1] == "gpu" ? bench::RendererKind::Gpu : bench::RendererKind::Software,
                                          frames, size);
    } else if (a.size() == 3 && a[0] == "headless" && (a[1] == "draw" || a[1] == "no-draw") && framesAt(2)) {
        figures = bench::measureHeadlessSpeed(a[1] == "draw", frames);
    } else if (a.size() == 1 && a[0] == "startup") {
        figures = bench::measureStartup();
    } else if ((a.size() == 1 || (a.size() == 2 && frameSize(a[1], size))) && a[0] == "game") {
        figures = bench::measureWholeGame(size);
    } else if ((a.size() == 2 || (a.size() == 3 && a[2] == "--trap")) && a[0] == "allocations" && framesAt(1)) {
        figures = bench::measureAllocations(frames, a.size() == 3);
    } else {
        return usageError("bad measurement");
    }
    figures.print();
    return 0;
}

// Options apply from left to right, so `--quick --runs 5` gives 5 runs of 30 frames, while `--runs
// 5 --quick` gives 1 run. A missing or bad number matches no branch and ends in the usage error,
// naming the option.
int drive(const std::vector<std::string>& a) {
    bench::DriverOptions options;
    options.gpu = std::getenv("DISPLAY") != nullptr;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool hasValue = i + 1 < a.size();
        if (a[i] == "--runs" && hasValue && positiveNumber(a[i + 1], options.runs)) {
            ++i;
        } else if (a[i] == "--frames" && hasValue && positiveNumber(a[i + 1], options.frames)) {
            ++i;
        } else if (a[i] == "--quick") {
            options.runs = 1;
            options.frames = 30;
        } else if (a[i] == "--no-gpu") {
            options.gpu = false;
        } else if (a[i] == "--no-assetgen") {
            options.assetgen = false;
        } else {
            return usageError("bad option '" + a[i] + "'");
        }
    }
    return bench::runAllBenchmarks(options, selfPath());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (!arguments.empty() && arguments[0] == "measure") {
            return measure({arguments.begin() + 1, arguments.end()});
        }
        return drive(arguments);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-bench: %s\n", failure.what());
        return 1;
    }
}
