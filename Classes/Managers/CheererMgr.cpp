/*
 * Creates spectators by number, owns them through the vector, and updates them in the order in
 * which they were added until the list is cleared.
 */
#include "Managers/CheererMgr.h"

#include "Common/DeleteAll.h"
#include "Objects/Cheerer/Cheerer.h"

CheererMgr::~CheererMgr() { release(); }

void CheererMgr::init() {}

void CheererMgr::createCheerer(int number) {
    auto* cheerer = new Cheerer();
    cheerer->init(number);
    cheerers.push_back(cheerer);
}

void CheererMgr::update(float dt) {
    for (Cheerer* cheerer : cheerers) {
        cheerer->update(dt);
    }
}

void CheererMgr::clearCheererLists() { deleteAllAndClear(cheerers); }

void CheererMgr::release() { clearCheererLists(); }
