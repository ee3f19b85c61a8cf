#include "Common/RandomDraw.h"

#include <cstdint>
#include <random>

#include "core/Engine.h"

// Written out rather than left to std::uniform_int_distribution, whose algorithm each
// standard library picks for itself: the browser build's libc++ draws other values than
// the native builds' libstdc++ from the same seed, so a game recorded in the page would
// play otherwise when replayed natively. This is the multiply-and-reject method (Lemire,
// "Fast Random Integer Generation in an Interval", 2019) on the twister's 32-bit output,
// which is what libstdc++ does: the native builds draw what they always drew.
int gl_drawUniformInt(int lowest, int highest) {
    std::mt19937 generator(engine::randomDeviceValue());
    const std::uint32_t span = static_cast<std::uint32_t>(highest) - static_cast<std::uint32_t>(lowest);
    if (span == UINT32_MAX) {
        return static_cast<int>(static_cast<std::uint32_t>(lowest) + static_cast<std::uint32_t>(generator()));
    }
    const std::uint32_t range = span + 1;
    std::uint64_t product = static_cast<std::uint64_t>(generator()) * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(generator()) * range;
        }
    }
    return static_cast<int>(static_cast<std::uint32_t>(lowest) + static_cast<std::uint32_t>(product >> 32));
}
