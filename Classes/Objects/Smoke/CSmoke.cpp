/*
 * Plays a single smoke animation at the centre of the window, attached to whichever scene is
 * running. init builds the sprite and starts it, checkAnimationEnded is then polled by the owner,
 * and removeSprite takes the sprite away; it does not remove itself when the animation ends.
 */
#include "Objects/Smoke/CSmoke.h"

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"

namespace {
constexpr const char* kFramePrefix = "smoke_";
constexpr int kFrameCount = 15;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kSizeOverDesign = 2.2f;  // times the X scale
constexpr int kSmokeZ = 2;               // above the main game layer and the interface layers
}  // namespace

CSmoke::CSmoke() = default;

CSmoke::~CSmoke() { release(); }

void CSmoke::init() { createSmokeSpriteAni(); }

void CSmoke::createSmokeSpriteAni() {
    gl_removeFromScene(smokeSprite);
    smokeFrames.clear();
    smokeFrames.appendFrames(kFramePrefix, 1, kFrameCount);
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (smokeFrames.empty() || !scene) {
        return;  // nothing to show; the missing frames are already logged
    }
    const engine::Size window = engine::Director::instance().getWinSize();
    smokeSprite = engine::Sprite::createWithSpriteFrame(smokeFrames.get().front());
    smokeSprite->setAnchorPoint({0.5f, 0.5f});
    smokeSprite->setScale(gl_xScale() * kSizeOverDesign);
    // The window size is already in window units, so the centre needs no conversion from design
    // coordinates.
    smokeSprite->setPosition(window.width / 2, window.height / 2);
    engine::Animation* animation = engine::Animation::create(smokeFrames.get(), kSecondsPerFrame, 1);
    smokeSprite->runAction(engine::Sequence::create({engine::Animate::create(animation)}));
    scene->addChild(smokeSprite, kSmokeZ);
}

// The frame animation is the sprite's only action, so none running means the puff is over, after
// 1.5 s with all 15 frames. A puff that has no sprite counts as ended too, so its owner does not
// wait for it forever.
bool CSmoke::checkAnimationEnded() { return !smokeSprite || smokeSprite->getNumberOfRunningActions() == 0; }

void CSmoke::removeSprite() { gl_removeFromScene(smokeSprite); }

void CSmoke::release() { removeSprite(); }
