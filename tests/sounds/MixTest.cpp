#include "DecodedAudio.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// How the effects sit against each other and on the speakers most players have: the ball's
// sounds survive a phone, and the basket's payoff is what the ear is led to.
namespace {

std::filesystem::path effectFile(const std::string& name) {
    return assetsDir() / ("res/music/sfx/sfx_" + name + ".mp3");
}

double loudest(const std::string& name, const std::string& filters = "") {
    const auto lufs = ffmpegLoudestMomentaryLufs(effectFile(name), filters);
    if (!lufs) {
        ADD_FAILURE() << "ffmpeg cannot measure " << name;
        return 0.0;
    }
    return *lufs;
}

// A phone plays almost nothing under 400 Hz: the ball's bounce, catch and the backboard must
// carry their sound above that, or the game's most frequent sounds vanish there.
TEST(Mix, BallSoundsLoseAtMost3LuOnAPhoneSpeaker) {
    for (const char* name : {"bounce", "ballcatch", "backboard"}) {
        const double full = loudest(name);
        const double phone = loudest(name, kPhoneSpeakerFilters);
        EXPECT_LE(full - phone, 3.0) << name << ": " << full << " LUFS, on a phone " << phone;
    }
}

// The net and the backboard are the payoff of a shot and the loudest effects; the throw that
// leads up to them stays about 5 dB under and is over sooner.
TEST(Mix, BasketLeadsAndTheThrowSitsUnderIt) {
    std::map<std::string, double> lufs;
    for (const char* name :
         {"backboard", "ballcatch", "bounce", "bowling", "buttontouch", "net", "pensketch", "sigh_male", "throw"}) {
        lufs[name] = loudest(name);
    }
    for (const auto& [name, value] : lufs) {
        if (name != "net" && name != "backboard") {
            EXPECT_LT(value, lufs["backboard"]) << name;
            EXPECT_LT(value, lufs["net"]) << name;
        }
    }
    EXPECT_GE(lufs["net"] - lufs["throw"], 3.5);
    EXPECT_LE(lufs["net"] - lufs["throw"], 7.0);
    const auto throwSound = decodeWithFfmpeg(effectFile("throw"));
    const auto netSound = decodeWithFfmpeg(effectFile("net"));
    ASSERT_TRUE(throwSound && netSound);
    EXPECT_LT(throwSound->seconds(), netSound->seconds());
}

}  // namespace
