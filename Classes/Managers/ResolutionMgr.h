#pragma once
#include "Singleton/Singleton.h"

// Converts design values of the 1920-wide design screen to the window. One factor, taken
// from the window width alone, serves x and y, so the layout keeps its proportions and is
// anchored at the lower left corner. Both conversions read the window size on every call.
class ResolutionMgr : public Singleton<ResolutionMgr> {
public:
    static constexpr float kDesignWidth = 1920.0f;  // every picture is drawn for this width

    void init();
    void checkDevice();

    float getXScaleForMultiDevice();
    float getSizeForMultiDevice(float v);
};
