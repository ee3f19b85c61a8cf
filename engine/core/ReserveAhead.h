#pragma once
// Room ahead for lists filled anew every frame.
#include <cstddef>
#include <vector>

namespace engine {

// A per-frame list keeps its memory from frame to frame. When a frame needs more than it
// holds, it takes twice that, so that the next scene a little fuller than any before (a
// menu opened over the court, one more puff of smoke) finds the room already there
// instead of allocating on every new record.
template <class T>
void reserveAhead(std::vector<T>& list, std::size_t needed) {
    if (list.capacity() < needed) {
        list.reserve(needed * 2);
    }
}

}  // namespace engine
