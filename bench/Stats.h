#pragma once
#include <vector>

namespace bench {

// Nearest-rank percentile of the samples; `fraction` 0.5 is the median. 0 for no samples.
double percentile(std::vector<double> samples, double fraction);
inline double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

}  // namespace bench
