#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class HeadlessRunner;
}

namespace bench {

struct FrameAllocations {
    std::vector<std::uint64_t> all;   // per frame, by any code of the process
    std::vector<std::uint64_t> ours;  // per frame, called from the executable's own code
};

// Heap allocations in each of `frames` frames of the headless main loop. With `trap`, the
// first allocation of our own code writes its backtrace to stderr.
FrameAllocations allocationsPerFrame(engine::HeadlessRunner& runner, int frames, bool trap);

}  // namespace bench
