/*
 * Plays the game from outside, one step per call of afterFrame: read the screen once, update the
 * tallies from that reading, then advance a small state machine. Looking chooses a button and
 * touches it; a tap is let go on the following call, while a press on the ball button must first
 * be seen to work and is then held until the gauge reaches the drawn level. Every path leads back
 * to Looking, and the finger goes up at the same stored point where it went down.
 */
#include "Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "headless/HeadlessRunner.h"

namespace desktop {

namespace {

constexpr float kBandMiddle = 72.5f;
constexpr float kSpreadAtZeroAccuracy = 10.0f;
constexpr float kLowestAim = 5.0f;
constexpr float kHighestAim = 99.0f;
// The gauge rises by about 0.98 % a frame: letting go half a step early picks the frame
// whose level lies nearest to the aim.
constexpr float kHalfGaugeStep = 0.49f;
constexpr float kPressedScale = 1.1f;
constexpr float kScaleTolerance = 0.01f;
constexpr unsigned long kFramesBetweenTries = 6;
// A catch that is never seen (a pass missed by the eye) does not stop the game.
constexpr unsigned long kLongestWaitForCatch = 300;
// At about 0.98 % a frame, even the highest aim of 99 is reached in some 101 frames; this limit
// ends a hold whose gauge does not get there.
constexpr unsigned long kLongestHold = 240;

bool near(float value, float expected) {
    return value > expected - kScaleTolerance && value < expected + kScaleTolerance;
}

// The current score: the number after the slash of "BEST/CURRENT".
int currentScoreOf(std::string_view board) {
    // "12/7" gives 7. Without a slash or digits after it the score stays 0, since from_chars
    // leaves its target alone on failure.
    const std::size_t slash = board.find('/');
    int score = 0;
    if (slash != std::string_view::npos) {
        std::from_chars(board.data() + slash + 1, board.data() + board.size(), score);
    }
    return score;
}

std::mt19937 seededRandom(std::optional<std::uint32_t> seed) {
    if (seed) {
        return std::mt19937(*seed);
    }
    std::random_device device;
    return std::mt19937(device());
}

}  // namespace

// The spread is a standard deviation in gauge points: accuracy 0.7 gives 3, so about two thirds of
// the aims fall between 69.5 and 75.5.
Autoplay::Autoplay(float accuracy, std::optional<std::uint32_t> seed) :
    random_(seededRandom(seed)), releaseLevel_(kBandMiddle, std::max(0.0f, 1.0f - accuracy) * kSpreadAtZeroAccuracy) {}

void Autoplay::afterFrame(engine::HeadlessRunner& runner) {
    frame_ = runner.frame();
    const Sight sight = lookAtScreen();
    // Latched, because the catch may show only while no press is possible yet; a throw or a retry
    // clears it.
    ballCaught_ = ballCaught_ || sight.shooterCatching;
    countScore(sight);
    noteGameOver(sight);
    switch (phase_) {
        case Phase::Looking: look(runner, sight); break;
        case Phase::Tapping:
            runner.touchUp(touchAt_);
            phase_ = Phase::Looking;
            waitUntil_ = frame_ + kFramesBetweenTries;
            break;
        case Phase::Pressing:
            // The button grown to 1.1 is the sign that the game took the press. The aim is drawn
            // only then, so a refused press uses up no random number.
            if (near(sight.ballButton.scale, kPressedScale)) {
                targetPercent_ = std::clamp(releaseLevel_(random_), kLowestAim, kHighestAim);
                phase_ = Phase::Holding;
                hold(runner, sight);
            } else {
                // The game did not take the press: let go and try again a little later.
                runner.touchUp(touchAt_);
                phase_ = Phase::Looking;
                waitUntil_ = frame_ + kFramesBetweenTries;
            }
            break;
        case Phase::Holding: hold(runner, sight); break;
    }
}

void Autoplay::look(engine::HeadlessRunner& runner, const Sight& sight) {
    if (frame_ < waitUntil_ || sight.menuOpen) {
        return;
    }
    // Retry comes before start and ball. While it is still flying in, mayPress refuses the ball
    // button because retry is already shown.
    if (sight.retryButton.shown && sight.retryButton.resting) {
        tap(runner, sight.retryButton);
        // A catch seen in the finished game must not count for the new one, and the wait for a
        // catch starts afresh here.
        ballCaught_ = false;
        releasedAt_ = frame_;
    } else if (sight.startButton.shown && sight.startButton.resting) {
        tap(runner, sight.startButton);
    } else if (mayPress(sight)) {
        press(runner, sight.ballButton);
    }
}

bool Autoplay::mayPress(const Sight& sight) const {
    // After a throw at frame 1000 with no catch seen, pressing is allowed again from frame 1301.
    const bool waitedLongEnough = ballCaught_ || frame_ - releasedAt_ > kLongestWaitForCatch;
    return !sight.retryButton.shown && sight.ballButton.shown && near(sight.ballButton.scale, 1.0f) && waitedLongEnough;
}

void Autoplay::tap(engine::HeadlessRunner& runner, const SeenButton& button) {
    touchAt_ = button.centre;
    runner.touchDown(touchAt_);
    phase_ = Phase::Tapping;
}

void Autoplay::press(engine::HeadlessRunner& runner, const SeenButton& ballButton) {
    touchAt_ = ballButton.centre;
    runner.touchDown(touchAt_);
    phase_ = Phase::Pressing;
    pressedAt_ = frame_;
}

void Autoplay::hold(engine::HeadlessRunner& runner, const Sight& sight) {
    // With an aim of 72.5, a level of 71.5 gives 71.99 and holds on; the next frame's 72.48 gives
    // 72.97 and lets go.
    if (sight.gaugePercent + kHalfGaugeStep < targetPercent_ && frame_ - pressedAt_ < kLongestHold) {
        return;
    }
    runner.touchUp(touchAt_);
    ++shots_;
    ballCaught_ = false;
    releasedAt_ = frame_;
    phase_ = Phase::Looking;
}

void Autoplay::countScore(const Sight& sight) {
    if (sight.scoreBoard.empty()) {
        return;
    }
    const int score = currentScoreOf(sight.scoreBoard);
    // Only rises are added, so the total spans several games: 5 to 7 adds 2, the drop to 0 adds
    // nothing, 0 to 2 adds 2 more.
    if (score > boardScore_) {
        scored_ += score - boardScore_;
    }
    boardScore_ = score;
}

void Autoplay::noteGameOver(const Sight& sight) {
    // Counts the moment the retry button appears, not every frame it stays; the flag falls again
    // once the button is gone.
    if (sight.retryButton.shown && !gameOverSeen_) {
        ++gamesOver_;
        std::printf("autoplay: game %d over at frame %lu, the board reads %.*s\n", gamesOver_, frame_,
                    static_cast<int>(sight.scoreBoard.size()), sight.scoreBoard.data());
    }
    gameOverSeen_ = sight.retryButton.shown;
}

std::string Autoplay::summary() const {
    return "autoplay: " + std::to_string(shots_) + " shots, " + std::to_string(scored_) + " scored, " +
           std::to_string(gamesOver_) + " games over";
}

}  // namespace desktop
