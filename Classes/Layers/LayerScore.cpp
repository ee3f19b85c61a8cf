/*
 * Counts the score of the current game and shows it beside the best one on a board at the top
 * left. checkScore raises the score, has DataMgr save a new best, lets EventMgr react and then
 * rebuilds the label from the stored values. Board and label are both placed by placeTopLeft.
 */
#include "Layers/LayerScore.h"

#include <algorithm>
#include <cstdio>

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"

namespace {
constexpr const char* kBoardPicture = "res/ui/scoreboard/scoreboard_03@1920.png";
constexpr const char* kScoreFont = "fonts/ledboard.ttf";
constexpr float kScoreFontSize = 60.0f;
constexpr float kBoardLeft = 40.0f;
constexpr float kBoardTopInset = 36.0f;
constexpr float kLabelLeft = 60.0f;
constexpr float kLabelTopInset = 60.0f;
constexpr int kBoardZ = 10;
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr engine::Color3 kBlack{0, 0, 0};

// Anchors the node at its top-left corner, `left` from the window's left edge and
// `topInset` below its top edge (both design lengths), scaled by the X scale.
void placeTopLeft(engine::Node* node, float left, float topInset) {
    // Insets count down from the top: with a window 1080 high and a factor of 1, the board's top
    // is at 1044 and the label's at 1020.
    const float windowHeight = engine::Director::instance().getWinSize().height;
    node->setAnchorPoint(kTopLeft);
    node->setPosition(gl_designLength(left), windowHeight - gl_designLength(topInset));
    node->setScale(gl_xScale());
    // The node becomes a child of the main game layer, which is why release() has to remove it.
    MainGameScene::getInstance()->addChild(node, kBoardZ);
}
}  // namespace

void LayerScore::addPictures(std::vector<std::string>& pictures) { pictures.insert(pictures.end(), {kBoardPicture}); }

LayerScore::~LayerScore() { release(); }

void LayerScore::init() {
    createBoardSprite();
    createScoreLabel();
}

void LayerScore::createBoardSprite() {
    gl_removeFromScene(boardSprite);
    boardSprite = engine::Sprite::create(kBoardPicture);
    placeTopLeft(boardSprite, kBoardLeft, kBoardTopInset);
}

void LayerScore::createScoreLabel() {
    // The old label is removed first, since a new one is built at each score check.
    gl_removeFromScene(scoreLabel);
    char text[16];
    // The best score comes first, padded to three digits: a best of 12 and a current 7 read
    // 012/007.
    std::snprintf(text, sizeof text, "%03d/%03d", DataMgr::getInstance()->getBestScoreFromDataManager(), currScore);
    scoreLabel = engine::Label::createWithTTF(text, kScoreFont, kScoreFontSize, {}, engine::TextHAlign::Left,
                                              engine::TextVAlign::Top);
    scoreLabel->setTextColor(kBlack);
    placeTopLeft(scoreLabel, kLabelLeft, kLabelTopInset);
}

void LayerScore::checkScore(bool success) {
    if (success) {
        // The clamp keeps the score at kMaxScore once it is reached.
        currScore = std::clamp(currScore + 1, 0, kMaxScore);
        // Strictly greater, so equalling the best does not save it again.
        if (currScore > DataMgr::getInstance()->getBestScoreFromDataManager()) {
            DataMgr::getInstance()->setBestScoreAndSave(currScore);
        }
        EventMgr::getInstance()->checkEventsOpacity();
    }
    // Runs after a miss as well, and after the best is stored, so a new record shows at once.
    createScoreLabel();
}

// Sets the number alone; the label keeps its old text until createScoreLabel runs again.
void LayerScore::setCurrScore(int score) { currScore = score; }

void LayerScore::release() {
    gl_removeFromScene(scoreLabel);
    gl_removeFromScene(boardSprite);
}
