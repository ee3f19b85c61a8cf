#pragma once
#include "core/Math.h"

namespace engine {

// One finger (or the mouse) on the screen, as the touch listeners are given it.
class Touch {
public:
    Vec2 getLocation() const { return location_; }  // window pixels, origin lower left
    Vec2 getStartLocation() const { return start_; }
    int getId() const { return id_; }
    void set(int id, Vec2 location, Vec2 start) {
        id_ = id;
        location_ = location;
        start_ = start;
    }

private:
    int id_ = 0;
    Vec2 location_, start_;
};

}  // namespace engine
