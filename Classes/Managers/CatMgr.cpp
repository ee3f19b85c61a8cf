/*
 * Creates a cat that walks from beyond the right edge to its seat, updates it while it exists, and
 * deletes it on removal.
 */
#include "Managers/CatMgr.h"

#include "Managers/ResolutionMgr.h"
#include "Objects/Cat/CCat.h"

namespace {

// Design coordinates: the walk begins 80 design pixels beyond the right edge.
constexpr engine::Vec2 kWalkStart{2000, 320};
constexpr engine::Vec2 kSeat{1250, 320};

engine::Vec2 toWindow(engine::Vec2 design) {
    ResolutionMgr* resolution = ResolutionMgr::getInstance();
    return {resolution->getSizeForMultiDevice(design.x), resolution->getSizeForMultiDevice(design.y)};
}

}  // namespace

CatMgr::~CatMgr() { release(); }

void CatMgr::init() {}

void CatMgr::createCat() {
    cat = new CCat();
    cat->initWithPos(toWindow(kWalkStart), toWindow(kSeat));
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
