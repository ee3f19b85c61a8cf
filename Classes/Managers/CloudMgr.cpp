/*
 * Creates clouds numbered 1 to 17, updates them every frame and owns them until the list is
 * cleared.
 */
#include "Managers/CloudMgr.h"

#include "Common/DeleteAll.h"
#include "Objects/Cloud/CCloud.h"

CloudMgr::~CloudMgr() { release(); }

void CloudMgr::init() {}

void CloudMgr::createClouds() { pushBackClouds(); }

// Appends to the list, so earlier clouds stay unless clearCloudList was called before.
void CloudMgr::pushBackClouds() {
    for (int number = 1; number <= kCloudCount; ++number) {
        auto* cloud = new CCloud();
        cloud->init(number);
        clouds.push_back(cloud);
    }
}

void CloudMgr::update(float dt) {
    for (CCloud* cloud : clouds) {
        cloud->update(dt);
    }
}

void CloudMgr::clearCloudList() { deleteAllAndClear(clouds); }

void CloudMgr::release() { clearCloudList(); }
