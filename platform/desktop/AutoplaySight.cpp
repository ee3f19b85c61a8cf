/*
 * Turns the running scene into a Sight by walking the node tree afresh on each call. Layers are
 * found by name among the scene's direct children, and their buttons by the picture they show. A
 * missing layer travels on as a null pointer through the helpers, which answer with an unseen
 * button, false or an empty view, so lookAtScreen needs no checks of its own between the steps.
 */
#include "AutoplaySight.h"

#include <string>

#include "core/Director.h"
#include "core/Label.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Sprite.h"

namespace desktop {

namespace {

constexpr float kDesignWidth = 1920.0f;

// Pictures are named by their cached frame or, when loaded on their own, by their file.
bool showsPicture(const engine::Node& node, std::string_view picture) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && (sprite->getFrameName() == picture || sprite->getFileName() == picture);
}

// Searches direct children only and returns the first match; a layer nested deeper is not found.
const engine::Node* childNamed(const engine::Node& parent, std::string_view name) {
    for (const engine::Node* child : parent.getChildren()) {
        if (child->getName() == name) {
            return child;
        }
    }
    return nullptr;
}

const engine::Node* childShowing(const engine::Node* parent, std::string_view picture) {
    if (!parent) {
        return nullptr;
    }
    for (const engine::Node* child : parent->getChildren()) {
        if (showsPicture(*child, picture)) {
            return child;
        }
    }
    return nullptr;
}

SeenButton seeButton(const engine::Node* button, float xScale) {
    SeenButton seen;
    if (!button || !button->isVisible()) {
        return seen;
    }
    seen.shown = true;
    // A button still flying in has running actions, and Autoplay taps start and retry only when
    // none are left.
    seen.resting = button->getNumberOfRunningActions() == 0;
    // Converted to window coordinates because Autoplay hands this point unchanged to the runner's
    // touch calls.
    seen.centre = engine::Director::instance().getFrameTransform().toWindow(button->getWorldAnchorPosition());
    // Dividing by the window's ratio makes the scale independent of its size: at a width of 1280
    // the ratio is 0.667, so a node scale of 0.733 reads as 1.1.
    seen.scale = button->getScaleX() / xScale;
    return seen;
}

bool showsCatch(const engine::Node* court) {
    if (!court) {
        return false;
    }
    for (const engine::Node* child : court->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        // The prefix matches whichever frame of the animation is showing, so the catch is noticed
        // at any point of it.
        if (sprite && sprite->getFrameName().starts_with("sh_pa_")) {
            return true;
        }
    }
    return false;
}

std::string_view scoreBoardOf(const engine::Node* court) {
    if (!court) {
        return {};
    }
    for (const engine::Node* child : court->getChildren()) {
        // The first label among the court's children is taken for the board; another label placed
        // ahead of it would be read instead.
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            return label->getString();
        }
    }
    return {};
}

bool hasMenu(const engine::Node* pauseLayer) {
    return pauseLayer && (childNamed(*pauseLayer, "LayerPauseMenu") || childNamed(*pauseLayer, "LayerExitMenu"));
}

}  // namespace

Sight lookAtScreen() {
    Sight sight;
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return sight;
    }
    const float xScale = engine::Director::instance().getWinSize().width / kDesignWidth;
    const engine::Node* court = childNamed(*scene, "MainGameScene");
    const engine::Node* ballLayer = childNamed(*scene, "UIButtonBall");
    sight.startButton = seeButton(childShowing(childNamed(*scene, "LayerStart"), "game_start_01@1920.png"), xScale);
    sight.retryButton = seeButton(childShowing(childNamed(*scene, "LayerGameOver"), "game_retry_01@1920.png"), xScale);
    sight.ballButton = seeButton(childShowing(ballLayer, "res/ui/ball/ball_ui@1920.png"), xScale);
    if (const engine::Node* fill = childShowing(ballLayer, "res/ui/gauge/gauge_01@1920.png")) {
        // The fill's vertical scale is the level: at ratio 0.667 a scale of 0.483 reads as about
        // 72.5 %.
        sight.gaugePercent = fill->getScaleY() / xScale * 100.0f;
    }
    sight.shooterCatching = showsCatch(court);
    sight.menuOpen = hasMenu(childNamed(*scene, "UIButtonPause"));
    sight.scoreBoard = scoreBoardOf(court);
    return sight;
}

}  // namespace desktop
