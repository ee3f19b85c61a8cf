/*
 * A handler stores the signal's number in one flag, which the other functions read.
 */
#include "StopSignals.h"

#include <csignal>

namespace desktop {

namespace {

volatile std::sig_atomic_t notedSignal = 0;

extern "C" void noteSignal(int number) { notedSignal = number; }

}  // namespace

void noteStopSignals() {
    std::signal(SIGINT, noteSignal);
    std::signal(SIGTERM, noteSignal);
}

bool stopSignalled() { return notedSignal != 0; }

void endByNotedSignal() {
    const int number = notedSignal;
    if (number == 0) {
        return;
    }
    // The default action comes back first, or raise would just call noteSignal again.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace desktop
