#pragma once
#include <string>

#include "core/Engine.h"

// One reached scenery event: a picture that fades in as the best score climbs past the
// event's spawn number, or the start of a creature (birds, cat, child) or of the clouds.
class EventObject {
public:
    EventObject() = default;
    EventObject(const EventObject&) = delete;
    EventObject& operator=(const EventObject&) = delete;
    virtual ~EventObject();

    void init(int eventNumber, int spawnNum);
    void createSpriteByNumber();
    void createSprite(float x, float y);
    void checkEventOpacityByBestScore();
    void setOpacity(int spawnNum, int step);
    int getSpawnNum();
    void release();

    int getEventNumber() const { return eventNumber; }
    engine::Sprite* getEventSprite() const { return eventSprite; }

    // The part of the sky picture (w x h texture pixels, from the top left of its frame
    // `frameOrigin`) that ends at design height 601 on a window `windowDesignHeight`
    // design pixels high; the whole picture when that part would not fit it.
    static engine::Rect skyTextureRect(engine::Vec2 frameOrigin, engine::Size pictureSize, float windowDesignHeight);
    // The picture file an event shows; "" for one that shows none of its own.
    static std::string pictureOf(int eventNumber);

private:
    engine::Sprite* createSkySprite();

    engine::Sprite* eventSprite = nullptr;
    float opacity = 0.0f;
    int eventNumber = 0;
    int spawnNum = 0;
};
