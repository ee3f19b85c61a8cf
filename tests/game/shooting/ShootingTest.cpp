/*
 * Turns touches on the ball button into throws and reads their effect back from the gauge sprite,
 * the scene's children and the trace. A throw is a touch down, some frames during which the gauge
 * moves, then a touch up and one more frame. Waits have a time limit, so a state that never comes
 * gives false and not an endless run.
 */
#include "ShootingTest.h"

#include <cstdlib>

#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Managers/BallMgr.h"
#include "Managers/ResolutionMgr.h"

namespace shooting_test {

namespace {
constexpr float kLongestHoldSeconds = 3.6f;
constexpr float kLongestPassWaitSeconds = 3.0f;
}  // namespace

float ShootingTest::xScale() { return ResolutionMgr::getInstance()->getXScaleForMultiDevice(); }

float ShootingTest::s(float v) { return ResolutionMgr::getInstance()->getSizeForMultiDevice(v); }

void ShootingTest::press(int frames) {
    runner().touchDown(ballButton());
    runner().step(frames);
}

void ShootingTest::release() {
    runner().touchUp(ballButton());
    runner().step(1);
}

float ShootingTest::gaugeShown() {
    engine::Sprite* fill = UIButtonBall::getInstance()->getGaugeSprite();
    // The fill's scale includes the device scale, so that is divided out: at xScale 0.5, a scaleY
    // of 0.25 is 50 percent. Without a fill sprite the level counts as 0.
    return fill ? fill->getScaleY() / xScale() * 100.0f : 0.0f;
}

bool ShootingTest::throwWithGaugeIn(float lowest, float highest) {
    runner().touchDown(ballButton());
    runner().step(1);
    const bool shown = runUntil([&] { return gaugeShown() >= lowest && gaugeShown() < highest; }, kLongestHoldSeconds);
    // The finger is lifted even if the level never showed, so the button is not left pressed after
    // a false result.
    release();
    return shown;
}

bool ShootingTest::waitForCatch() {
    return runUntil(
        [] {
            return !UIButtonBall::getInstance()->getIsShootingInUI() && UIButtonBall::getInstance()->getIsTouchable();
        },
        kLongestPassWaitSeconds);
}

std::vector<unsigned long> ShootingTest::framesOf(std::initializer_list<std::string_view> fragments) const {
    std::vector<unsigned long> frames;
    for (const std::string& line : traceLinesWith(fragments)) {
        const std::size_t at = line.find("\"f\":");
        if (at != std::string::npos) {
            // The digits start 4 characters after the match, the length of the searched text, and
            // strtoul stops at the first character that is no digit.
            frames.push_back(std::strtoul(line.c_str() + at + 4, nullptr, 10));
        }
    }
    return frames;
}

std::vector<engine::Sprite*> ShootingTest::gameSprites(const std::string& pictureOrFrame) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : MainGameScene::getInstance()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && (sprite->getFrameName() == pictureOrFrame || sprite->getFileName() == pictureOrFrame)) {
            found.push_back(sprite);
        }
    }
    return found;
}

int ShootingTest::countSceneChildren(const std::string& name) {
    int count = 0;
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
        count += child->getName() == name ? 1 : 0;
    }
    return count;
}

}  // namespace shooting_test
