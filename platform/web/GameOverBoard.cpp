#include "GameOverBoard.h"

#include "core/Director.h"
#include "core/Scene.h"

namespace web {

// The board is a layer of its own over the play field while it shows.
bool gameOverShown() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return false;
    }
    for (const engine::Node* child : scene->getChildren()) {
        if (child->getName() == "LayerGameOver") {
            return true;
        }
    }
    return false;
}

}  // namespace web
