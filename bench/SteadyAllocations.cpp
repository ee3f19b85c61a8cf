/*
 * Steps the loop frame by frame and takes the difference of two running counters around each step.
 */
#include "SteadyAllocations.h"

#include "CountingAllocator.h"
#include "headless/HeadlessRunner.h"

namespace bench {

FrameAllocations allocationsPerFrame(engine::HeadlessRunner& runner, int frames, bool trap) {
    // Sized before the counting starts, so that storing a result allocates nothing inside a
    // measured frame or after the trap is armed.
    FrameAllocations counts{std::vector<std::uint64_t>(static_cast<std::size_t>(frames)),
                            std::vector<std::uint64_t>(static_cast<std::size_t>(frames))};
    if (trap) {
        armAllocationTrap(true);
    }
    for (std::size_t frame = 0; frame < counts.all.size(); ++frame) {
        const std::uint64_t allBefore = allocationCount();
        const std::uint64_t oursBefore = programAllocationCount();
        runner.step(1);
        counts.all[frame] = allocationCount() - allBefore;
        counts.ours[frame] = programAllocationCount() - oursBefore;
    }
    disarmAllocationTrap();
    return counts;
}

}  // namespace bench
