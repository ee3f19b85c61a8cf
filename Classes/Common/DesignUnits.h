#pragma once
#include "Managers/ResolutionMgr.h"
#include "core/Engine.h"

// Design values of the 1920-wide design screen placed in the window the game lays out on:
// one factor from the window width serves x, y, lengths and picture scales alike.

// A design length or coordinate, in window pixels.
inline float gl_designLength(float design) { return ResolutionMgr::getInstance()->getSizeForMultiDevice(design); }

// The scale at which a picture drawn at design size is shown.
inline float gl_xScale() { return ResolutionMgr::getInstance()->getXScaleForMultiDevice(); }

// A point of the design screen, in window pixels.
inline engine::Vec2 gl_designPoint(engine::Vec2 design) {
    return {gl_designLength(design.x), gl_designLength(design.y)};
}

inline engine::Size gl_windowSize() { return engine::Director::instance().getWinSize(); }

// The window centre moved by a design offset.
inline engine::Vec2 gl_fromWindowCentre(float designDx, float designDy) {
    const engine::Size window = gl_windowSize();
    return {window.width / 2 + gl_designLength(designDx), window.height / 2 + gl_designLength(designDy)};
}
