#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

constexpr float kDuration = 1.1f;

struct Stroke {
    float start;
    float length;
    float fromHz;
    float toHz;
    float pressure;
};

// Quick back-and-forth hatching strokes with short lifts of the pencil between them.
std::vector<Stroke> hatchingStrokes(Noise& noise)
{
    std::vector<Stroke> strokes;
    float start = 0.02f;
    while (true) {
        const float length = noise.uniform(0.09f, 0.2f);
        if (start + length > kDuration - 0.03f) {
            break;
        }
        strokes.push_back({start, length, noise.uniform(2600.0f, 3600.0f), noise.uniform(3400.0f, 4800.0f),
                           noise.uniform(0.6f, 1.0f)});
        start += length + noise.uniform(0.02f, 0.06f);
    }
    return strokes;
}

} // namespace

// Graphite dragged over paper: narrow-band hiss, grainy, in stroke rhythm.
Samples makePencilScribble()
{
    Samples out(sampleCount(kDuration));
    Noise noise(0x9E7C11u);
    Noise grain(0x64A1Au);
    for (const Stroke& stroke : hatchingStrokes(noise)) {
        addNoiseBand(out, noise,
                     {.start = stroke.start,
                      .duration = stroke.length,
                      .q = 1.6f,
                      .centreHz = [stroke](float t) { return lerp(stroke.fromHz, stroke.toHz, t / stroke.length); },
                      .envelope =
                          [stroke, &grain](float t) {
                              const float shape = std::sqrt(hump(t / stroke.length));
                              return stroke.pressure * shape * (0.65f + 0.35f * std::fabs(grain.next()));
                          },
                      .gain = 1.0f});
    }
    return out;
}

} // namespace effects
