/*
 * Holds each shipped sound to its row in a table of limits: channel count, duration and peak
 * level. Both parameterized tests run once per row and measure the file afresh through ffmpeg, so
 * a new sound needs only a new row.
 */
#include "DecodedAudio.h"

#include <gtest/gtest.h>

namespace {

struct SoundFileCase {
    const char* path;
    int channels;
    double minSeconds;
    double maxSeconds;
    double minPeakDb;
    double maxPeakDb;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// failures then show the path instead of raw bytes.
void PrintTo(const SoundFileCase& sound, std::ostream* out) { *out << sound.path; }

// Effects are short, none peaks over -6 dBFS, so that two starting together over the music do
// not clip; the music is long and well under them.
constexpr double kEffectMinPeakDb = -16.0;
constexpr double kEffectMaxPeakDb = -6.0;

// Values follow the field order of SoundFileCase. The music row, for example, asks for 2 channels,
// 150 to 180 s and a peak from -18 to -14 dB.
const SoundFileCase kSoundFiles[] = {
    {"res/music/background/bg_birds.mp3", 2, 150.0, 180.0, -18.0, -14.0},
    {"res/music/sfx/sfx_backboard.mp3", 1, 0.3, 1.0, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_ballcatch.mp3", 1, 0.1, 0.5, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_bounce.mp3", 1, 0.2, 0.6, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_bowling.mp3", 1, 1.0, 1.5, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_buttontouch.mp3", 1, 0.1, 0.2, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_net.mp3", 1, 0.3, 1.0, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_pensketch.mp3", 1, 0.8, 1.3, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_sigh_male.mp3", 1, 0.8, 1.5, kEffectMinPeakDb, kEffectMaxPeakDb},
    {"res/music/sfx/sfx_throw.mp3", 1, 0.2, 0.8, kEffectMinPeakDb, kEffectMaxPeakDb},
};

class SoundFileTest : public testing::TestWithParam<SoundFileCase> {
protected:
    std::filesystem::path file() const { return assetsDir() / GetParam().path; }
};

TEST_P(SoundFileTest, DecodesAt44100HzWithinItsDuration) {
    const auto audio = decodeWithFfmpeg(file());
    // The assertion ends the test here, before an empty optional is dereferenced below.
    ASSERT_TRUE(audio) << "ffmpeg cannot decode " << file();
    EXPECT_EQ(audio->sampleRate, 44100);
    EXPECT_EQ(audio->channelCount, GetParam().channels);
    EXPECT_GE(audio->seconds(), GetParam().minSeconds);
    EXPECT_LE(audio->seconds(), GetParam().maxSeconds);
}

TEST_P(SoundFileTest, PeaksInItsLoudnessRange) {
    const auto peakDb = ffmpegPeakDb(file());
    ASSERT_TRUE(peakDb) << "ffmpeg cannot measure " << file();
    // Both bounds are inclusive, so an effect peaking at exactly -6.0 dB passes.
    EXPECT_GE(*peakDb, GetParam().minPeakDb);
    EXPECT_LE(*peakDb, GetParam().maxPeakDb);
}

// The stem drops folder and extension, giving "sfx_net" for the net. googletest wants these names
// unique, with only letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<SoundFileCase>& info) {
    return std::filesystem::path(info.param.path).stem().string();
}

INSTANTIATE_TEST_SUITE_P(GeneratedSounds, SoundFileTest, testing::ValuesIn(kSoundFiles), caseName);

}  // namespace
