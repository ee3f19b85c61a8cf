#include "DecodedAudio.h"
#include "Spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The music loops forever: where its end meets its start there must be neither a click
// nor a gap.
namespace {

constexpr std::size_t kWindow = 441;  // 10 ms

class MusicLoopTest : public testing::Test {
protected:
    void SetUp() override {
        const auto decoded = decodeWithFfmpeg(assetsDir() / "res/music/background/bg_birds.mp3");
        ASSERT_TRUE(decoded);
        ASSERT_GT(decoded->channels[0].size(), 2 * kWindow);
        audio = *decoded;
    }

    DecodedAudio audio;
};

double largestStep(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    double largest = 0.0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        largest = std::max(largest, static_cast<double>(std::fabs(samples[i] - samples[i - 1])));
    }
    return largest;
}

TEST_F(MusicLoopTest, SeamStepIsNoLargerThanTheStepsAroundIt) {
    for (const auto& channel : audio.channels) {
        const std::size_t n = channel.size();
        const double around = std::max(largestStep(channel, 0, kWindow), largestStep(channel, n - kWindow, n));
        const double seam = std::fabs(channel.front() - channel.back());
        EXPECT_LE(seam, 1.5 * around + 1e-4);
    }
}

TEST_F(MusicLoopTest, LoudnessCarriesOnAcrossTheSeam) {
    for (const auto& channel : audio.channels) {
        const std::size_t n = channel.size();
        const double head = rms(channel, 0, kWindow);
        const double tail = rms(channel, n - kWindow, n);
        // Not a silent gap (the decoder's padding would show here) and no jump in level.
        EXPECT_GT(head, 1e-3);
        EXPECT_GT(tail, 1e-3);
        EXPECT_LT(std::fabs(20.0 * std::log10(head / tail)), 6.0);
    }
}

// The park's bed carries on under the birds: no stretch of 400 ms falls 15 dB or more under
// the music's usual level, which a listener hears as the sound dropping out.
TEST_F(MusicLoopTest, NeverDropsOut) {
    const std::vector<float>& left = audio.channels[0];
    const auto window = static_cast<std::size_t>(0.4 * audio.sampleRate);
    std::vector<double> levels;
    for (std::size_t begin = 0; begin + window <= left.size(); begin += window) {
        levels.push_back(rms(left, begin, begin + window));
    }
    ASSERT_FALSE(levels.empty());
    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_GT(20.0 * std::log10(levels[i] / median), -15.0) << "at " << 0.4 * i << " s";
    }
}

// Nor does the park sink low in either ear: no 400 ms of either channel is under -45 dB RMS,
// under which it is lost between the birds at an everyday volume.
TEST_F(MusicLoopTest, NeverFallsUnderTheQuietFloor) {
    const auto window = static_cast<std::size_t>(0.4 * audio.sampleRate);
    for (std::size_t channel = 0; channel < audio.channels.size(); ++channel) {
        const std::vector<float>& samples = audio.channels[channel];
        for (std::size_t begin = 0; begin + window <= samples.size(); begin += window) {
            EXPECT_GT(20.0 * std::log10(rms(samples, begin, begin + window)), -45.0)
                << "channel " << channel << " at " << static_cast<double>(begin) / audio.sampleRate << " s";
        }
    }
}

}  // namespace
