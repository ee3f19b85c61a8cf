/*
 * Makes sprites from frames looked up by name in the shared cache, lays them out and attaches them
 * to a parent node. One path places a picture at a point, the other stretches it over the window.
 */
#include "Common/CachedPicture.h"

#include "Common/DesignUnits.h"
#include "Common/FullWindowPicture.h"
#include "Managers/DataMgr.h"

namespace {

// Null when there is no cache; both callers pass that on to the sprite factory.
engine::SpriteFrame* cachedFrame(const char* frameName) {
    engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache();
    return cache ? cache->getSpriteFrameByName(frameName) : nullptr;
}

}  // namespace

engine::Sprite* gl_addPicture(engine::Node* parent, const char* frameName, engine::Vec2 anchor, engine::Vec2 position,
                              int zOrder) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(cachedFrame(frameName));
    sprite->setAnchorPoint(anchor);
    sprite->setScale(gl_xScale());
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

engine::Sprite* gl_addBackground(engine::Node* parent, const char* frameName, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(cachedFrame(frameName));
    gl_stretchOverWindow(sprite);
    parent->addChild(sprite, zOrder);
    return sprite;
}
