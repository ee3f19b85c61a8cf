#include "Common/RandomDraw.h"

#include <random>

#include "core/Engine.h"

int gl_drawUniformInt(int lowest, int highest) {
    std::mt19937 generator(engine::randomDeviceValue());
    std::uniform_int_distribution<int> distribution(lowest, highest);
    return distribution(generator);
}
