#include "DecodedAudio.h"
#include "Spectrum.h"

#include <gtest/gtest.h>

// Each effect has to sound like what it stands for; without ears, its energy has to sit
// where that kind of sound keeps it.
namespace {

struct CharacterCase {
    const char* path;
    double minCentroidHz;
    double maxCentroidHz;
    double bandLowHz;  // the band that must hold at least `minBandShare` of the power
    double bandHighHz;
    double minBandShare;
};

void PrintTo(const CharacterCase& sound, std::ostream* out) { *out << sound.path; }

const CharacterCase kCharacters[] = {
    {"res/music/sfx/sfx_backboard.mp3", 400.0, 1500.0, 250.0, 1200.0, 0.5},  // board resonances
    {"res/music/sfx/sfx_ballcatch.mp3", 800.0, 1500.0, 800.0, 8000.0, 0.5},  // slap over the shell's ring
    {"res/music/sfx/sfx_bounce.mp3", 800.0, 1500.0, 900.0, 4000.0, 0.6},     // the shell's ring
    {"res/music/sfx/sfx_bowling.mp3", 150.0, 1500.0, 0.0, 300.0, 0.4},       // rumble under the pins
    {"res/music/sfx/sfx_buttontouch.mp3", 1000.0, 4000.0, 1000.0, 4000.0, 0.8},
    {"res/music/sfx/sfx_net.mp3", 3000.0, 9000.0, 2500.0, 16000.0, 0.8},  // bright noisy swish
    {"res/music/sfx/sfx_pensketch.mp3", 2500.0, 7000.0, 2000.0, 8000.0, 0.7},
    {"res/music/sfx/sfx_sigh_male.mp3", 500.0, 2500.0, 300.0, 3000.0, 0.6},  // breath through formants
    {"res/music/sfx/sfx_throw.mp3", 1000.0, 4000.0, 500.0, 5000.0, 0.7},     // air swoosh
    {"res/music/background/bg_birds.mp3", 2000.0, 6000.0, 2500.0, 8000.0, 0.5},
};

class SoundCharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(SoundCharacterTest, EnergySitsInItsBand) {
    const auto audio = decodeWithFfmpeg(assetsDir() / GetParam().path);
    ASSERT_TRUE(audio);
    const Spectrum spectrum = averageSpectrum(audio->channels[0], audio->sampleRate);
    EXPECT_GE(spectrum.centroidHz(), GetParam().minCentroidHz);
    EXPECT_LE(spectrum.centroidHz(), GetParam().maxCentroidHz);
    EXPECT_GE(spectrum.shareBetween(GetParam().bandLowHz, GetParam().bandHighHz), GetParam().minBandShare);
}

std::string caseName(const testing::TestParamInfo<CharacterCase>& info) {
    return std::filesystem::path(info.param.path).stem().string();
}

INSTANTIATE_TEST_SUITE_P(GeneratedSounds, SoundCharacterTest, testing::ValuesIn(kCharacters), caseName);

// The ball's air and shell ring loudest in their lowest mode, near 950 Hz.
TEST(SoundCharacter, BounceRingsNear950Hz) {
    const auto audio = decodeWithFfmpeg(assetsDir() / "res/music/sfx/sfx_bounce.mp3");
    ASSERT_TRUE(audio);
    const double strongest = averageSpectrum(audio->channels[0], audio->sampleRate).strongestHz();
    EXPECT_GE(strongest, 900.0);
    EXPECT_LE(strongest, 1000.0);
}

TEST(SoundCharacter, ButtonTickIsOverAlmostAtOnce) {
    const auto audio = decodeWithFfmpeg(assetsDir() / "res/music/sfx/sfx_buttontouch.mp3");
    ASSERT_TRUE(audio);
    EXPECT_LT(secondsUntilEnergyShare(audio->channels[0], audio->sampleRate, 0.95), 0.03);
}

}  // namespace
