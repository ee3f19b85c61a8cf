/*
 * Declares a touch-driven layer whose six buttons are described by one array and acted on by
 * index. It also keeps a pointer to the reset question opened from it. The key handling reads that
 * pointer and the play button's position to decide where a key press goes.
 */
#pragma once
#include <array>

#include "Layers/OverlayButton.h"
#include "core/Engine.h"

// Declared without its header because pointers are enough here; code that calls its methods must
// include Layers/LayerResetMenu.h.
class LayerResetMenu;

// The menu shown while the game is paused: resume, leaderboard, achievements, the music
// and sound-effect switches, and the reset of all progress (behind a confirmation).
class LayerPauseMenu : public engine::Layer {
public:
    LayerPauseMenu();
    ~LayerPauseMenu() override;

    static LayerPauseMenu* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createSprites();
    void createBackgroundSprite();
    void createMenuSprite();
    void createPlaySprite();
    void createRankSprite();
    void createAchievementSprite();
    void createMusicSprite();
    void createSFXSprite();
    void createResetSprite();

    void setUIsTouchable(bool touchable);
    void setTouchable(bool touchable);
    // Null when no reset question is open; mainButtonPlace and keyButtonPlace test it before using
    // the play position.
    LayerResetMenu* getResetMenuLayer();
    // The place both the main key and the pause key press while the game is paused and no reset
    // question is open.
    engine::Vec2 getPlayPos() const { return playPos; }
    void setResetMenuLayerNULL();
    void addResetMenuLayer();
    void changePropertyForSound();
    void changePropertyForSFX();
    void doClose();

    void handleLastTouch(engine::Touch* touch);
    void release();
    void removeSprites();

private:
    // Indices into buttons(), in test order.
    enum ButtonIndex { kPlay, kRank, kAchievement, kMusic, kSFX, kReset, kButtonCount };

    // One entry per ButtonIndex, from kPlay at 0 to kReset at 5; kButtonCount, 6, sets the length
    // and must stay last.
    std::array<overlay::Button, kButtonCount> buttons();
    // The sprites and the position are taken by reference, so one helper can fill the members of
    // whichever button it is given.
    void createButtonWithLabel(engine::Sprite*& button, engine::Sprite*& label, engine::Vec2& position, engine::Vec2 at,
                               const char* buttonFrame, const char* labelFrame);
    void runButtonAction(int index);

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    LayerResetMenu* resetMenuLayer = nullptr;

    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* menuSprite = nullptr;
    // A button has a sprite, a label, a position and a pressed flag below. A new one needs a
    // member in each group and an enumerator before kButtonCount.
    engine::Sprite* playSprite = nullptr;
    engine::Sprite* rankSprite = nullptr;
    engine::Sprite* achievementSprite = nullptr;
    engine::Sprite* musicSprite = nullptr;
    engine::Sprite* sfxSprite = nullptr;
    engine::Sprite* resetSprite = nullptr;
    engine::Sprite* playLabelSprite = nullptr;
    engine::Sprite* rankLabelSprite = nullptr;
    engine::Sprite* achievementLabelSprite = nullptr;
    engine::Sprite* musicLabelSprite = nullptr;
    engine::Sprite* sfxLabelSprite = nullptr;
    engine::Sprite* resetLabelSprite = nullptr;

    engine::Vec2 backgroundPos;
    engine::Vec2 menuPos;
    engine::Vec2 playPos;
    engine::Vec2 rankPos;
    engine::Vec2 achievementPos;
    engine::Vec2 musicPos;
    engine::Vec2 sfxPos;
    engine::Vec2 resetPos;

    bool isPlayButtonPressed = false;
    bool isRankButtonPressed = false;
    bool isAchievementButtonPressed = false;
    bool isMusicButtonPressed = false;
    bool isSFXButtonPressed = false;
    bool isResetButtonPressed = false;
    bool isTouchable = false;
};
