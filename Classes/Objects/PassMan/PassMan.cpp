/*
 * Puts the passer and his ball basket on the main game layer and swaps the passer's still sprite
 * for an animated one when he throws. init creates both still sprites; createPassManAni later
 * replaces only the passer, at the same spot, and the basket stays untouched.
 */
#include "Objects/PassMan/PassMan.h"

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"

namespace {
constexpr const char* kBallBasketPicture = "res/objects/ball_basket/ball_basket_01@1920.png";
constexpr const char* kStillPasserFrame = "pm_ani_01@1920.png";
constexpr engine::Vec2 kBallBasketPosition{1030.0f, 360.0f};
constexpr engine::Vec2 kPasserPosition{1115.0f, 387.0f};
constexpr int kPasserZ = 5;
constexpr int kThrowFrameCount = 15;
// Repeats the centre anchor and z order that placeOnCourt gives the still sprite, so the passer
// does not shift when one replaces the other.
constexpr ActorLook kThrowLook{{0.5f, 0.5f}, 0.1f, false, kPasserZ};

void placeOnCourt(engine::Sprite* sprite, engine::Vec2 designPosition) {
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(gl_designPoint(designPosition));
    sprite->setScale(gl_xScale());
    MainGameScene::getInstance()->addChild(sprite, kPasserZ);
}
}  // namespace

// Lists the basket alone, because the passer is drawn from named sprite frames and not from a
// picture file of his own.
void PassMan::addPictures(std::vector<std::string>& pictures) { pictures.insert(pictures.end(), {kBallBasketPicture}); }

PassMan::~PassMan() { release(); }

void PassMan::init() {
    createBallBasketSprite();
    createPassManSprite();
}

void PassMan::createBallBasketSprite() {
    ballBasketSprite = engine::Sprite::create(kBallBasketPicture);
    placeOnCourt(ballBasketSprite, kBallBasketPosition);
}

void PassMan::createPassManSprite() {
    passManSprite = engine::Sprite::createWithSpriteFrameName(kStillPasserFrame);
    placeOnCourt(passManSprite, kPasserPosition);
}

void PassMan::createPassManAni() {
    gl_removeFromScene(passManSprite);
    // Without this, each new pass would add another 15 frames behind those of the last one.
    passManFrames.clear();
    passManFrames.appendFrames("pm_ani_", 1, kThrowFrameCount);
    passManSprite = addAnimatedActorSprite(passManFrames, kThrowLook, gl_designPoint(kPasserPosition));
}

void PassMan::release() {
    gl_removeFromScene(ballBasketSprite);
    gl_removeFromScene(passManSprite);
    passManFrames.clear();
}
