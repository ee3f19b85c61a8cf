#pragma once
#include <vector>

#include "Singleton/Singleton.h"

class CCloud;

// Keeps the seventeen clouds of the sky event and forwards the frame update to them.
class CloudMgr : public Singleton<CloudMgr> {
public:
    static constexpr int kCloudCount = 17;

    ~CloudMgr() override;

    void init();
    void createClouds();
    void pushBackClouds();
    void update(float dt);
    void clearCloudList();
    void release();

    const std::vector<CCloud*>& getClouds() const { return clouds; }

private:
    std::vector<CCloud*> clouds;
};
