/*
 * Scales design lengths by the share of the design width that the window really has; the check in
 * init only logs and changes nothing.
 */
#include "Managers/ResolutionMgr.h"

#include "core/Engine.h"

namespace {
float windowWidth() { return engine::Director::instance().getWinSize().width; }
}  // namespace

void ResolutionMgr::init() { checkDevice(); }

void ResolutionMgr::checkDevice() {
    // A window without width would scale every picture to nothing; say so once.
    const engine::Size size = engine::Director::instance().getWinSize();
    // Written as negated comparisons so that a NaN size counts as empty too.
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) {
        engine::log("ResolutionMgr::checkDevice: window size %.0f x %.0f is empty; nothing will be visible",
                    static_cast<double>(size.width), static_cast<double>(size.height));
    }
}

float ResolutionMgr::getXScaleForMultiDevice() { return windowWidth() / kDesignWidth; }

// In a window 960 wide, a design length of 100 gives 960 * 100 / 1920 = 50.
float ResolutionMgr::getSizeForMultiDevice(float v) { return (windowWidth() * v) / kDesignWidth; }
