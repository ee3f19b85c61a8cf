/*
 * Turns numbered frames of the shared cache into a running sprite. A FrameList gathers the frames
 * by name and retains them, and addAnimatedActorSprite builds the sprite and its action from that
 * list.
 */
#include "Common/ActorAnimation.h"

#include <cstdio>

#include "Common/DesignUnits.h"
#include "Layers/MainGameScene.h"
#include "Managers/DataMgr.h"

FrameList::~FrameList() { clear(); }

bool FrameList::appendFrames(const char* prefix, int first, int last) {
    engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache();
    if (!cache) {
        return false;
    }
    // A range of 5 to 3 steps by -1 and loads 05, 04, 03; equal ends load one frame.
    const int stride = last >= first ? 1 : -1;
    char name[64];
    for (int number = first;; number += stride) {
        std::snprintf(name, sizeof name, "%s%02d@1920.png", prefix, number);
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(name)) {
            frame->retain();
            frames.push_back(frame);
        } else {
            engine::log("animation frame %s is missing from the frame cache", name);
        }
        // Tested after the frame is handled, so `last` itself is included in both directions.
        if (number == last) {
            break;
        }
    }
    return true;
}

// Gives back the reference appendFrames took on each frame; the destructor relies on this too.
void FrameList::clear() {
    for (engine::SpriteFrame* frame : frames) {
        frame->release();
    }
    frames.clear();
}

engine::Sprite* addAnimatedActorSprite(const FrameList& frames, const ActorLook& look, engine::Vec2 position) {
    // Without this check front() would be called on an empty list, as when all the names were
    // missing.
    if (frames.empty()) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames.get().front());
    sprite->setAnchorPoint(look.anchor);
    sprite->setScale(gl_xScale());
    sprite->setPosition(position);
    engine::Animate* animate =
        engine::Animate::create(engine::Animation::create(frames.get(), look.secondsPerFrame, 1));
    if (look.repeatsForever) {
        sprite->runAction(engine::RepeatForever::create(animate));
    } else {
        sprite->runAction(animate);
    }
    MainGameScene::getInstance()->addChild(sprite, look.zOrder);
    return sprite;
}
