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

// How a hand sketches: long sweeping lines now and then, between them bursts of quick short
// hatching, with lifts of the pencil that are never twice the same. Each burst or line
// presses differently.
std::vector<Stroke> sketchingStrokes(Noise& noise) {
    std::vector<Stroke> strokes;
    constexpr float kEnd = kDuration - 0.03f;
    constexpr float kShortest = 0.04f;
    float start = 0.02f;
    bool sweep = noise.next() > 0.0f;
    while (kEnd - start >= kShortest) {
        sweep = !sweep;
        const int count = sweep ? 1 : 2 + static_cast<int>(noise.uniform(0.0f, 2.99f));
        const float pressure = noise.uniform(0.55f, 1.0f);
        for (int i = 0; i < count && kEnd - start >= kShortest; ++i) {
            // The last stroke is cut to what is left, so the sketch runs to the end.
            const float wanted = sweep ? noise.uniform(0.16f, 0.3f) : noise.uniform(0.045f, 0.085f);
            const float length = std::fmin(wanted, kEnd - start);
            const float low = sweep ? noise.uniform(2300.0f, 3000.0f) : noise.uniform(3000.0f, 3800.0f);
            strokes.push_back(
                {start, length, low, low * noise.uniform(1.2f, 1.6f), pressure * noise.uniform(0.8f, 1.0f)});
            start += length + (sweep ? noise.uniform(0.05f, 0.13f) : noise.uniform(0.018f, 0.035f));
        }
        start += sweep ? 0.0f : noise.uniform(0.04f, 0.12f);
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
// the ticks of the paper's tooth on it, in the uneven rhythm of a hand sketching.
Samples makePencilScribble() {
    Samples out(sampleCount(kDuration));
    Noise noise(0x9E7C11u);
    Noise grain(0x64A1Au);
    for (const Stroke& stroke : sketchingStrokes(noise)) {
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
