#pragma once
#include "core/Engine.h"
#include "Managers/ResolutionMgr.h"

// A point of the 1920-wide design screen, in window pixels: x and y are scaled alike.
inline engine::Vec2 gl_designPoint(engine::Vec2 design) {
    ResolutionMgr* resolution = ResolutionMgr::getInstance();
    return {resolution->getSizeForMultiDevice(design.x), resolution->getSizeForMultiDevice(design.y)};
}
