#include "Music.h"
#include "Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace music {

using namespace synth;

namespace {

using Notes = std::vector<BirdNote>;

// A whole number from `low` to `high`, both included.
int countBetween(Noise& noise, int low, int high) {
    return low + static_cast<int>(noise.uniform(0.0f, static_cast<float>(high - low) + 0.99f));
}

struct NoteShape {
    float length;
    float fromHz;
    float toHz;
    float gap;  // quiet before the next note
};

// Appends `count` notes one after another from `at`, the i-th shaped by `shape(i)`, and
// returns where the next note may start.
template <typename Shape>
float addRun(Notes& notes, float at, int count, Shape shape) {
    for (int i = 0; i < count; ++i) {
        const NoteShape note = shape(i);
        notes.push_back({at, note.length, note.fromHz, note.toHz});
        at += note.length + note.gap;
    }
    return at;
}

// A house sparrow's string of harsh falling chirps.
Notes sparrowChirps(Noise& noise) {
    Notes notes;
    const float base = noise.uniform(3800.0f, 4800.0f);
    addRun(notes, 0.0f, countBetween(noise, 2, 6), [&](int) {
        return NoteShape{noise.uniform(0.05f, 0.09f), base * noise.uniform(1.05f, 1.25f),
                         base * noise.uniform(0.7f, 0.85f), noise.uniform(0.06f, 0.14f)};
    });
    return notes;
}

// A great tit's "tea-cher, tea-cher": a high and a lower note, over and over.
Notes titTeacher(Noise& noise) {
    Notes notes;
    const float high = noise.uniform(5200.0f, 6400.0f);
    const float low = high * noise.uniform(0.7f, 0.8f);
    addRun(notes, 0.0f, 2 * countBetween(noise, 2, 5), [&](int i) {
        const float hz = (i % 2 ? low : high) * noise.uniform(0.98f, 1.02f);
        return NoteShape{noise.uniform(0.08f, 0.1f), hz, 0.97f * hz, i % 2 ? noise.uniform(0.07f, 0.1f) : 0.03f};
    });
    return notes;
}

// A blackbird's fluted, wandering melody with a high twitter at its end.
Notes blackbirdSong(Noise& noise) {
    Notes notes;
    float pitch = noise.uniform(1500.0f, 2400.0f);
    const float at = addRun(notes, 0.0f, countBetween(noise, 4, 8), [&](int) {
        const NoteShape note{noise.uniform(0.1f, 0.28f), pitch, pitch * noise.uniform(0.85f, 1.2f),
                             noise.uniform(0.03f, 0.08f)};
        pitch = std::clamp(note.toHz * noise.uniform(0.85f, 1.25f), 1300.0f, 3200.0f);
        return note;
    });
    addRun(notes, at, countBetween(noise, 2, 4), [&](int) {
        const float hz = noise.uniform(5000.0f, 7000.0f);
        return NoteShape{0.03f, hz, 0.9f * hz, 0.02f};
    });
    return notes;
}

// A chaffinch's trill that runs down and speeds up, ending in a flourish.
Notes chaffinchTrill(Noise& noise) {
    Notes notes;
    float hz = noise.uniform(6000.0f, 6600.0f);
    float length = 0.07f;
    float gap = 0.03f;
    const float at = addRun(notes, 0.0f, countBetween(noise, 7, 12), [&](int) {
        const NoteShape note{length, hz, 0.94f * hz, gap};
        hz *= noise.uniform(0.94f, 0.98f);
        length *= 0.93f;
        gap *= 0.9f;
        return note;
    });
    const float flourish = noise.uniform(3300.0f, 3800.0f);
    addRun(notes, at, 2, [&](int i) {
        return i == 0 ? NoteShape{noise.uniform(0.2f, 0.3f), flourish, flourish * noise.uniform(1.35f, 1.6f), 0.02f}
                      : NoteShape{0.08f, noise.uniform(4800.0f, 5400.0f), noise.uniform(2800.0f, 3300.0f), 0.0f};
    });
    return notes;
}

// A wood pigeon's soft "coo-COO-coo", the second coo long.
Notes pigeonCoos(Noise& noise) {
    Notes notes;
    const float base = noise.uniform(470.0f, 560.0f);
    addRun(notes, 0.0f, countBetween(noise, 3, 5), [&](int i) {
        const float length = (i % 3 == 1) ? noise.uniform(0.45f, 0.6f) : noise.uniform(0.25f, 0.35f);
        const float hz = base * noise.uniform(0.96f, 1.06f);
        return NoteShape{length, hz, 0.92f * hz, noise.uniform(0.12f, 0.2f)};
    });
    return notes;
}

// A robin's thin, quick warble jumping between high notes.
Notes robinWarble(Noise& noise) {
    Notes notes;
    addRun(notes, 0.0f, countBetween(noise, 8, 14), [&](int) {
        const float hz = noise.uniform(3200.0f, 7800.0f);
        return NoteShape{noise.uniform(0.03f, 0.14f), hz, hz * noise.uniform(0.8f, 1.25f),
                         noise.uniform(0.015f, 0.06f)};
    });
    return notes;
}

// A wren's loud rattling trills, two or three in a row at different pitches.
Notes wrenRattle(Noise& noise) {
    Notes notes;
    float at = 0.0f;
    for (int section = countBetween(noise, 2, 3); section > 0; --section) {
        const float hz = noise.uniform(4800.0f, 8000.0f);
        at = addRun(notes, at, countBetween(noise, 8, 16), [hz](int) {
            return NoteShape{0.022f, hz, 0.9f * hz, 0.014f};
        });
        at += 0.04f;
    }
    return notes;
}

// A crow far off: a few hoarse caws.
Notes crowCaws(Noise& noise) {
    Notes notes;
    addRun(notes, 0.0f, countBetween(noise, 2, 4), [&](int) {
        const float hz = noise.uniform(700.0f, 950.0f);
        return NoteShape{noise.uniform(0.25f, 0.38f), hz, 0.85f * hz, noise.uniform(0.2f, 0.35f)};
    });
    return notes;
}

// How a species sounds besides its notes.
struct Voice {
    float overtone;   // share of the second harmonic
    float third;      // share of the third
    float hoarse;     // how much the tone is roughened by noise
    float vibratoHz;  // warble of the pitch
    float vibratoShare;
};

struct Species {
    Notes (*phrase)(Noise&);
    Voice voice;
    float gain;
    float interval;  // mean seconds of quiet between two phrases
    float nearest;   // range of distances of its birds
    float farthest;
};

constexpr Species kSpecies[] = {
    {sparrowChirps, {0.35f, 0.15f, 0.25f, 0.0f, 0.0f}, 0.7f, 3.0f, 1.0f, 2.5f},
    {titTeacher, {0.1f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.6f, 5.0f, 1.5f, 3.0f},
    {blackbirdSong, {0.12f, 0.04f, 0.0f, 5.0f, 0.01f}, 0.75f, 4.5f, 1.2f, 3.5f},
    {chaffinchTrill, {0.15f, 0.0f, 0.05f, 0.0f, 0.0f}, 0.6f, 6.5f, 2.0f, 4.0f},
    {pigeonCoos, {0.2f, 0.05f, 0.0f, 4.0f, 0.01f}, 0.8f, 10.0f, 2.0f, 4.0f},
    {robinWarble, {0.08f, 0.0f, 0.0f, 30.0f, 0.02f}, 0.5f, 6.0f, 1.0f, 3.0f},
    {wrenRattle, {0.2f, 0.05f, 0.1f, 0.0f, 0.0f}, 0.6f, 8.0f, 1.5f, 3.5f},
    {crowCaws, {0.7f, 0.5f, 0.6f, 0.0f, 0.0f}, 0.9f, 13.0f, 4.0f, 7.0f},
};

// The music opens with a sparrow close by in front, so that the park is heard from the moment
// the music starts, on both sides.
constexpr int kOpeningSpecies = 0;
constexpr float kOpeningSeconds = 0.2f;

float phraseLength(const Notes& notes) { return notes.empty() ? 0.0f : notes.back().start + notes.back().length; }

// The note's tone, its attack and release a little sharper than a plain hump. The glide
// follows the note's bend, and a slow random waver (a percent or so, changing some 25 times
// a second) keeps it from sounding drawn with a ruler.
void renderNote(Samples& out, const BirdNote& note, const Voice& voice, Noise& noise) {
    Oscillator tone;
    Oscillator second;
    Oscillator third;
    Oscillator vibrato;
    Biquad roughness;
    roughness.setLowPass(600.0f, 0.7f);
    constexpr float kWaverRate = 2.0f * std::numbers::pi_v<float> * 25.0f / kSampleRate;
    constexpr float kWaverDepth = 0.5f;
    float waver = 0.0f;
    const std::size_t begin = sampleCount(note.start);
    const std::size_t length = sampleCount(note.length);
    for (std::size_t i = 0; i < length && begin + i < out.size(); ++i) {
        const float u = timeOf(i) / note.length;
        waver += kWaverRate * (noise.next() - waver);
        const float glide = lerp(note.fromHz, note.toHz, std::pow(u, note.bend));
        const float hz =
            glide * (1.0f + kWaverDepth * waver) * (1.0f + voice.vibratoShare * vibrato.next(voice.vibratoHz));
        const float rough = 1.0f + voice.hoarse * 4.0f * roughness.process(noise.next());
        const float level = std::sqrt(hump(u));
        out[begin + i] +=
            level * rough *
            (tone.next(hz) + voice.overtone * second.next(2.0f * hz) + voice.third * third.next(3.0f * hz));
    }
}

// Far birds come through the leaves duller, and more of them reaches us by way of the trees
// around: the share sent to the park's reverb grows with distance.
void placeInPark(Channels& out, Channels& reverbSend, const Samples& dry, const BirdPhrase& phrase, float gain) {
    Biquad air;
    air.setLowPass(16000.0f / std::sqrt(phrase.distance), 0.7f);
    const float panAngle = 0.25f * std::numbers::pi_v<float> * (phrase.pan + 1.0f);
    const float level = gain / phrase.distance;
    const float send = 0.35f + 0.12f * phrase.distance;
    const std::size_t start = sampleCount(phrase.start);
    const std::size_t loop = out[0].size();
    for (std::size_t i = 0; i < dry.size(); ++i) {
        const float sample = level * air.process(dry[i]);
        const std::size_t index = (start + i) % loop;  // wraps, so the loop's ends share the phrase
        out[0][index] += std::cos(panAngle) * sample;
        out[1][index] += std::sin(panAngle) * sample;
        reverbSend[0][index] += send * std::cos(panAngle) * sample;
        reverbSend[1][index] += send * std::sin(panAngle) * sample;
    }
}

// How much a glide bends, between rushing to its target (0.45) and arriving late (2.2),
// evenly spread on a logarithmic scale.
float drawBend(Noise& noise) { return std::exp(noise.uniform(std::log(0.45f), std::log(2.2f))); }

}  // namespace

std::vector<BirdPhrase> birdPhrases() {
    std::vector<BirdPhrase> phrases;
    Noise noise(0xB12D5u);
    for (int species = 0; species < static_cast<int>(std::size(kSpecies)); ++species) {
        const Species& kind = kSpecies[species];
        const float first = noise.uniform(0.0f, kind.interval);
        bool opening = species == kOpeningSpecies;
        for (float t = opening ? kOpeningSeconds : first; t < kLoopSeconds;) {
            const float pan = noise.uniform(-0.9f, 0.9f);
            BirdPhrase phrase{species, t, noise.uniform(kind.nearest, kind.farthest), opening ? 0.0f : pan,
                              kind.phrase(noise)};
            opening = false;
            for (BirdNote& note : phrase.notes) {
                note.bend = drawBend(noise);
            }
            t += phraseLength(phrase.notes) + kind.interval * noise.uniform(0.5f, 1.5f);
            phrases.push_back(std::move(phrase));
        }
    }
    return phrases;
}

Channels makeBirdSong() {
    Channels out(2, Samples(sampleCount(kLoopSeconds)));
    Channels reverbSend(2, Samples(out[0].size()));
    Noise roughness(0x40A25u);
    for (const BirdPhrase& phrase : birdPhrases()) {
        const Species& kind = kSpecies[phrase.species];
        Samples dry(sampleCount(phraseLength(phrase.notes)));
        for (const BirdNote& note : phrase.notes) {
            renderNote(dry, note, kind.voice, roughness);
        }
        placeInPark(out, reverbSend, dry, phrase, kind.gain);
    }
    addDiffuseReverb(out, reverbSend, 0x7A11u);
    return out;
}

}  // namespace music
