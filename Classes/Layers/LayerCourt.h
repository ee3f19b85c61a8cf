#pragma once
#include <string>
#include <vector>

#include "Singleton/Singleton.h"
#include "core/Engine.h"

// The white ground over the whole window and the goal at the left; both sprites are
// children of the main game layer.
class LayerCourt : public Singleton<LayerCourt> {
public:
    // The picture files it shows, for loading ahead.
    static void addPictures(std::vector<std::string>& pictures);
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
