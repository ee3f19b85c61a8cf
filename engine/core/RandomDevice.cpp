/*
 * Draws values from a shared seeded generator while a seed is set, and from the system's random
 * device otherwise.
 */
#include "core/RandomDevice.h"

#include <random>

namespace engine {

namespace {

std::optional<std::mt19937>& seededSequence() {
    static std::optional<std::mt19937>* sequence = new std::optional<std::mt19937>();
    return *sequence;
}

}  // namespace

std::uint32_t randomDeviceValue() {
    if (std::optional<std::mt19937>& sequence = seededSequence()) {
        return static_cast<std::uint32_t>((*sequence)());
    }
    static std::random_device* device = new std::random_device("/dev/urandom");
    return static_cast<std::uint32_t>((*device)());
}

void setRandomSeed(std::optional<std::uint32_t> seed) {
    if (seed) {
        // Builds a new generator, so giving the same seed again restarts the sequence from its
        // first value.
        seededSequence().emplace(*seed);
    } else {
        seededSequence().reset();
    }
}

}  // namespace engine
