/*
 * Makes autoreleased scenes whose content size is the director's window size at init().
 */
#include "core/Scene.h"

#include "core/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::instance().getWinSize());
    return true;
}

}  // namespace engine
