/*
 * Keeps one hoop sprite on the main game layer and swaps it for another whenever the hoop has to
 * react to a shot. createBaksetRingAnimationByCase looks up the outcome and shooting case in one
 * of two tables, has createAnimation replace the sprite if the entry has frames, and then starts
 * the entry's sound. Nothing here puts the still ring back when an animation ends; that takes a
 * call to createBasketRingSprite.
 */
#include "Objects/BasketRing/BasketRing.h"

#include <array>
#include <cstdio>

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/AudioMgr.h"

namespace {

constexpr const char* kStillRingFrame = "b_r_01@1920.png";
constexpr engine::Vec2 kStillRingPosition{162.0f, 612.0f};
// Used only for the animations of missed shots, 16 design units right of and 19 above the still
// ring. Successful shots animate at the still ring's position.
constexpr engine::Vec2 kFailureRingPosition{178.0f, 631.0f};
constexpr int kRingZ = 5;
constexpr float kSecondsPerFrame = 0.05f;
constexpr float kSecondBackboardDelay = 0.1f;
constexpr int kFirstCase = 1;
constexpr int kLastCase = 7;

enum class RingSound { None, Net, Backboard, BackboardTwice };

// Picture and sound are independent: an entry may keep the still ring and yet make a noise, as
// misses in cases 6 and 7 do.
struct RingReaction {
    int frameCount;  // 0: the still ring stays
    RingSound sound;
};

// Index = shooting case - 1.
constexpr std::array<RingReaction, 7> kSuccessReactions = {{
    {3, RingSound::Net},
    {3, RingSound::Backboard},
    {3, RingSound::Backboard},
    {3, RingSound::BackboardTwice},
    {5, RingSound::Backboard},
    {0, RingSound::None},
    {0, RingSound::None},
}};
// For example, a miss in case 4 reads index 3: five frames, 0.25 s at 0.05 s each, and one
// backboard hit.
constexpr std::array<RingReaction, 7> kFailureReactions = {{
    {3, RingSound::Backboard},
    {2, RingSound::Backboard},
    {3, RingSound::BackboardTwice},
    {5, RingSound::Backboard},
    {2, RingSound::Backboard},
    {0, RingSound::Backboard},
    {0, RingSound::Backboard},
}};

void placeRing(engine::Sprite* sprite, engine::Vec2 designPosition) {
    sprite->setScale(gl_xScale());
    sprite->setPosition(gl_designPoint(designPosition));
}

}  // namespace

BasketRing::~BasketRing() { release(); }

void BasketRing::init() { createBasketRingSprite(); }

void BasketRing::createBasketRingSprite() {
    gl_removeFromScene(basketRingSprite);
    basketRingSprite = engine::Sprite::createWithSpriteFrameName(kStillRingFrame);
    placeRing(basketRingSprite, kStillRingPosition);
    MainGameScene::getInstance()->addChild(basketRingSprite, kRingZ);
}

void BasketRing::createBaksetRingAnimationByCase(bool success, int shootingCase) {
    // Guards the table index below, which is the case minus 1. A case outside 1 to 7 leaves the
    // ring as it is and plays nothing.
    if (shootingCase < kFirstCase || shootingCase > kLastCase) {
        return;
    }
    const RingReaction& reaction = (success ? kSuccessReactions : kFailureReactions)[shootingCase - 1];
    if (reaction.frameCount > 0) {
        createAnimation(success, shootingCase, reaction.frameCount);
    }
    switch (reaction.sound) {
        case RingSound::None: break;
        case RingSound::Net: AudioMgr::getInstance()->playEffect(kSfxNet, false); break;
        case RingSound::Backboard: callfuncEffectBackboard(); break;
        case RingSound::BackboardTwice: playBackboardTwice(); break;
    }
}

// Runs on the main game layer, not on the ring sprite, so that the ring's animation alone
// decides when the ring stage is over.
void BasketRing::playBackboardTwice() {
    MainGameScene::getInstance()->runAction(engine::Sequence::create({
        // The first hit sounds as the sequence starts and the second 0.1 s later. Capturing this
        // is sound because the singleton instance is not destroyed while the game runs.
        engine::CallFunc::create([this] { callfuncEffectBackboard(); }),
        engine::DelayTime::create(kSecondBackboardDelay),
        engine::CallFunc::create([this] { callfuncEffectBackboard(); }),
    }));
}

void BasketRing::createAnimation(bool success, int shootingCase, int frameCount) {
    // The old sprite goes first so that two rings are not on the layer together, and the list is
    // emptied so that frames of the previous case do not play before the new ones.
    gl_removeFromScene(basketRingSprite);
    ringFrames.clear();
    const char letter = success ? 's' : 'f';
    char prefix[24];
    // A success in case 2 gives "b_r_s_a02_", a miss "b_r_f_a02_". The frame number is added to
    // this, counting from 1 up to frameCount.
    std::snprintf(prefix, sizeof prefix, "b_r_%c_a%02d_", letter, shootingCase);
    ringFrames.appendFrames(prefix, 1, frameCount);
    char firstFrame[40];
    std::snprintf(firstFrame, sizeof firstFrame, "b_r_%c_a%02d_01@1920.png", letter, shootingCase);
    basketRingSprite = engine::Sprite::createWithSpriteFrameName(firstFrame);
    basketRingSprite->setAnchorPoint({0.5f, 0.5f});
    placeRing(basketRingSprite, success ? kStillRingPosition : kFailureRingPosition);
    // With no frames the ring is still added, but without an action, so it does not count as
    // animating.
    if (!ringFrames.empty()) {
        basketRingSprite->runAction(
            engine::Animate::create(engine::Animation::create(ringFrames.get(), kSecondsPerFrame, 1)));
    }
    MainGameScene::getInstance()->addChild(basketRingSprite, kRingZ);
}

void BasketRing::callfuncEffectBackboard() { AudioMgr::getInstance()->playEffect(kSfxBackboard, false); }

engine::Sprite* BasketRing::getBasketRingSprite() { return basketRingSprite; }

void BasketRing::release() {
    gl_removeFromScene(basketRingSprite);
    ringFrames.clear();
}
