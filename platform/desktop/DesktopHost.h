#pragma once
#include <functional>
#include <string>
#include <vector>

#include "DesktopHostPanel.h"
#include "DesktopHostUnlocks.h"
#include "InputKind.h"
#include "Leaderboard.h"
#include "ReplaySharing.h"
#include "core/Host.h"

namespace desktop {

struct DesktopHostSettings {
    std::string dataDir;              // the game's data folder; the host's files go beside store.xml
    bool refuseAchievements = false;  // --host-refuse-achievements: every report is refused
    std::function<void()> quit;       // ends the main loop (finishGame)
    std::function<std::string()> today = todayLocalDate;
    // Asked each time a panel opens, so that a hint follows the device the player uses.
    std::function<InputKind()> inputKind = [] { return InputKind::MouseAndKeys; };
    // The session being played as a replay: the leaderboard panel then offers to copy a
    // link to it and to save it into the data folder. Unset: neither is offered. (Only
    // what takes the same input in the window and in its replay may differ between them,
    // so a replay played headless gets the same buttons.)
    std::function<std::string()> sessionReplay = {};
    std::string sharePage = kDefaultSharePage;
    std::function<std::string()> timeStamp = localTimeStamp;  // names a saved replay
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
    std::vector<PanelButton> replayButtons();
    void copyReplayLink();
    void saveSessionReplay();
    // The session's replay, or "" with a note saying there is none.
    std::string replayToShare();

    DesktopHostSettings settings_;
    bool restored_ = false;
    Leaderboard leaderboard_;
    DesktopHostUnlocks unlocks_;
};

}  // namespace desktop
