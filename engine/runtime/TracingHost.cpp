/*
 * Traces each host call and passes it to the wrapped host. Calls without a result share forward(),
 * which traces first; an achievement report is traced afterwards, because its line carries the
 * host's answer.
 */
#include "runtime/TracingHost.h"

#include "runtime/Trace.h"

namespace engine {

void TracingHost::forward(const char* call, void (Host::*method)()) {
    trace_.hostCall(call);
    (inner_->*method)();
}

void TracingHost::reportLeaderboardRank() { forward("reportLeaderboardRank", &Host::reportLeaderboardRank); }
void TracingHost::showLeaderboardRank() { forward("showLeaderboardRank", &Host::showLeaderboardRank); }
void TracingHost::showAchievement() { forward("showAchievement", &Host::showAchievement); }
void TracingHost::preLoadADInterstitial() { forward("preLoadADInterstitial", &Host::preLoadADInterstitial); }
void TracingHost::displayADInterstitial() { forward("displayADInterstitial", &Host::displayADInterstitial); }
void TracingHost::finishGame() { forward("finishGame", &Host::finishGame); }

bool TracingHost::reportAchievement() {
    // Read before the host is called, in case the call changes the event; 0 when no source is set.
    const int event = eventNumber_ ? eventNumber_() : 0;
    const bool result = inner_->reportAchievement();
    trace_.achievementReport(event, result);
    return result;
}

}  // namespace engine
