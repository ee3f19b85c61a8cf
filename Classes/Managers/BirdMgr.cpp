/*
 * Creates birds on a timer while the event is on, updates them, and deletes each one when it
 * reports that it is done. init must run first, because it sets how many bird numbers are cycled
 * through.
 */
#include "Managers/BirdMgr.h"

#include "Common/DeleteAll.h"
#include "Objects/Bird/CBird.h"

namespace {

constexpr float kSecondsBetweenBirds = 15.0f;

}  // namespace

BirdMgr::~BirdMgr() { release(); }

void BirdMgr::init() { birdKinds = 3; }

void BirdMgr::startEvent(bool on) { isEventOn = on; }

void BirdMgr::update(float dt) {
    if (!isEventOn) {
        return;
    }
    updateWithCreateBird(dt);
    birdListCursor = birdList.begin();
    while (birdListCursor != birdList.end()) {
        CBird* bird = *birdListCursor;
        if (bird->updateDestroy(dt)) {
            delete bird;
            birdListCursor = birdList.erase(birdListCursor);
        } else {
            bird->update(dt);
            ++birdListCursor;
        }
    }
}

// Three birds per cycle of three intervals; the timer then steps back by one interval so
// that the next cycle's first bird keeps the 15 s rhythm.
void BirdMgr::updateWithCreateBird(float dt) {
    // Starting from 0, birds come at 0, 15 and 30 s. The timer is then set to -15 and reaches 0
    // again 15 s later, when spawnCount 0 admits the next first bird.
    spawnTimer += dt;
    if (spawnTimer >= 0.0f && spawnCount == 0) {
        spawnCount = 1;
        createBird();
    }
    if (spawnTimer >= kSecondsBetweenBirds && spawnCount == 1) {
        spawnCount = 2;
        createBird();
    }
    if (spawnTimer >= 2 * kSecondsBetweenBirds && spawnCount == 2) {
        spawnCount = 0;
        spawnTimer = -kSecondsBetweenBirds;
        createBird();
    }
}

void BirdMgr::createBird() {
    pushBackBird(nextBirdNumber);
    ++nextBirdNumber;
    if (nextBirdNumber > birdKinds) {
        nextBirdNumber = 1;
    }
}

void BirdMgr::pushBackBird(int number) {
    auto* bird = new CBird();
    bird->initWithNumber(number);
    birdList.push_back(bird);
}

void BirdMgr::clearBirdsList() {
    deleteAllAndClear(birdList);
    // Also ends the event, so no birds appear until startEvent(true); the timer and the next bird
    // number keep their values.
    isEventOn = false;
}

void BirdMgr::release() { clearBirdsList(); }
