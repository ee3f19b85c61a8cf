/*
 * Turns an event number into scenery by way of one layout table. init stores the event and spawn
 * numbers, and createSpriteByNumber then builds the picture or sky, starts any creature or the
 * clouds through their managers, and finally sets the opacity from the best score. The opacity
 * step has to come last because it acts on the sprite made before it. Creature events own no
 * sprite here, so the opacity code passes them by.
 */
#include "Objects/EventObject/EventObject.h"

#include <cstdint>
#include <cstdio>

#include "Common/ActorAnimation.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/BirdMgr.h"
#include "Managers/CatMgr.h"
#include "Managers/CheererMgr.h"
#include "Managers/CloudMgr.h"
#include "Managers/DataMgr.h"

namespace {

enum class Scenery { None, Picture, Sky, Creature };

// x and y are read for Picture rows only, since the sky is pinned to the window's top left corner.
// zOrder is used for both.
struct EventLayout {
    Scenery scenery;
    float x, y;  // design coordinates of a picture
    int zOrder;
};

constexpr int kSkyEvent = 4;
constexpr int kBirdsEvent = 8;
constexpr int kCatEvent = 9;
constexpr int kChildEvent = 10;

// Index = event number - 1.
constexpr EventLayout kLayouts[] = {
    {Scenery::Picture, 960, 150, 3},   // court line
    {Scenery::Picture, 960, 598, 3},   // court fence
    {Scenery::Picture, 960, 545, 3},   // boxwood
    {Scenery::Sky, 0, 0, 0},           // sky (and the clouds)
    {Scenery::Picture, 960, 522, 3},   // grass
    {Scenery::Picture, 978, 738, 2},   // trees
    {Scenery::Picture, 960, 150, 3},   // court colour, over the court line
    {Scenery::Creature, 0, 0, 0},      // birds
    {Scenery::Creature, 0, 0, 0},      // cat
    {Scenery::Creature, 0, 0, 0},      // child spectator
    {Scenery::Picture, 1085, 665, 1},  // buildings
};
constexpr int kLayoutCount = sizeof kLayouts / sizeof kLayouts[0];

// Event numbers start at 1. Any number outside the table gives null, which the callers take as
// nothing to show.
const EventLayout* findLayout(int eventNumber) {
    if (eventNumber < 1 || eventNumber > kLayoutCount) {
        return nullptr;
    }
    return &kLayouts[eventNumber - 1];
}

// The sky picture ends at this design height on every window whose height it fits.
constexpr float kSkyRowsAtDesignTop = 679.0f;
constexpr float kDesignTop = 1280.0f;
constexpr const char* kSkyFrameName = "ev04@1920.png";

// With the step of 2 used here, opacity grows by 2% for every 2 points of best score, and the
// picture is opaque 98 points after the spawn number.
constexpr int kFadeStepsToOpaque = 49;

// The sky is the one event that has both a picture and something to start; plain pictures fall
// through to the default.
void startCreatureOf(int eventNumber) {
    switch (eventNumber) {
        case kSkyEvent: CloudMgr::getInstance()->createClouds(); break;
        case kBirdsEvent: BirdMgr::getInstance()->startEvent(true); break;
        case kCatEvent: CatMgr::getInstance()->createCat(); break;
        case kChildEvent: CheererMgr::getInstance()->createCheerer(1); break;
        default: break;
    }
}

}  // namespace

EventObject::~EventObject() { release(); }

void EventObject::init(int number, int spawn) {
    eventNumber = number;
    spawnNum = spawn;
    createSpriteByNumber();
}

void EventObject::createSpriteByNumber() {
    const EventLayout* layout = findLayout(eventNumber);
    if (!layout) {
        return;
    }
    if (layout->scenery == Scenery::Picture) {
        createSprite(gl_designLength(layout->x), gl_designLength(layout->y));
    } else if (layout->scenery == Scenery::Sky) {
        createSprite(gl_designLength(0), engine::Director::instance().getWinSize().height);
    }
    startCreatureOf(eventNumber);
    checkEventOpacityByBestScore();
}

void EventObject::createSprite(float x, float y) {
    // Drops an earlier sprite first, so that creating the event again does not leave two copies on
    // the layer.
    release();
    const EventLayout* layout = findLayout(eventNumber);
    if (!layout) {
        return;
    }
    if (layout->scenery == Scenery::Sky) {
        eventSprite = createSkySprite();
    } else {
        eventSprite = engine::Sprite::create(pictureOf(eventNumber));
        eventSprite->setAnchorPoint({0.5f, 0.5f});
        eventSprite->setScale(gl_xScale());
    }
    // The sky has no sprite when its frame is missing from the cache. The event then goes on
    // without a picture, and its clouds still start.
    if (!eventSprite) {
        return;
    }
    eventSprite->setPosition(x, y);
    // On first creation opacity is still 0, so the picture stays invisible until setOpacity works
    // out the real value.
    eventSprite->setOpacity(static_cast<std::uint8_t>(static_cast<unsigned>(opacity)));
    MainGameScene::getInstance()->addChild(eventSprite, layout->zOrder);
}

std::string EventObject::pictureOf(int eventNumber) {
    const EventLayout* layout = findLayout(eventNumber);
    if (!layout || layout->scenery != Scenery::Picture) {
        return "";
    }
    char file[64];
    std::snprintf(file, sizeof file, "res/objects/event/ev%02d/ev%02d@1920.png", eventNumber, eventNumber);
    return file;
}

engine::Rect EventObject::skyTextureRect(engine::Vec2 frameOrigin, engine::Size pictureSize, float windowDesignHeight) {
    // A window 1280 design pixels high shows 679 rows, one of 1080 shows 479; both end at height
    // 601, so the lower edge keeps its place against the other scenery.
    const float rows = kSkyRowsAtDesignTop - (kDesignTop - windowDesignHeight);
    if (rows <= 0.0f || rows > pictureSize.height) {
        return {frameOrigin, pictureSize};
    }
    // The rows cut away are the top ones: a picture 700 pixels high with 679 rows wanted starts 21
    // pixels down in its frame.
    return {{frameOrigin.x, frameOrigin.y + pictureSize.height - rows}, {pictureSize.width, rows}};
}

engine::Sprite* EventObject::createSkySprite() {
    engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache();
    engine::SpriteFrame* frame = cache ? cache->getSpriteFrameByName(kSkyFrameName) : nullptr;
    if (!frame) {
        engine::log("scenery event 4: frame %s is missing from the frame cache", kSkyFrameName);
        return nullptr;
    }
    const float scale = gl_xScale();
    // Height is divided by the X scale, as pictures are scaled by it in both directions. A window
    // 960 pixels high at scale 0.75 counts as 1280.
    const float windowDesignHeight = engine::Director::instance().getWinSize().height / scale;
    const engine::Rect rect = skyTextureRect(frame->getRect().origin, frame->getRect().size, windowDesignHeight);
    engine::Sprite* sky = engine::Sprite::createWithTexture(frame->getTexture(), rect);
    sky->setAnchorPoint({0.0f, 1.0f});
    // Only the width is stretched eightfold. One texture row must stay one design pixel high,
    // because skyTextureRect counts rows on that basis.
    sky->setScale(8.0f * scale, scale);
    return sky;
}

void EventObject::checkEventOpacityByBestScore() {
    const EventLayout* layout = findLayout(eventNumber);
    if (layout && (layout->scenery == Scenery::Picture || layout->scenery == Scenery::Sky)) {
        setOpacity(spawnNum, 2);
    }
}

// Finds the band of step points that holds the best score. With spawn 10, step 2 and best 15, i =
// 2 matches (14 to 15), giving 6% or 15.3, which is cut to 15. From 108 on, the last pass sets
// 255.
void EventObject::setOpacity(int spawn, int step) {
    if (!eventSprite) {
        return;
    }
    const int best = DataMgr::getInstance()->getBestScoreFromDataManager();
    // Stays 0 when the best score is below the spawn number, since no band matches then.
    opacity = 0.0f;
    for (int i = 0; i <= kFadeStepsToOpaque; ++i) {
        if (i < kFadeStepsToOpaque && spawn + step * i <= best && best < spawn + step * (i + 1)) {
            opacity = static_cast<float>((i + 1) + (i + 1)) / 100.0f * 255.0f;
            break;
        }
        if (i == kFadeStepsToOpaque && best >= spawn + step * kFadeStepsToOpaque) {
            opacity = 255.0f;
            break;
        }
    }
    eventSprite->setOpacity(static_cast<std::uint8_t>(static_cast<unsigned>(opacity)));
}

int EventObject::getSpawnNum() { return spawnNum; }

// Takes away the picture only; clouds, birds, cat and child belong to their managers and carry on.
void EventObject::release() { gl_removeFromScene(eventSprite); }
