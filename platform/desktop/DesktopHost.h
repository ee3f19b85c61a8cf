#pragma once
#include <functional>
#include <string>

#include "DesktopHostUnlocks.h"
#include "InputKind.h"
#include "Leaderboard.h"
#include "core/Host.h"

namespace desktop {

struct DesktopHostSettings {
    std::string dataDir;              // the game's data folder; the host's files go beside store.xml
    bool refuseAchievements = false;  // --host-refuse-achievements: every report is refused
    std::function<void()> quit;       // ends the main loop (finishGame)
    std::function<std::string()> today = todayLocalDate;
    // Asked each time a panel opens, so that a hint follows the device the player uses.
    std::function<InputKind()> inputKind = [] { return InputKind::MouseAndKeys; };
};

// The platform services on the desktop, for the window and the headless runs: a local
// leaderboard and local achievements with panels over the game, a note for each unlock,
// no advertisements, and leaving ends the main loop.
class DesktopHost : public engine::Host {
public:
    explicit DesktopHost(DesktopHostSettings settings);

    void reportLeaderboardRank() override;
    void showLeaderboardRank() override;
    bool reportAchievement() override;
    void showAchievement() override;
    void preLoadADInterstitial() override;
    void displayADInterstitial() override;
    void finishGame() override;

    const Leaderboard& leaderboard() const { return leaderboard_; }
    const DesktopHostUnlocks& unlocks() const { return unlocks_; }

private:
    // A leaderboard or achievements file lost or set aside is rebuilt from the game's
    // store: its best score, and each achievement it holds as reported, dated today. Done
    // at the first call from the game, once the store has been opened.
    void restoreFromStoreOnce();

    DesktopHostSettings settings_;
    bool restored_ = false;
    Leaderboard leaderboard_;
    DesktopHostUnlocks unlocks_;
};

}  // namespace desktop
