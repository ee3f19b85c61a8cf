#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "AutoplaySight.h"

namespace engine {
class HeadlessRunner;
}

namespace desktop {

// A scripted player for the headless runner that plays as a person would, by what is on
// the screen: it taps the start button once it has flown in, presses the ball button,
// watches the gauge fill and lets go at a level drawn around the middle of the scoring
// band (the lower the accuracy, the wider the spread), waits for the shooter to catch the
// next ball before pressing again, and taps the retry button once it has flown in.
class Autoplay {
public:
    // accuracy 1: every release at 72.5 %; 0: spread by 10 % of the gauge.
    Autoplay(float accuracy, std::optional<std::uint32_t> seed);

    // Looks at the frame just finished and touches the screen before the next one.
    void afterFrame(engine::HeadlessRunner& runner);

    // "autoplay: 12 shots, 7 scored, 2 games over"
    std::string summary() const;

private:
    enum class Phase { Looking, Tapping, Pressing, Holding };

    void look(engine::HeadlessRunner& runner, const Sight& sight);
    void hold(engine::HeadlessRunner& runner, const Sight& sight);
    void press(engine::HeadlessRunner& runner, const SeenButton& ballButton);
    void tap(engine::HeadlessRunner& runner, const SeenButton& button);
    bool mayPress(const Sight& sight) const;
    void countScore(const Sight& sight);
    void noteGameOver(const Sight& sight);

    std::mt19937 random_;
    std::normal_distribution<float> releaseLevel_;
    Phase phase_ = Phase::Looking;
    engine::Vec2 touchAt_;
    float targetPercent_ = 0.0f;
    unsigned long frame_ = 0;
    unsigned long waitUntil_ = 0;  // no new touch before this frame
    unsigned long pressedAt_ = 0;
    unsigned long releasedAt_ = 0;  // of the last throw, or the retry
    bool ballCaught_ = true;        // the shooter holds a ball: a press may begin
    bool gameOverSeen_ = false;
    int boardScore_ = 0;
    int shots_ = 0;
    int scored_ = 0;
    int gamesOver_ = 0;
};

}  // namespace desktop
