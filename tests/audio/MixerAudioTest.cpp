/*
 * Plays effects and music through the mixer into a raw sound file and judges the result by the
 * loudest sample on each side. The fixture sets SDL's environment first, because SDL reads it when
 * the audio device opens. A test then calls open(), asks for sound and calls peaksAfter(), which
 * closes the engine, so the reference from open() must not be used afterwards. Whatever the engine
 * logs meanwhile is collected in log_, where tests count the lines or expect none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/FileUtils.h"
#include "core/Log.h"
#include "sdl/MixerAudio.h"
#include "support/FakeArrivingFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMusic = "res/music/background/bg_birds.mp3";
// 44100 frames of two 16-bit samples make 176400 bytes a second. This must match the format the
// device writes, or peaksAfter() waits for the wrong length of sound.
constexpr std::uintmax_t kBytesPerSecond = 44100 * 2 * sizeof(std::int16_t);
constexpr int kAudible = 1000;  // of 32767: well above any rounding of a silent channel
// Far below kAudible on purpose: a peak between the two counts as neither heard nor silent.
constexpr int kSilent = 8;

// Largest absolute sample of each side. An int holds the 32768 that a sample of -32768 gives,
// which a 16-bit value could not. Both start at 0, so a file without a whole frame reads as
// silence.
struct Peaks {
    int left = 0;
    int right = 0;
};

// SDL's disk driver writes what the mixer produces into a file, a little faster than real
// time, so every sample that would have reached a speaker can be read back.
class MixerAudioTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side from writing to the same file.
        output_ = fs::temp_directory_path() / ("mixer-audio-test-" + std::to_string(::getpid()) + ".raw");
        // The last argument overwrites an existing value, so a driver name left by an earlier test
        // in the same process does not carry over.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        engine::FileUtils::instance().setAssetRoot(SKETCH_ASSETS_DIR);
        engine::setLogQuiet(true);
        // The sink holds a pointer to this fixture, so TearDown() has to take it away before the
        // fixture is destroyed.
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The engine goes first, while the sink and log_ are still there for anything it logs on
        // closing, and before its output file is removed. After peaksAfter() the pointer is
        // already null and this does nothing.
        audio_.reset();
        engine::setLogSink(nullptr);
        // Removing a file that does not exist is no error, so a test that never opened the disk
        // driver passes here too.
        fs::remove(output_);
    }

    // The fixture keeps ownership; the reference lasts until peaksAfter() or TearDown() resets
    // audio_. A test that wants another driver must change the environment before this call.
    engine::AudioEngine& open() {
        audio_ = engine::MixerAudio::open();
        return *audio_;
    }

    // Lets the device write `seconds` of sound, closes it and reads the loudest sample
    // of each side.
    Peaks peaksAfter(double seconds) {
        // For 2.0 seconds this is 352800 bytes, for 0.5 seconds 88200.
        const auto wanted = static_cast<std::uintmax_t>(seconds * static_cast<double>(kBytesPerSecond));
        // Ends the wait if the device stalls; the peaks are then taken from whatever was written.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // With an error code file_size() does not throw; on failure it returns the largest
        // uintmax_t, which ends the loop.
        std::error_code error;
        while (fs::file_size(output_, error) < wanted && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Closing the device before reading means that the file is complete and no longer growing.
        audio_.reset();
        std::ifstream in(output_, std::ios::binary);
        std::vector<std::int16_t> frame(2);
        Peaks peaks;
        // Reads one frame of four bytes at a time, left sample first. An incomplete frame at the
        // end fails the read and is left out.
        while (in.read(reinterpret_cast<char*>(frame.data()), 2 * sizeof(std::int16_t))) {
            peaks.left = std::max(peaks.left, std::abs(static_cast<int>(frame[0])));
            peaks.right = std::max(peaks.right, std::abs(static_cast<int>(frame[1])));
        }
        return peaks;
    }

    // Counts lines, not occurrences: a line that holds the text twice counts once.
    std::size_t logLinesWith(const std::string& text) const {
        return static_cast<std::size_t>(std::count_if(
            log_.begin(), log_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    fs::path output_;
    std::unique_ptr<engine::AudioEngine> audio_;
    std::vector<std::string> log_;
};

class EveryEffect : public MixerAudioTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryEffect, IsHeardOnBothSides) {
    engine::AudioEngine& audio = open();
    // The engine handed out when no device opens also returns a nonzero id from playEffect(), so
    // without this check the failure would show up only later, as missing sound.
    ASSERT_NE(dynamic_cast<engine::MixerAudio*>(&audio), nullptr) << "the disk driver did not open";
    audio.preloadEffect(GetParam());
    EXPECT_NE(audio.playEffect(GetParam(), false, 1.0f, 0.0f, 1.0f), 0u);
    const Peaks peaks = peaksAfter(2.0);
    EXPECT_GT(peaks.left, kAudible);
    EXPECT_GT(peaks.right, kAudible);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(log_.empty()) << log_.front();
}

INSTANTIATE_TEST_SUITE_P(Sounds, EveryEffect,
                         testing::Values("res/music/sfx/sfx_backboard.mp3", "res/music/sfx/sfx_ballcatch.mp3",
                                         "res/music/sfx/sfx_bounce.mp3", "res/music/sfx/sfx_bowling.mp3",
                                         "res/music/sfx/sfx_buttontouch.mp3", "res/music/sfx/sfx_net.mp3",
                                         "res/music/sfx/sfx_pensketch.mp3", "res/music/sfx/sfx_sigh_male.mp3",
                                         "res/music/sfx/sfx_throw.mp3"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may not hold slashes or dots, so
                             // "res/music/sfx/sfx_net.mp3" becomes "sfx_net".
                             return fs::path(info.param).stem().string();
                         });

// Pan runs from -1 (left only) to 1 (right only) and gain from 0 to 1. Values outside are expected
// to act like the nearest end: pan 3 with gain 2 is heard on the right alone.
struct PlacementCase {
    const char* name;
    float pan;
    float gain;
    bool leftHeard;
    bool rightHeard;
};

// Cases print as their name in test listings.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class EffectPlacement : public MixerAudioTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(EffectPlacement, PanAndGainDecideWhereItIsHeard) {
    engine::AudioEngine& audio = open();
    audio.playEffect("res/music/sfx/sfx_bowling.mp3", false, 1.0f, GetParam().pan, GetParam().gain);
    const Peaks peaks = peaksAfter(2.0);
    EXPECT_EQ(peaks.left > kAudible, GetParam().leftHeard) << "left peak " << peaks.left;
    EXPECT_EQ(peaks.right > kAudible, GetParam().rightHeard) << "right peak " << peaks.right;
    // Not being audible is too weak for a silent side: a left peak of 500 passes the comparison
    // above but fails here.
    if (!GetParam().leftHeard) {
        EXPECT_LE(peaks.left, kSilent);
    }
    if (!GetParam().rightHeard) {
        EXPECT_LE(peaks.right, kSilent);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, EffectPlacement,
                         testing::Values(PlacementCase{"AllLeft", -1.0f, 1.0f, true, false},
                                         PlacementCase{"AllRight", 1.0f, 1.0f, false, true},
                                         PlacementCase{"Muted", 0.0f, 0.0f, false, false},
                                         PlacementCase{"BeyondTheRangeIsClamped", 3.0f, 2.0f, false, true}),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// Preloading alone must not start the music, and paused music counts as not playing.
TEST_F(MixerAudioTest, MusicIsHeardAndFollowsPauseResumeAndStop) {
    engine::AudioEngine& audio = open();
    audio.preloadBackgroundMusic(kMusic);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(kMusic, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Two seconds: the ambience opens on its quiet bed, and on a loaded machine the first
    // second written can hold little more than that.
    const Peaks peaks = peaksAfter(2.0);
    EXPECT_GT(peaks.left, kAudible);
    EXPECT_GT(peaks.right, kAudible);
}

TEST_F(MixerAudioTest, StoppedMusicCanBePlayedAgainAfterItsDataIsReleased) {
    engine::AudioEngine& audio = open();
    audio.playBackgroundMusic(kMusic, true);
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(kMusic, false);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

// A browser streams the music after the game has started: asked for before it came, it
// starts once it has, paused if the game paused it meanwhile, and not at all if stopped.
TEST_F(MixerAudioTest, MusicOnItsWayStartsWhenItComesAsTheGameLastAskedForIt) {
    test_support::FakeArrivingFiles files;
    const std::string music = engine::FileUtils::instance().fullPath(kMusic);
    engine::AudioEngine& audio = open();
    // What the game does between asking for the music and its arrival, and whether the music
    // should play afterwards.
    struct Case {
        const char* name;
        void (*meanwhile)(engine::AudioEngine&);
        bool playing;
    };
    const Case cases[] = {
        {"asked for", [](engine::AudioEngine&) {}, true},
        {"paused", [](engine::AudioEngine& a) { a.pauseBackgroundMusic(); }, false},
        {"stopped", [](engine::AudioEngine& a) { a.stopBackgroundMusic(false); }, false},
    };
    for (const Case& c : cases) {
        files.expect(music);
        audio.playBackgroundMusic(kMusic, true);
        c.meanwhile(audio);
        // Nothing has arrived yet, so this call must leave the music waiting in all three cases.
        audio.fillArrived();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << c.name;
        files.arrive(music);
        audio.fillArrived();
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.playing) << c.name;
        // Stops and releases the music, so the next case begins without a track left over from
        // this one.
        audio.stopBackgroundMusic(true);
    }
    // An effect is not held back for later as music is: asked for too early it returns 0. That
    // early call must not mark the file as missing either, since the same call succeeds after the
    // arrival.
    files.expect(engine::FileUtils::instance().fullPath("res/music/sfx/sfx_net.mp3"));
    EXPECT_EQ(audio.playEffect("res/music/sfx/sfx_net.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    files.arrive(engine::FileUtils::instance().fullPath("res/music/sfx/sfx_net.mp3"));
    EXPECT_NE(audio.playEffect("res/music/sfx/sfx_net.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(MixerAudioTest, StoppingAllEffectsSilencesThem) {
    engine::AudioEngine& audio = open();
    // Looped, so the effect cannot simply end by itself; only the stop can silence it.
    audio.playEffect("res/music/sfx/sfx_bowling.mp3", true, 1.0f, 0.0f, 1.0f);
    audio.stopAllEffects();
    const Peaks peaks = peaksAfter(0.5);
    EXPECT_LE(peaks.left, kSilent);
    EXPECT_LE(peaks.right, kSilent);
}

TEST_F(MixerAudioTest, MissingFilesAreNamedOnceAndPlayNothing) {
    engine::AudioEngine& audio = open();
    EXPECT_EQ(audio.playEffect("res/music/sfx/none.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_EQ(audio.playEffect("res/music/sfx/none.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    audio.playBackgroundMusic("res/music/background/none.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // The effect was asked for twice but may be logged once, so a repeated request does not fill
    // the log.
    EXPECT_EQ(logLinesWith("res/music/sfx/none.mp3"), 1u);
    EXPECT_EQ(logLinesWith("res/music/background/none.mp3"), 1u);
}

TEST_F(MixerAudioTest, WithoutADeviceOneLineAndSilentPlay) {
    // Replaces the driver chosen in SetUp(), which works only because the device is not open yet.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::AudioEngine& audio = open();
    EXPECT_EQ(dynamic_cast<engine::MixerAudio*>(&audio), nullptr);
    EXPECT_EQ(logLinesWith("no audio device"), 1u);
    EXPECT_NE(audio.playEffect("res/music/sfx/sfx_net.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    audio.playBackgroundMusic(kMusic, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(log_.size(), 1u);
}

}  // namespace
