#pragma once
#include <list>

#include "Singleton/Singleton.h"

class CBall;

// The life of every ball on the court and the order of events of a shot: the flight, the
// ring animation, the settling of score and lives, and alongside the flight the passer's
// animation and the pass back to the shooter.
class BallMgr : public Singleton<BallMgr> {
public:
    // process values
    static constexpr int kProcessIdle = 0;
    static constexpr int kProcessFlight = 1;
    static constexpr int kProcessRing = 2;
    static constexpr int kProcessSettle = 3;

    ~BallMgr() override;

    void init();
    void update(float dt);
    void shootBall(bool success, int shootingCase);
    void passBall();
    void setIsReceived(bool received);
    void createBallShadowSprites(int p);
    void setProcessOneInfosByCase(bool success, int shootingCase);
    void createSpritesByProcess(int p);
    void updateWithShooting(float dt);
    void updateWithPassTime(float dt);
    void clearBallList();
    void release();

    int getProcess() const { return process; }
    bool getIsReceived() const { return isReceived; }
    const std::list<CBall*>& getBallList() const { return ballList; }
    CBall* getShotBall() const { return shotBall; }
    CBall* getPassingBall() const { return passingBall; }

private:
    void updateShotFlight(float dt);
    void updateRingStage();
    void updateBouncingBalls(float dt);
    void updatePassingBall(float dt);

    std::list<CBall*> ballList;
    std::list<CBall*>::iterator ballListCursor;
    CBall* shotBall = nullptr;
    CBall* passingBall = nullptr;
    float shotTimer = 0.f;
    int shootingCase = 0;
    int process = kProcessIdle;
    bool isSuccess = false;
    bool passPending = false;
    bool passManAniPending = true;
    bool isReceived = false;
};
