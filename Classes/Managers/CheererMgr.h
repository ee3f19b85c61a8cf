#pragma once
#include <vector>

#include "Singleton/Singleton.h"

class Cheerer;

// Keeps the spectators beside the court and forwards the frame update to them.
class CheererMgr : public Singleton<CheererMgr> {
public:
    ~CheererMgr() override;

    void init();
    void createCheerer(int number);
    void update(float dt);
    void clearCheererLists();
    void release();

    const std::vector<Cheerer*>& getCheerers() const { return cheerers; }

private:
    std::vector<Cheerer*> cheerers;
};
