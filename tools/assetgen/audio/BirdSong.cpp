#include "Music.h"

#include <cmath>
#include <numbers>

namespace music {

using namespace synth;

namespace {

struct Species {
    float pan;          // -1 left .. 1 right
    float gain;
    float callInterval; // mean seconds between calls
    float intervalJitter;
    int notesMin;
    int notesMax;
    float noteLength;
    float noteGap;
    float startHz; // each note glides from startHz to endHz
    float endHz;
    float stepRatio; // every other note is this much higher or lower
    float vibratoHz;
    float vibratoDepthHz;
};

// Sparrow chirps, a warbler's trill, a tit's two-note call, a dove's coo and a finch's
// rising twitter: different pitches, rhythms and places in the park.
constexpr Species kSpecies[] = {
    {-0.6f, 0.8f, 3.6f, 1.5f, 3, 5, 0.06f, 0.05f, 6200.0f, 3800.0f, 1.0f, 0.0f, 0.0f},
    {0.5f, 0.55f, 8.5f, 3.0f, 1, 1, 0.9f, 0.0f, 4200.0f, 4600.0f, 1.0f, 28.0f, 700.0f},
    {0.2f, 0.65f, 6.5f, 2.0f, 4, 6, 0.12f, 0.08f, 5200.0f, 5000.0f, 0.75f, 0.0f, 0.0f},
    {-0.25f, 0.6f, 12.0f, 3.0f, 3, 3, 0.35f, 0.15f, 560.0f, 480.0f, 1.0f, 6.0f, 15.0f},
    {0.75f, 0.5f, 5.0f, 2.0f, 6, 10, 0.035f, 0.03f, 3000.0f, 5500.0f, 1.1f, 0.0f, 0.0f},
};

constexpr float kSecondHarmonic = 0.15f;

struct Placement {
    std::size_t start;
    float left;
    float right;
};

// Writes with wrap-around, so the loop's end and start share the calls that cross it.
void addWrapped(Channels& out, const Placement& at, std::size_t offset, float sample)
{
    const std::size_t index = (at.start + offset) % out[0].size();
    out[0][index] += at.left * sample;
    out[1][index] += at.right * sample;
}

void addNote(Channels& out, const Species& species, const Placement& at, float pitchRatio)
{
    Oscillator tone;
    Oscillator overtone;
    Oscillator vibrato;
    const std::size_t length = sampleCount(species.noteLength);
    for (std::size_t i = 0; i < length; ++i) {
        const float u = timeOf(i) / species.noteLength;
        const float hz = pitchRatio * lerp(species.startHz, species.endHz, u) +
                         species.vibratoDepthHz * vibrato.next(species.vibratoHz);
        const float sample = species.gain * hump(u) * (tone.next(hz) + kSecondHarmonic * overtone.next(2.0f * hz));
        addWrapped(out, at, i, sample);
    }
}

void addCall(Channels& out, const Species& species, Noise& noise, float start)
{
    const float panAngle = 0.25f * std::numbers::pi_v<float> * (species.pan + 1.0f);
    const int notes = species.notesMin +
                      static_cast<int>(0.5f * (noise.next() + 1.0f) * (species.notesMax - species.notesMin + 1));
    const float loudness = noise.uniform(0.6f, 1.0f);
    float noteStart = start;
    for (int note = 0; note < notes; ++note) {
        const Placement at{sampleCount(noteStart), loudness * std::cos(panAngle), loudness * std::sin(panAngle)};
        addNote(out, species, at, note % 2 ? species.stepRatio : 1.0f);
        noteStart += species.noteLength + species.noteGap;
    }
}

} // namespace

Channels makeBirdSong()
{
    Channels out(2, Samples(sampleCount(kLoopSeconds)));
    Noise noise(0xB12D5u);
    for (const Species& species : kSpecies) {
        for (float t = noise.uniform(0.0f, species.callInterval); t < kLoopSeconds;
             t += species.callInterval + noise.uniform(-species.intervalJitter, species.intervalJitter)) {
            addCall(out, species, noise, t);
        }
    }
    return out;
}

} // namespace music
