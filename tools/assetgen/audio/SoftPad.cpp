#include "Music.h"

#include <cmath>
#include <numbers>

namespace music {

using namespace synth;

namespace {

// Eleven slow chords in D major, one every 15 s, the last leading back to the first: a
// warm, unresolved wash that never asks to be listened to.
constexpr int kChordCount = 11;
constexpr int kVoices = 4;
constexpr float kChords[kChordCount][kVoices] = {
    {146.83f, 220.00f, 329.63f, 369.99f},  // Dmaj9
    {123.47f, 185.00f, 220.00f, 293.66f},  // Bm7
    {98.00f, 146.83f, 185.00f, 246.94f},   // Gmaj7
    {110.00f, 146.83f, 164.81f, 246.94f},  // Asus2/4
    {92.50f, 138.59f, 164.81f, 220.00f},   // F#m7
    {98.00f, 185.00f, 220.00f, 246.94f},   // Gmaj9
    {82.41f, 123.47f, 185.00f, 196.00f},   // Em9
    {110.00f, 146.83f, 164.81f, 246.94f},  // Asus
    {92.50f, 146.83f, 220.00f, 277.18f},   // Dmaj7 over F#
    {98.00f, 146.83f, 220.00f, 246.94f},   // Gadd9
    {110.00f, 164.81f, 220.00f, 277.18f},  // A
};
constexpr float kChordSeconds = kLoopSeconds / kChordCount;
// Each chord swells in over this long before its turn and fades out as long after it.
constexpr float kOverlapSeconds = 4.0f;
// Two slightly detuned copies of each voice beat slowly, which keeps the pad alive.
constexpr float kDetune = 0.0018f;
constexpr float kVoiceGain = 0.02f;

float swell(float t) {
    const float total = kChordSeconds + 2.0f * kOverlapSeconds;
    if (t <= 0.0f || t >= total) {
        return 0.0f;
    }
    const float edge = std::fmin(std::fmin(t, total - t) / (2.0f * kOverlapSeconds), 1.0f);
    return std::sin(0.5f * std::numbers::pi_v<float> * edge);
}

void addVoice(Channels& out, float startSeconds, float hz, float pan) {
    const float panAngle = 0.25f * std::numbers::pi_v<float> * (pan + 1.0f);
    const std::size_t loop = out[0].size();
    const std::size_t begin = sampleCount(startSeconds + kLoopSeconds);  // kept positive before wrapping
    Oscillator low;
    Oscillator high;
    Oscillator octave;
    const std::size_t length = sampleCount(kChordSeconds + 2.0f * kOverlapSeconds);
    for (std::size_t i = 0; i < length; ++i) {
        const float t = timeOf(i);
        const float tone =
            low.next(hz * (1.0f - kDetune)) + high.next(hz * (1.0f + kDetune)) + 0.12f * octave.next(2.0f * hz);
        const float sample = kVoiceGain * swell(t) * tone;
        const std::size_t index = (begin + i) % loop;
        out[0][index] += std::cos(panAngle) * sample;
        out[1][index] += std::sin(panAngle) * sample;
    }
}

}  // namespace

Channels makeSoftPad() {
    Channels out(2, Samples(sampleCount(kLoopSeconds)));
    constexpr float kPans[kVoices] = {0.0f, -0.45f, 0.4f, -0.15f};
    for (int chord = 0; chord < kChordCount; ++chord) {
        for (int voice = 0; voice < kVoices; ++voice) {
            addVoice(out, chord * kChordSeconds - kOverlapSeconds, kChords[chord][voice], kPans[voice]);
        }
    }
    return out;
}

}  // namespace music
