// Ctrl-C and a plain kill (SIGINT, SIGTERM) end a headless run like its own quit: the frame
// under way ends, the outputs and the run's temporary folders are finished and removed, and
// only then does the process end by the signal, as the shell expects.
#pragma once

namespace desktop {

// From here on, SIGINT and SIGTERM are noted instead of ending the process at once.
void noteStopSignals();
// Whether one was noted.
bool stopSignalled();
// Ends the process by the noted signal, if any; returns otherwise.
void endByNotedSignal();

}  // namespace desktop
