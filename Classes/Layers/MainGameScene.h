#pragma once
#include "core/Engine.h"

// The layer that holds the whole play field. It drives the per-frame work of the
// interface layers and the moving actors, clips its drawing to the window, turns the back
// key into the exit menu and carries the flags the rest of the game consults.
class MainGameScene : public engine::Layer {
public:
    MainGameScene();
    ~MainGameScene() override;

    static engine::Scene* createScene();
    // The pictures of play are decoded ahead and loaded in spare frames, so that the start
    // of a game (the court, the interface, the scenery) and its first throw cost no frame more.
    static void preloadPictures();
    static MainGameScene* create();
    // The live main game layer; before the game scene exists, a bare layer that reports
    // the start layer as up, so that no menu opens.
    static MainGameScene* getInstance();

    void visit(engine::Renderer& renderer, const engine::Affine& parentTransform) override;
    void update(float dt) override;
    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;

    void setIsStartLayerOn(bool on);
    bool getIsStartLayerOn();
    void setCanUpdate(bool on);
    void setGameOver(bool over);
    bool getGameOver();

    bool initWithAudioMgr();
    bool initWithBallMgr();
    bool initWithCloudMgr();
    bool initWithBirdMgr();
    bool initWithCatMgr();
    bool initWithLayerCourt();
    bool initWithBasketRing();
    bool initWithLayerScore();
    bool initWithShooter();
    bool initWithPassMan();
    bool initWithEventMgr();

    void resetAction();

    void onBeforeVisitScissor();
    void onAfterVisitScissor();

    void release();

private:
    static MainGameScene* m_pInstance;

    engine::CustomCommand beforeVisitCommand;
    engine::CustomCommand afterVisitCommand;
    bool canUpdate;
    bool isStartLayerOn;
    bool isGameOver;
};
