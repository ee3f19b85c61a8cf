#pragma once
#include "core/Math.h"

namespace engine {

// One finger (or the mouse) on the screen, as the touch listeners are given it.
class Touch {
public:
    Vec2 getLocation() const { return location_; }  // window pixels, origin lower left
    Vec2 getStartLocation() const { return start_; }
    void set(Vec2 location, Vec2 start) {
        location_ = location;
        start_ = start;
    }

private:
    Vec2 location_, start_;
};

}  // namespace engine
