#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInputs.h"
#include "host/HostUnlocks.h"
#include "host/Leaderboard.h"

namespace fuzz {

namespace {

// One data folder for the whole fuzzing process, emptied after each input (a damaged file
// is set aside there).
const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sketch-fuzz-records-" + std::to_string(::getpid()));
    return folder;
}

void writeInput(const char* fileName, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(dataFolder());
    std::ofstream(dataFolder() / fileName, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

void emptyFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder(), ignored);
}

}  // namespace

// Whatever it loaded, the board is sorted, short and within its range, and saving it gives
// a file that loads to the same board.
void parseLeaderboard(const std::uint8_t* data, std::size_t size) {
    writeInput("leaderboard.xml", data, size);
    {
        host::Leaderboard board(dataFolder().string());
        const auto& entries = board.entries();
        if (entries.size() > host::Leaderboard::kCapacity) {
            std::abort();
        }
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (entries[i - 1].value < entries[i].value) {
                std::abort();
            }
        }
        if (!entries.empty()) {
            board.report(entries.front().value + (entries.front().value < host::Leaderboard::kMaxScore), "2031-12-31");
            const host::Leaderboard reread(dataFolder().string());
            if (reread.entries() != board.entries()) {
                std::abort();
            }
        }
    }
    emptyFolder();
}

// Whatever it loaded, a new unlock is saved and read back with every earlier one.
void parseAchievements(const std::uint8_t* data, std::size_t size) {
    writeInput("achievements.xml", data, size);
    {
        host::HostUnlocks unlocks(dataFolder().string());
        int missing = 0;
        for (int event = 1; event <= host::HostUnlocks::kEventCount && !missing; ++event) {
            missing = unlocks.dateOf(event) ? 0 : event;
        }
        if (missing && unlocks.unlock(missing, "2031-12-31") == host::HostUnlocks::Result::Unlocked) {
            const host::HostUnlocks reread(dataFolder().string());
            for (int event = 1; event <= host::HostUnlocks::kEventCount; ++event) {
                if ((reread.dateOf(event) == nullptr) != (unlocks.dateOf(event) == nullptr)) {
                    std::abort();
                }
            }
        }
    }
    emptyFolder();
}

}  // namespace fuzz
