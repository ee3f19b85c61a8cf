/*
 * Finds the button a key stands for by looking at which layers are open at the moment of the call;
 * nothing is remembered between calls. keyButtonPlace first requires the main game layer in the
 * running scene, then settles the pause key itself and passes other buttons to mainButtonPlace,
 * which asks the overlays from the top down and falls back to the ball button.
 */
#include "App/KeyButtonPlaces.h"

#include "Layers/LayerExitMenu.h"
#include "Layers/LayerGameOver.h"
#include "Layers/LayerPauseMenu.h"
#include "Layers/LayerResetMenu.h"
#include "Layers/LayerStart.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"

namespace {

// Searches the running scene's direct children and returns the first that casts to LayerType; a
// layer nested deeper is not found.
template <class LayerType>
LayerType* openLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<LayerType*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

// The topmost open layer's answer: a question, the pause menu, game over, the start.
std::optional<engine::Vec2> mainButtonPlace(UIButtonPause* pauseButton) {
    if (LayerExitMenu* exitMenu = pauseButton->getExitMenuInstance()) {
        return exitMenu->getCancelButtonCenter();
    }
    if (LayerPauseMenu* pauseMenu = pauseButton->getPauseMenuInstance()) {
        // Asked before the play position because the reset question lies over the pause menu,
        // which stays open beneath it.
        if (LayerResetMenu* resetMenu = pauseMenu->getResetMenuLayer()) {
            return resetMenu->getCancelButtonCenter();
        }
        return pauseMenu->getPlayPos();
    }
    if (LayerGameOver* gameOver = openLayer<LayerGameOver>()) {
        return gameOver->getRetryButtonCenter();
    }
    if (LayerStart* start = openLayer<LayerStart>()) {
        return start->getStartButtonCenter();
    }
    return UIButtonBall::getInstance()->getUIBallPos();
}

}  // namespace

std::optional<engine::Vec2> keyButtonPlace(engine::EventDispatcher::KeyButton button) {
    if (!openLayer<MainGameScene>()) {
        return std::nullopt;  // the logo
    }
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    if (button == engine::EventDispatcher::KeyButton::Pause) {
        if (LayerPauseMenu* pauseMenu = pauseButton->getPauseMenuInstance()) {
            // No place while the reset question is open, so the pause key cannot resume the game
            // from under it.
            return pauseMenu->getResetMenuLayer() ? std::nullopt : std::optional(pauseMenu->getPlayPos());
        }
        return pauseButton->isRunning() ? std::optional(pauseButton->getPauseButtonCenter()) : std::nullopt;
    }
    return mainButtonPlace(pauseButton);
}
