#include "Managers/CatMgr.h"

#include "Common/DesignUnits.h"
#include "Objects/Cat/CCat.h"

namespace {

// Design coordinates: the walk begins 80 design pixels beyond the right edge.
constexpr engine::Vec2 kWalkStart{2000, 320};
constexpr engine::Vec2 kSeat{1250, 320};

}  // namespace

CatMgr::~CatMgr() { release(); }

void CatMgr::init() {}

void CatMgr::createCat() {
    cat = new CCat();
    cat->initWithPos(gl_designPoint(kWalkStart), gl_designPoint(kSeat));
}

void CatMgr::update(float dt) {
    // There may be no cat, before createCat or after removeCat, so the pointer is tested on every
    // frame.
    if (cat) {
        cat->update(dt);
    }
}

void CatMgr::removeCat() {
    delete cat;
    cat = nullptr;
}

void CatMgr::release() { removeCat(); }
