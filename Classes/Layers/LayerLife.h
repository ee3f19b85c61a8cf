#pragma once
#include <string>
#include <vector>

#include "core/Engine.h"

// The lives of the game in progress. The count is settled when a throw is released; the
// icons (the spare lives besides the ball in play) and the end of the game follow when
// that shot's ring animation has ended.
class LayerLife : public engine::Layer {
public:
    static constexpr int kLivesPerGame = 3;
    // The picture files it shows, for loading ahead.
    static void addPictures(std::vector<std::string>& pictures);

    LayerLife();
    ~LayerLife() override;

    static LayerLife* create();
    // The live lives layer; before it exists, a bare layer in no scene.
    static LayerLife* getInstance();

    bool init() override;

    void createLife();
    void createLifeSprite(int number, engine::Vec2 position);
    int checkLife(bool success);
    void setLifeSpriteBySuccess(bool success);
    void removeLife();
    void removeLifeSprite();
    void gameOverEvent();
    int getLifeCount() const { return lifeCount; }
    void release();

private:
    static LayerLife* m_pInstance;

    engine::Sprite*& lifeSpriteByNumber(int number);

    engine::Sprite* lifeSprite1 = nullptr;
    engine::Sprite* lifeSprite2 = nullptr;
    int lifeCount = kLivesPerGame;
};
