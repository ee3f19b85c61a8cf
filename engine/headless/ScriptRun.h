#pragma once
#include <functional>
#include <optional>

#include "runtime/Script.h"

namespace engine {

class HeadlessRunner;

// Plays a script on a launched runner. The run ends at a quit, after `frameLimit`
// frames, or (without a limit) one frame after the last command. Shots and dumps
// capture the frame of their command once it has been updated and drawn.
// Returns 0, or 1 when a shot or a dump could not be written (each failure is named
// on stderr and the run goes on).
// `afterFrame`, when given, sees each frame once it has been updated, drawn and captured,
// before the commands of the next frame: where a scripted player or a recorder looks on.
using FrameObserver = std::function<void(HeadlessRunner&)>;
int playScript(HeadlessRunner& runner, const Script& script, std::optional<unsigned long> frameLimit,
               const FrameObserver& afterFrame = {});

}  // namespace engine
