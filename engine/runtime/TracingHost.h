#pragma once
#include <functional>

#include "core/Host.h"

namespace engine {

class Trace;

// Forwards to the host it wraps and records every call. An achievement report carries
// the game's current event number, which the game side provides through a function.
class TracingHost : public Host {
public:
    TracingHost(Host& inner, Trace& trace) : inner_(&inner), trace_(trace) {}
    void setInner(Host& inner) { inner_ = &inner; }
    void setEventNumberSource(std::function<int()> source) { eventNumber_ = std::move(source); }

    void reportLeaderboardRank() override;
    void showLeaderboardRank() override;
    bool reportAchievement() override;
    void showAchievement() override;
    void preLoadADInterstitial() override;
    void displayADInterstitial() override;
    void finishGame() override;

private:
    void forward(const char* call, void (Host::*method)());

    Host* inner_;
    Trace& trace_;
    std::function<int()> eventNumber_;
};

}  // namespace engine
