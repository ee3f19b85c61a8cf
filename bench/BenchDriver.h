#pragma once
#include <string>

namespace bench {

struct DriverOptions {
    int runs = 5;          // each figure is the median of this many processes
    int frames = 600;      // measured frames per run (10 s of play)
    bool gpu = true;       // also the window's accelerated renderer (needs a display)
    bool assetgen = true;  // also time the asset generator
};

// Runs every measurement `runs` times, each in a fresh process of `self`, and prints one
// table of the medians with the pairs' ratios and the machine they came from. Returns the
// exit code: 1 when a measurement process failed.
int runAllBenchmarks(const DriverOptions& options, const std::string& self);

}  // namespace bench
