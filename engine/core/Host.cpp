/*
 * Routes the game's platform calls to the installed host, or to one that does nothing.
 */
#include "core/Host.h"

namespace engine {

namespace {

class NoHost : public Host {
public:
    void reportLeaderboardRank() override {}
    void showLeaderboardRank() override {}
    bool reportAchievement() override { return false; }
    void showAchievement() override {}
    void preLoadADInterstitial() override {}
    void displayADInterstitial() override {}
    void finishGame() override {}
};

Host* installed = nullptr;

}  // namespace

// Fetch this anew after set(), since an earlier reference still names the previous host.
Host& Host::instance() {
    // Never deleted, so it outlives static destruction.
    static NoHost* none = new NoHost();
    return installed ? *installed : *none;
}

void Host::set(Host* host) { installed = host; }

}  // namespace engine
