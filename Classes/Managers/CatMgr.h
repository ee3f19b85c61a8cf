#pragma once
#include "Singleton/Singleton.h"

class CCat;

// Holds the one cat of the cat event and forwards the frame update to it.
class CatMgr : public Singleton<CatMgr> {
public:
    ~CatMgr() override;

    void init();
    void createCat();
    void update(float dt);
    void removeCat();
    void release();

    CCat* getCat() const { return cat; }

private:
    CCat* cat = nullptr;
};
