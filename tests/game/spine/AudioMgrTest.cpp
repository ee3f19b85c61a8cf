/*
 * Checks which file each effect number plays and when the background music starts, by counting
 * lines in the trace. Effects are requested from AudioMgr directly, after a bare launch or in a
 * started game. The sound switches are set in the store before the launch or changed through
 * DataMgr while the game runs.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/AudioMgr.h"
#include "Managers/DataMgr.h"

namespace {

using game_test::GameOptions;
using game_test::GameTest;

using AudioMgrTest = GameTest;

constexpr const char* kAllEffectsOff = R"(<entry key="b_SFX" type="bool" value="false"/>)";

TEST_F(AudioMgrTest, EffectsOffPlayNothingAndOnAgainPlayOnlyLaterOnes) {
    GameOptions options;
    options.storeEntries = kAllEffectsOff;
    startPlay(options);  // the start tap plays the button and pen-sketch sounds when on
    for (int number = 1; number <= 9; ++number) {
        AudioMgr::getInstance()->playEffect(number, false);
    }
    runner().step(1);
    // The count covers the whole trace, so it rules out the sounds of the start tap as well as the
    // nine requested here.
    EXPECT_EQ(countTraceWith({"\"ev\":\"sfx\""}), 0u);

    DataMgr::getInstance()->setSFXOnOffAndSave(true);
    AudioMgr::getInstance()->playEffect(6, false);
    runner().step(1);
    // One line in total: if the effects requested while the switch was off had been kept, they
    // would be counted here too.
    EXPECT_EQ(countTraceWith({"\"ev\":\"sfx\""}), 1u);
    EXPECT_EQ(countTraceWith({"\"ev\":\"sfx\"", "res/music/sfx/sfx_net.mp3"}), 1u);
}

TEST_F(AudioMgrTest, SighPlaysAlthoughNotPreloaded) {
    launch();
    AudioMgr::getInstance()->playEffect(8, false);
    runner().step(1);
    EXPECT_EQ(countTraceWith({"\"ev\":\"sfx\"", "res/music/sfx/sfx_sigh_male.mp3"}), 1u);
}

TEST_F(AudioMgrTest, NumbersOutsideTheTablePlayNothing) {
    launch();
    // 0 and 10 are the nearest numbers on either side of the table's 1 to 9.
    for (int number : {0, 10, -1}) {
        AudioMgr::getInstance()->playEffect(number, false);
    }
    runner().step(1);
    EXPECT_EQ(countTraceWith({"\"ev\":\"sfx\""}), 0u);
}

TEST_F(AudioMgrTest, EachNumberPlaysItsFile) {
    launch();
    const char* files[] = {"sfx_backboard", "sfx_ballcatch", "sfx_bounce",    "sfx_bowling", "sfx_buttontouch",
                           "sfx_net",       "sfx_pensketch", "sfx_sigh_male", "sfx_throw"};
    for (int number = 1; number <= 9; ++number) {
        // Only lines written after this mark are searched, and no frame is stepped, so the line
        // must come from the call itself.
        const std::size_t before = traceSize();
        AudioMgr::getInstance()->playEffect(number, false);
        std::size_t played = 0;
        for (const std::string& line : traceSince(before)) {
            // The table starts at index 0 and the effects at 1, so effect 6 looks for files[5],
            // sfx_net.
            played += line.find(std::string("res/music/sfx/") + files[number - 1] + ".mp3") != std::string::npos;
        }
        EXPECT_EQ(played, 1u) << "effect " << number;
    }
}

TEST_F(AudioMgrTest, MusicIsPreloadedAtLaunchAndStartsWithTheGameScene) {
    launch();
    EXPECT_EQ(countTraceWith({"\"ev\":\"music\"", "\"op\":\"preload\"", "bg_birds.mp3"}), 1u);
    // The launch only preloads the music; the play line may appear only once runLogo has led to
    // the game scene.
    EXPECT_EQ(countTraceWith({"\"ev\":\"music\"", "\"op\":\"play\""}), 0u);
    runLogo();
    EXPECT_EQ(countTraceWith({"\"ev\":\"music\"", "\"op\":\"play\"", "res/music/background/bg_birds.mp3"}), 1u);
}

TEST_F(AudioMgrTest, MusicOffAtStartUpKeepsTheGameSceneSilent) {
    GameOptions options;
    options.storeEntries = R"(<entry key="b_BgSound" type="bool" value="false"/>)";
    launch(options);
    runLogo();
    EXPECT_EQ(countTraceWith({"\"ev\":\"music\"", "\"op\":\"play\""}), 0u);
}

}  // namespace
