// Effects open in every start-up, however the picture decoding threads happen to run.
// What they once raced for is decided once per process, so the race needs many launches;
// they wait mostly for the audio device to close, so two run side by side (more would
// crowd the other tests).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

int launchesWithoutEffects(int launches, int sideBySide) {
    std::atomic<int> next{0}, silent{0};
    std::vector<std::jthread> launchers;
    for (int i = 0; i < sideBySide; ++i) {
        launchers.emplace_back([&] {
            while (next++ < launches) {
                const int status = std::system(SKETCH_STARTUP_PROBE " >/dev/null 2>&1");
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    ++silent;
                }
            }
        });
    }
    launchers.clear();
    return silent;
}

TEST(StartupRaceTest, EffectsOpenInEveryOneOfManyLaunches) {
    constexpr int kLaunches = 300;
    EXPECT_EQ(launchesWithoutEffects(kLaunches, 2), 0) << "launches without effects, of " << kLaunches;
}

}  // namespace
