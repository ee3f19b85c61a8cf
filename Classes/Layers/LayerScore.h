#pragma once
#include <string>
#include <vector>

#include "Singleton/Singleton.h"
#include "core/Engine.h"

// The score board in the upper left corner: a board picture and one text line with the
// best and the current score. Its two nodes are children of the main game layer.
class LayerScore : public Singleton<LayerScore> {
public:
    static constexpr int kMaxScore = 999;
    // The picture files it shows, for loading ahead.
    static void addPictures(std::vector<std::string>& pictures);

    ~LayerScore() override;

    void init();
    void createBoardSprite();
    void createScoreLabel();
    void checkScore(bool success);
    void setCurrScore(int score);
    int getCurrScore() const { return currScore; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    void release();

private:
    engine::Sprite* boardSprite = nullptr;
    engine::Label* scoreLabel = nullptr;
    int currScore = 0;
};
