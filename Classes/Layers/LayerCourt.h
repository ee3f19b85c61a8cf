#pragma once
#include "core/Engine.h"
#include "Singleton/Singleton.h"

// The white ground over the whole window and the goal at the left; both sprites are
// children of the main game layer.
class LayerCourt : public Singleton<LayerCourt> {
public:
    ~LayerCourt() override;

    void init();
    void createCourtSprites();
    void createCourtWhiteBackSprite();
    void createBackboardSprite();
    void release();

private:
    engine::Sprite* courtWhiteBackSprite = nullptr;
    engine::Sprite* backboardSprite = nullptr;
};
