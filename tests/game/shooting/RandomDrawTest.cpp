// The game's uniform draw gives, from the same seed, the values the native standard
// library's distribution gives (what every seeded run and recorded game drew so far), on
// the browser build's standard library as well, where the distribution's own differs.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "Common/RandomDraw.h"
#include "core/RandomDevice.h"

namespace {

struct Range {
    int lowest;
    int highest;
};

TEST(RandomDraw, DrawsAsTheNativeDistributionDoes) {
    for (const Range range : {Range{1, 1}, Range{1, 2}, Range{1, 3}, Range{1, 7}, Range{0, 99}, Range{-5, 5},
                              Range{1, 1'000'000'007}, Range{INT_MIN, INT_MAX}, Range{INT_MIN, 0}}) {
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            engine::setRandomSeed(seed);
            std::mt19937 sequence(seed);
            for (int draw = 0; draw < 8; ++draw) {
                std::mt19937 generator(sequence());
                std::uniform_int_distribution<int> distribution(range.lowest, range.highest);
                ASSERT_EQ(gl_drawUniformInt(range.lowest, range.highest), distribution(generator))
                    << "[" << range.lowest << ", " << range.highest << "] seed " << seed << " draw " << draw;
            }
        }
    }
    engine::setRandomSeed(std::nullopt);
}

}  // namespace
