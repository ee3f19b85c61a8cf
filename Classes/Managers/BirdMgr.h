#pragma once
#include <list>

#include "Singleton/Singleton.h"
#include "core/Engine.h"

class CBird;
// Its nodes come and go with the birds: pooled, like the birds.
using BirdList = std::list<CBird*, engine::PoolAllocator<CBird*>>;

// Once the birds are sketched in, sends a bird every 15 s (numbers 1, 2, 3, 1, ...) and
// keeps the birds under way until they have flown off to the left.
class BirdMgr : public Singleton<BirdMgr> {
public:
    ~BirdMgr() override;

    void init();
    void startEvent(bool on);
    void update(float dt);
    void updateWithCreateBird(float dt);
    void createBird();
    void pushBackBird(int number);
    void clearBirdsList();
    void release();

    const BirdList& getBirdList() const { return birdList; }
    bool getIsEventOn() const { return isEventOn; }

private:
    BirdList birdList;
    BirdList::iterator birdListCursor;
    float spawnTimer = 0.0f;
    int birdKinds = 0;
    int nextBirdNumber = 1;
    int spawnCount = 0;
    bool isEventOn = false;
};
