#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// One 32-bit value from the system's random device ("/dev/urandom"), or, after
// setSeed(), the next value of a sequence fixed by the seed, so that runs repeat.
std::uint32_t randomDeviceValue();
void setRandomSeed(std::optional<std::uint32_t> seed);

}  // namespace engine
