#include "DecodedAudio.h"
#include "Spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// What makes each effect the thing it stands for, measured on the decoded file: where its
// energy goes over time, which partials it has and how its pitch moves.
namespace {

struct Effect {
    std::vector<float> samples;
    int rate = 0;
    double onset = 0.0;  // seconds of decoder padding in front of the sound

    std::vector<float> fromOnset() const {
        return {samples.begin() + static_cast<std::ptrdiff_t>(onset * rate), samples.end()};
    }
    Spectrum between(double from, double to) const { return segmentSpectrum(samples, rate, onset + from, onset + to); }
    double level(double from, double to) const { return rmsBetween(samples, rate, onset + from, onset + to); }
};

Effect decodeEffect(const char* name) {
    const auto audio = decodeWithFfmpeg(assetsDir() / "res/music/sfx" / name);
    if (!audio) {
        ADD_FAILURE() << "ffmpeg cannot decode " << name;
        return {};
    }
    Effect effect{audio->channels[0], audio->sampleRate, 0.0};
    effect.onset = onsetSeconds(effect.samples, effect.rate, 0.1);
    return effect;
}

double distanceToWholeNumber(double ratio) { return std::fabs(ratio - std::round(ratio)); }

// The ball slaps the board: the first milliseconds are a broadband crack, then the board's
// own resonances between 250 and 1200 Hz carry the sound, and the damped board is quiet again
// within 300 ms.
TEST(SoundModel, BackboardSlapsThenRingsInItsResonances) {
    const Effect board = decodeEffect("sfx_backboard.mp3");
    ASSERT_FALSE(board.samples.empty());
    EXPECT_GE(board.between(0.0, 0.004).shareBetween(2000.0, 16000.0), 0.15);
    EXPECT_GE(board.between(0.01, 0.15).shareBetween(250.0, 1200.0), 0.6);
    EXPECT_LT(secondsUntilEnergyShare(board.fromOnset(), board.rate, 0.95), 0.3);
}

// How long the ball's shell rings between 1 and 4 kHz: seconds from the onset until the level
// in that band stays 20 dB under the loudest it reached.
double shellRingSeconds(const Effect& effect) {
    auto bandLevel = [&](double t) {
        return effect.level(t, t + 0.01) * std::sqrt(effect.between(t, t + 0.01).shareBetween(1000.0, 4000.0));
    };
    double loudest = 0.0;
    for (double t = 0.0; t < 0.03; t += 0.005) {
        loudest = std::max(loudest, bandLevel(t));
    }
    double ringing = 0.0;
    for (double t = 0.0; t < 0.4; t += 0.005) {
        if (bandLevel(t) > 0.1 * loudest) {
            ringing = t;
        }
    }
    return ringing;
}

// A free ball and a caught one: both ring in their shell partials, and the ring dies away over
// 80 to 150 ms.
TEST(SoundModel, BallShellRingsFor80To150Ms) {
    for (const char* name : {"sfx_bounce.mp3", "sfx_ballcatch.mp3"}) {
        const Effect ball = decodeEffect(name);
        ASSERT_FALSE(ball.samples.empty());
        const double seconds = shellRingSeconds(ball);
        EXPECT_GE(seconds, 0.08) << name;
        EXPECT_LE(seconds, 0.15) << name;
    }
}

// The rim is a thin steel ring: its partials above the board's resonances lie at no
// whole-number ratio to the lowest of them, as a string's or a pipe's would.
TEST(SoundModel, RimPartialsAreInharmonic) {
    const Effect board = decodeEffect("sfx_backboard.mp3");
    ASSERT_FALSE(board.samples.empty());
    const std::vector<double> partials = board.between(0.0, 0.3).peaksBetween(1250.0, 3500.0, 4, 150.0);
    ASSERT_EQ(partials.size(), 4u);
    for (std::size_t i = 1; i < partials.size(); ++i) {
        EXPECT_GE(distanceToWholeNumber(partials[i] / partials[0]), 0.08) << partials[i] << " Hz over " << partials[0];
    }
}

// A squashed ball rings higher than a round one: the bounce's pitch sinks as it fades.
TEST(SoundModel, BouncePitchAndLevelFall) {
    const Effect bounce = decodeEffect("sfx_bounce.mp3");
    ASSERT_FALSE(bounce.samples.empty());
    const double early = bounce.between(0.0, 0.04).strongestHzBetween(120.0, 300.0);
    const double late = bounce.between(0.06, 0.16).strongestHzBetween(120.0, 300.0);
    EXPECT_LT(late, 0.93 * early) << early << " Hz, then " << late << " Hz";
    EXPECT_LT(bounce.level(0.06, 0.16), 0.5 * bounce.level(0.0, 0.04));
}

// A swish sweeps from bright to dark as the ball drops through, and the cords make it
// flutter while the ball is in the net.
TEST(SoundModel, SwishSweepsDownAndFlutters) {
    const Effect net = decodeEffect("sfx_net.mp3");
    ASSERT_FALSE(net.samples.empty());
    const double bright = net.between(0.0, 0.05).centroidHz();
    const double dark = net.between(0.12, 0.25).centroidHz();
    EXPECT_GT(bright, 1.4 * dark) << bright << " Hz, then " << dark << " Hz";

    double sum = 0.0;
    double squares = 0.0;
    int windows = 0;
    for (double t = 0.01; t < 0.15; t += 0.002, ++windows) {
        const double level = net.level(t, t + 0.002);
        sum += level;
        squares += level * level;
    }
    const double mean = sum / windows;
    EXPECT_GT(std::sqrt(squares / windows - mean * mean) / mean, 0.4);
}

// A palm slap: at its loudest within a few milliseconds, its energy spent within 60 (the
// shell's ring under the hands is heard after it, but it is faint).
TEST(SoundModel, CatchIsASharpSlap) {
    const Effect slap = decodeEffect("sfx_ballcatch.mp3");
    ASSERT_FALSE(slap.samples.empty());
    EXPECT_LT(onsetSeconds(slap.samples, slap.rate, 0.999) - slap.onset, 0.005);
    EXPECT_LT(secondsUntilEnergyShare(slap.fromOnset(), slap.rate, 0.9), 0.06);
}

// A whoosh swells and fades with the arm, and is brightest when the arm is fastest.
TEST(SoundModel, ThrowWhooshSwellsBrightensAndFades) {
    const auto audio = decodeWithFfmpeg(assetsDir() / "res/music/sfx/sfx_throw.mp3");
    ASSERT_TRUE(audio);
    const std::vector<float>& samples = audio->channels[0];
    const int rate = audio->sampleRate;
    double loudest = 0.0;
    double loudestAt = 0.0;
    for (double t = 0.0; t + 0.02 < audio->seconds(); t += 0.01) {
        if (rmsBetween(samples, rate, t, t + 0.02) > loudest) {
            loudest = rmsBetween(samples, rate, t, t + 0.02);
            loudestAt = t;
        }
    }
    EXPECT_GT(loudestAt, 0.25 * audio->seconds());
    EXPECT_LT(loudestAt, 0.75 * audio->seconds());
    EXPECT_LT(rmsBetween(samples, rate, 0.0, 0.05), 0.25 * loudest);
    EXPECT_LT(rmsBetween(samples, rate, audio->seconds() - 0.08, audio->seconds()), 0.25 * loudest);
    EXPECT_GT(segmentSpectrum(samples, rate, loudestAt, loudestAt + 0.05).centroidHz(),
              1.3 * segmentSpectrum(samples, rate, 0.0, 0.08).centroidHz());
}

// A sigh carries a voice that is heard through the breath, and it sinks as the air runs out.
TEST(SoundModel, SighVoiceIsHeardAndSinks) {
    const Effect sigh = decodeEffect("sfx_sigh_male.mp3");
    ASSERT_FALSE(sigh.samples.empty());
    const Pitch early = pitchOf(sigh.samples, sigh.rate, sigh.onset + 0.15, sigh.onset + 0.3, 70.0, 220.0);
    const Pitch late = pitchOf(sigh.samples, sigh.rate, sigh.onset + 0.55, sigh.onset + 0.7, 70.0, 220.0);
    EXPECT_GE(early.clarity, 0.4);
    EXPECT_GE(late.clarity, 0.4);
    EXPECT_GE(early.hz, 110.0);
    EXPECT_LT(late.hz, 0.85 * early.hz) << early.hz << " Hz, then " << late.hz << " Hz";
}

// Hatching: separate strokes with the pencil lifted, silent, between them.
TEST(SoundModel, PencilStrokesAreSeparatedByLifts) {
    const auto audio = decodeWithFfmpeg(assetsDir() / "res/music/sfx/sfx_pensketch.mp3");
    ASSERT_TRUE(audio);
    const std::vector<float>& samples = audio->channels[0];
    double loudest = 0.0;
    for (double t = 0.0; t < audio->seconds(); t += 0.01) {
        loudest = std::max(loudest, rmsBetween(samples, audio->sampleRate, t, t + 0.01));
    }
    int strokes = 0;
    bool drawing = false;
    for (double t = 0.0; t < audio->seconds(); t += 0.01) {
        const double level = rmsBetween(samples, audio->sampleRate, t, t + 0.01);
        if (!drawing && level > 0.3 * loudest) {
            ++strokes;
        }
        drawing = level > 0.3 * loudest || (drawing && level > 0.01 * loudest);
    }
    EXPECT_GE(strokes, 5);
}

}  // namespace
