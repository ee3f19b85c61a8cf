#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/KeyValueStore.h"
#include "core/Math.h"

namespace engine {

// What a recorded session started from, written as comment lines at the head of its
// script, so that the recording is an ordinary headless script as well:
//
//   # sketch-hoops replay 1
//   # version 0.1.0
//   # size 1280x720
//   # seed 2718281828
//   # lang en
//   # store bestscore int 15
//
// The first line names the format and its revision; the others may come in any order,
// each at most once except `store`; the header ends at the first line that is not a
// comment. The game is deterministic given these and the inputs by frame.
struct ReplayHeader {
    static constexpr int kFormat = 1;

    std::string version;  // the game's version that recorded it
    Size windowSize;
    std::uint32_t seed = 0;
    std::string language;
    std::vector<KeyValueStore::Entry> store;  // the stored progress at the start
    bool operator==(const ReplayHeader&) const = default;
};

std::string formatReplayHeader(const ReplayHeader& header);

enum class ReplayHeaderStatus {
    Absent,  // a plain script: its first line is not a replay's
    Read,
    Damaged,  // a replay's first line, but a line of the header is not understood
};

// `reason` names the line and what is wrong with it when Damaged.
ReplayHeaderStatus parseReplayHeader(std::string_view script, ReplayHeader& header, std::string& reason);

// "" when the versions agree; otherwise one sentence naming both.
std::string describeVersionMismatch(const ReplayHeader& header, std::string_view runningVersion);

}  // namespace engine
