#include "Managers/CloudMgr.h"

#include "Objects/Cloud/CCloud.h"

CloudMgr::~CloudMgr() { release(); }

void CloudMgr::init() {}

void CloudMgr::createClouds() { pushBackClouds(); }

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

void CloudMgr::clearCloudList() {
    for (CCloud* cloud : clouds) {
        delete cloud;
    }
    clouds.clear();
}

void CloudMgr::release() { clearCloudList(); }
