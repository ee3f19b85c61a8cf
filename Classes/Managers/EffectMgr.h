#pragma once
#include "Singleton/Singleton.h"

class CSmoke;

// Starts the smoke puffs and does the work they hide: 0.8 s after the first puff it adds
// the playing interface and builds the scenery; 0.8 s after a confirmed reset it wipes
// the score, the lives and all scenery.
class EffectMgr : public Singleton<EffectMgr> {
public:
    ~EffectMgr() override;

    void init();
    void createSmoke();
    void setCanReset(bool on);
    void update(float dt);
    void updateWithEventMgr(float dt);
    void updateWithResetData(float dt);
    void updateWithRemovingSmoke(float dt);
    void removeSmoke();
    void release();

private:
    CSmoke* smoke = nullptr;
    float uiWaitTime = 0.f;
    float resetWaitTime = 0.f;
    bool isUICreated = false;
    bool canReset = false;
};
