#include "GameTally.h"

#include <algorithm>

#include "Layers/LayerScore.h"
#include "Layers/MainGameScene.h"
#include "core/Director.h"
#include "core/Scene.h"

namespace desktop {

namespace {

// The game's layers hand out stand-ins before the game scene exists; asking them then
// would make ones the game did not. So the tally reads nothing until the scene is up.
bool gameSceneIsUp() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return false;
    }
    const auto& children = scene->getChildren();
    return std::any_of(children.begin(), children.end(),
                       [](const engine::Node* child) { return child->getName() == "MainGameScene"; });
}

}  // namespace

void GameTally::afterFrame(unsigned long frame) {
    if (!inGame_ && !(inGame_ = gameSceneIsUp())) {
        return;
    }
    const bool over = MainGameScene::getInstance()->getGameOver();
    score_ = LayerScore::getInstance()->getCurrScore();
    if (over && !over_) {
        games_.push_back({score_, GameEnd::GameOver, frame});
    }
    over_ = over;
}

void GameTally::sessionEnded(unsigned long frame) {
    if (inGame_ && !over_ && score_ > 0) {
        games_.push_back({score_, GameEnd::SessionEnd, frame});
    }
}

int GameTally::bestScore() const {
    int best = 0;
    for (const FinishedGame& game : games_)
        best = std::max(best, game.score);
    return best;
}

}  // namespace desktop
