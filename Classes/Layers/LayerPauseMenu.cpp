/*
 * Builds the pause menu from pairs of button and label and turns touches into actions. buttons()
 * lends the overlay helpers the addresses of each button's sprite, centre and pressed flag, and
 * the index they return on release goes to runButtonAction. The sound switches save the new
 * setting first and then rebuild their own button, whose picture follows the saved value. While
 * the reset confirmation is open, it holds this menu's touches back through setTouchable.
 */
#include "Layers/LayerPauseMenu.h"

#include "Common/CachedPicture.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/LayerResetMenu.h"
#include "Layers/UIButtonPause.h"
#include "Managers/AudioMgr.h"
#include "Managers/DataMgr.h"
#include "PlatformServices/GooglePlayServiceHelper.h"

namespace {
constexpr int kBackgroundZ = 0;
constexpr int kMenuZ = 1;
constexpr int kButtonZ = 2;
constexpr int kResetMenuZ = 100;
// Design offsets from the window centre: two columns, three rows.
constexpr float kLeftColumn = -300.0f;
constexpr float kRightColumn = 90.0f;
constexpr float kTopRow = 90.0f;
constexpr float kMiddleRow = -40.0f;
constexpr float kBottomRow = -160.0f;
// Distance from a button's centre to the left edge of its label: -300 + 65 = -235 in the left
// column, 90 + 65 = 155 in the right one, in design pixels.
constexpr float kLabelGap = 65.0f;
const engine::Vec2 kCentre{0.5f, 0.5f};
const engine::Vec2 kMiddleLeft{0.0f, 0.5f};
const overlay::Style kStyle{overlay::HitShape::Square, 1.2f};

}  // namespace

LayerPauseMenu::LayerPauseMenu() = default;

LayerPauseMenu::~LayerPauseMenu() { release(); }

LayerPauseMenu* LayerPauseMenu::create() { return engine::createAutoreleased<LayerPauseMenu>(); }

void LayerPauseMenu::onEnter() {
    engine::Layer::onEnter();
    touchListener = overlay::registerListener(this);
}

void LayerPauseMenu::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

bool LayerPauseMenu::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LayerPauseMenu");
    isTouchable = true;
    createSprites();
    // Switches off the game's own buttons, not those of this menu; doClose switches them on again.
    setUIsTouchable(false);
    GooglePlayServiceHelper::reportLeaderboardRank();
    return true;
}

void LayerPauseMenu::createSprites() {
    createBackgroundSprite();
    createMenuSprite();
    createPlaySprite();
    createRankSprite();
    createAchievementSprite();
    createMusicSprite();
    createSFXSprite();
    createResetSprite();
}

void LayerPauseMenu::createBackgroundSprite() {
    backgroundPos = {0.0f, 0.0f};
    backgroundSprite = gl_addBackground(this, "win_pause_01@1920.png", kBackgroundZ);
}

void LayerPauseMenu::createMenuSprite() {
    menuPos = gl_fromWindowCentre(0.0f, 0.0f);
    menuSprite = gl_addPicture(this, "win_pause_02@1920.png", kCentre, menuPos, kMenuZ);
}

// Replaces a button and its label, so it serves the first build and a later change of icon alike.
// The references let it overwrite the members themselves, where buttons() then finds the new
// sprite.
void LayerPauseMenu::createButtonWithLabel(engine::Sprite*& button, engine::Sprite*& label, engine::Vec2& position,
                                           engine::Vec2 at, const char* buttonFrame, const char* labelFrame) {
    gl_removeFromScene(button);
    gl_removeFromScene(label);
    position = at;
    button = gl_addPicture(this, buttonFrame, kCentre, position, kButtonZ);
    label = gl_addPicture(this, labelFrame, kMiddleLeft, position + engine::Vec2{gl_designLength(kLabelGap), 0.0f},
                          kButtonZ);
}

void LayerPauseMenu::createPlaySprite() {
    createButtonWithLabel(playSprite, playLabelSprite, playPos, gl_fromWindowCentre(kLeftColumn, kTopRow),
                          "btn_play_01@1920.png", "fnt_play@1920.png");
}

void LayerPauseMenu::createRankSprite() {
    createButtonWithLabel(rankSprite, rankLabelSprite, rankPos, gl_fromWindowCentre(kLeftColumn, kMiddleRow),
                          "btn_rank_01@1920.png", "fnt_rank@1920.png");
}

void LayerPauseMenu::createAchievementSprite() {
    createButtonWithLabel(achievementSprite, achievementLabelSprite, achievementPos,
                          gl_fromWindowCentre(kLeftColumn, kBottomRow), "btn_achievement_01@1920.png",
                          "fnt_achievement@1920.png");
}

// The saved setting picks the icon, 01 for on and 02 for off, so a changed setting must be saved
// before this is called.
void LayerPauseMenu::createMusicSprite() {
    const bool on = DataMgr::getInstance()->getIsBgSoundOnFromDataManager();
    createButtonWithLabel(musicSprite, musicLabelSprite, musicPos, gl_fromWindowCentre(kRightColumn, kTopRow),
                          on ? "btn_sound_01@1920.png" : "btn_sound_02@1920.png", "fnt_music@1920.png");
}

void LayerPauseMenu::createSFXSprite() {
    const bool on = DataMgr::getInstance()->getIsSFXOnFromDataManager();
    createButtonWithLabel(sfxSprite, sfxLabelSprite, sfxPos, gl_fromWindowCentre(kRightColumn, kMiddleRow),
                          on ? "btn_sfx_01@1920.png" : "btn_sfx_02@1920.png", "fnt_sfx@1920.png");
}

void LayerPauseMenu::createResetSprite() {
    createButtonWithLabel(resetSprite, resetLabelSprite, resetPos, gl_fromWindowCentre(kRightColumn, kBottomRow),
                          "btn_reset_01@1920.png", "fnt_reset@1920.png");
}

void LayerPauseMenu::setUIsTouchable(bool touchable) { overlay::setPlayButtonsTouchable(touchable); }

void LayerPauseMenu::setTouchable(bool touchable) { isTouchable = touchable; }

LayerResetMenu* LayerPauseMenu::getResetMenuLayer() { return resetMenuLayer; }

void LayerPauseMenu::setResetMenuLayerNULL() { resetMenuLayer = nullptr; }

// Opens at most one confirmation: the pointer stays set until the confirmation calls
// setResetMenuLayerNULL on closing. If create fails, it stays null and a later tap tries again.
void LayerPauseMenu::addResetMenuLayer() {
    if (resetMenuLayer) {
        return;
    }
    resetMenuLayer = LayerResetMenu::create();
    if (resetMenuLayer) {
        addChild(resetMenuLayer, kResetMenuZ);
    }
}

// Flips the saved music setting and makes the audio follow. If music was on, false is saved, the
// music stops, and createMusicSprite reads false and shows btn_sound_02. The rebuild comes last
// because it reads what was saved.
void LayerPauseMenu::changePropertyForSound() {
    DataMgr* data = DataMgr::getInstance();
    if (data->getIsBgSoundOnFromDataManager()) {
        data->setBackgroundSoundOnOffAndSave(false);
        AudioMgr::getInstance()->stopBackgroundMusic();
    } else {
        data->setBackgroundSoundOnOffAndSave(true);
        AudioMgr::getInstance()->playBackgroundMusic();
    }
    createMusicSprite();
}

// Works like changePropertyForSound, except that switching on starts no sound; switching off stops
// the effects.
void LayerPauseMenu::changePropertyForSFX() {
    DataMgr* data = DataMgr::getInstance();
    if (data->getIsSFXOnFromDataManager()) {
        data->setSFXOnOffAndSave(false);
        AudioMgr::getInstance()->stopEffect();
    } else {
        data->setSFXOnOffAndSave(true);
    }
    createSFXSprite();
}

// Gives the game its buttons back and resumes the director while the layer still exists, since
// removeFromParent may destroy it.
void LayerPauseMenu::doClose() {
    setUIsTouchable(true);
    engine::Director::instance().resume();
    removeFromParent(true);
    // This layer may be gone now; only the pause button layer is told.
    UIButtonPause::getInstance()->setPausedMenuLayerNULL();
}

// The order must match ButtonIndex, because an entry's position is the index runButtonAction
// switches on: music is the fourth entry, index 3, kMusic. The entries point into this layer and
// must not outlive it.
std::array<overlay::Button, LayerPauseMenu::kButtonCount> LayerPauseMenu::buttons() {
    return {{
        {&playSprite, &playPos, &isPlayButtonPressed},
        {&rankSprite, &rankPos, &isRankButtonPressed},
        {&achievementSprite, &achievementPos, &isAchievementButtonPressed},
        {&musicSprite, &musicPos, &isMusicButtonPressed},
        {&sfxSprite, &sfxPos, &isSFXButtonPressed},
        {&resetSprite, &resetPos, &isResetButtonPressed},
    }};
}

// Takes a touch only if it hits a button; a touch beside them, or one made while the confirmation
// is open, returns false.
bool LayerPauseMenu::onTouchBegan(engine::Touch* touch) {
    if (!isTouchable) {
        return false;
    }
    return overlay::pressFirstHit(buttons(), kStyle, touch->getLocation()) >= 0;
}

void LayerPauseMenu::onTouchMoved(engine::Touch* touch) {
    overlay::followFinger(buttons(), kStyle, touch->getLocation());
}

void LayerPauseMenu::onTouchEnded(engine::Touch* touch) { handleLastTouch(touch); }

void LayerPauseMenu::handleLastTouch(engine::Touch* touch) {
    const int index = overlay::releasePressed(buttons(), kStyle, touch->getLocation(), true);
    // Last: the play button removes this layer.
    runButtonAction(index);
}

// An index that names no button ends in default and does nothing.
void LayerPauseMenu::runButtonAction(int index) {
    switch (index) {
        case kPlay: doClose(); break;
        case kRank: GooglePlayServiceHelper::showLeaderboardRank(); break;
        case kAchievement: GooglePlayServiceHelper::showAchievement(); break;
        case kMusic: changePropertyForSound(); break;
        case kSFX: changePropertyForSFX(); break;
        case kReset: addResetMenuLayer(); break;
        default: break;
    }
}

void LayerPauseMenu::release() { removeSprites(); }

// Loops over the addresses of the pointers, so gl_removeFromScene receives the members themselves
// and not copies.
void LayerPauseMenu::removeSprites() {
    for (engine::Sprite** sprite : {&resetLabelSprite, &sfxLabelSprite, &musicLabelSprite, &achievementLabelSprite,
                                    &rankLabelSprite, &playLabelSprite, &resetSprite, &sfxSprite, &musicSprite,
                                    &achievementSprite, &rankSprite, &playSprite, &menuSprite, &backgroundSprite}) {
        gl_removeFromScene(*sprite);
    }
}
