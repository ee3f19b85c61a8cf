#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "GameTest.h"

namespace shooting_test {

constexpr engine::Vec2 kBallButtonDesign{1700.0f, 220.0f};
constexpr float kFrame = 1.0f / 60.0f;

// A game in play, driven through the ball button, with the trace read by frame.
class ShootingTest : public game_test::GameTest {
protected:
    static float xScale();
    // A design length in window pixels.
    static float s(float v);

    engine::Vec2 ballButton() const { return designPoint(kBallButtonDesign.x, kBallButtonDesign.y); }

    // Presses the ball button and keeps it pressed for `frames` frames.
    void press(int frames);
    // Lifts the finger; the release is handled before the next frame's update.
    void release();
    // Presses, holds until the gauge shows a level in [lowest, highest) and releases;
    // false when the level never showed within one hold.
    bool throwWithGaugeIn(float lowest, float highest);
    // A throw from an almost empty gauge: a miss of the low group.
    void throwMiss() {
        press(12);
        release();
    }
    // The level the gauge fill shows now, in percent.
    static float gaugeShown();

    // Runs frames until the shooter catches the next pass (the button may be pressed).
    bool waitForCatch();

    // Frame numbers of the trace lines holding every fragment.
    std::vector<unsigned long> framesOf(std::initializer_list<std::string_view> fragments) const;
    std::size_t sounds(std::string_view file) const { return countTraceWith({"\"ev\":\"sfx\"", file}); }
    std::vector<unsigned long> soundFrames(std::string_view file) const { return framesOf({"\"ev\":\"sfx\"", file}); }
    // Direct children of the main game layer that show `frame` (a cached frame name) or
    // were made from `file`.
    static std::vector<engine::Sprite*> gameSprites(const std::string& pictureOrFrame);
    static int countSceneChildren(const std::string& name);
};

}  // namespace shooting_test
