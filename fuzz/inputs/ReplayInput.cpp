#include <string>
#include <string_view>

#include "FuzzInputs.h"
#include "runtime/ReplayHeader.h"
#include "runtime/ShareCode.h"

namespace fuzz {

namespace {

// A code that decodes is the code of what it decodes to.
void decodeShareCode(std::string_view code) {
    std::string replay, again, error, recoded;
    if (!engine::decodeShareCode(code, replay, error)) {
        return;
    }
    if (!engine::encodeShareCode(replay, recoded, error) || !engine::decodeShareCode(recoded, again, error) ||
        again != replay) {
        __builtin_trap();
    }
}

}  // namespace

// The input as a recorded session's header and as its share code. A header that reads
// back is written again and must read back the same.
void parseReplay(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decodeShareCode(text);
    engine::ReplayHeader header;
    std::string reason;
    if (engine::parseReplayHeader(text, header, reason) != engine::ReplayHeaderStatus::Read) {
        return;
    }
    engine::ReplayHeader again;
    if (engine::parseReplayHeader(engine::formatReplayHeader(header), again, reason) !=
            engine::ReplayHeaderStatus::Read ||
        !(again == header)) {
        __builtin_trap();
    }
}

}  // namespace fuzz
