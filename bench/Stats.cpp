/*
 * Picks one sample by rank, with neither averaging nor a full sort.
 */
#include "Stats.h"

#include <algorithm>
#include <cmath>

namespace bench {

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) {
        return 0;
    }
    const double rank = std::ceil(fraction * static_cast<double>(samples.size()));
    // Ten samples at 0.5 give rank 5, index 4. The clamp turns fraction 0 into index 0.
    const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, double(samples.size()))) - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

}  // namespace bench
