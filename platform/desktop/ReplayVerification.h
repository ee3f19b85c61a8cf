#pragma once
#include "CommandLine.h"

namespace desktop {

// `sketch-hoops --verify FILE`: plays the recorded session in FILE (its share code, or the
// replay itself) in a simulation, as fast as it goes, and prints one JSON line of what the
// session held:
//
//   {"ok":true,"games":[{"score":12,"end":"game over","frame":4210}],"score":12,
//    "frames":9001,"complete":true,"version":"0.1.0"}
//
// `complete` says the recording reached the session's end (its quit); a game counts when it
// ended by the rules, at a game over or with the session's end. The exit code is 0 when at
// least one game did, 1 when none did (still printed), 2 for a damaged or foreign code or a
// session longer than the longest one verified ({"ok":false,"reason":...}).
int runVerification(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication);

// `sketch-hoops --share-code FILE`: prints the share code of the replay in FILE. 0, or 2
// with the reason on stderr.
int printShareCode(const CommandLine& commandLine);

}  // namespace desktop
