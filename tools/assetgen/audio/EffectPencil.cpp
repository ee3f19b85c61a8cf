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
std::vector<Stroke> hatchingStrokes(Noise& noise) {
    std::vector<Stroke> strokes;
    float start = 0.02f;
    // The last stroke is cut to what is left, so the hatching runs to the end.
    while (kDuration - 0.03f - start >= 0.09f) {
        const float length = std::fmin(noise.uniform(0.09f, 0.2f), kDuration - 0.03f - start);
        strokes.push_back({start, length, noise.uniform(2600.0f, 3600.0f), noise.uniform(3400.0f, 4800.0f),
                           noise.uniform(0.6f, 1.0f)});
        start += length + noise.uniform(0.03f, 0.07f);
    }
    return strokes;
}

// The lead rides over the paper's tooth: every few milliseconds it drops off a fibre with a
// tiny bright tick, more often the harder it is pressed.
void addTooth(Samples& out, Noise& noise, const Stroke& stroke) {
    for (float t = 0.0f; t < stroke.length; t += noise.uniform(0.002f, 0.009f) / stroke.pressure) {
        const float hz = noise.uniform(4500.0f, 7000.0f);
        addNoiseBand(out, noise,
                     {.start = stroke.start + t,
                      .duration = 0.004f,
                      .q = 1.5f,
                      .centreHz = [hz](float) { return hz; },
                      .envelope = [](float u) { return attackDecay(u, 0.0002f, 0.0007f); },
                      .gain = 2.4f * stroke.pressure * std::sqrt(hump(t / stroke.length)) * noise.uniform(0.3f, 1.0f)});
    }
}

}  // namespace

// Graphite dragged over paper: a grainy hiss whose pitch follows the speed of the stroke,
// the ticks of the paper's tooth on it, in the rhythm of hatching.
Samples makePencilScribble() {
    Samples out(sampleCount(kDuration));
    Noise noise(0x9E7C11u);
    Noise grain(0x64A1Au);
    for (const Stroke& stroke : hatchingStrokes(noise)) {
        addNoiseBand(
            out, noise,
            {.start = stroke.start,
             .duration = stroke.length,
             .q = 1.1f,
             .centreHz = [stroke](float t) { return lerp(stroke.fromHz, stroke.toHz, hump(t / stroke.length)); },
             .envelope =
                 [stroke, &grain](float t) {
                     const float shape = std::sqrt(hump(t / stroke.length));
                     return stroke.pressure * shape * (0.65f + 0.35f * std::fabs(grain.next()));
                 },
             .gain = 1.0f});
        addTooth(out, noise, stroke);
    }
    return out;
}

}  // namespace effects
