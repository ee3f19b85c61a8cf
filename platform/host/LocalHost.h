#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Host.h"
#include "host/HostPanel.h"
#include "host/HostUnlocks.h"
#include "host/InputKind.h"
#include "host/Leaderboard.h"
#include "host/ReplaySharing.h"
#include "host/WorldBoard.h"

namespace host {

struct LocalHostSettings {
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
    // The world board shown beside this device's leaderboard.
    std::shared_ptr<WorldBoardSource> worldBoard = std::make_shared<WorldBoardElsewhere>();
};

// The platform services on the desktop and in the browser, for the window, the page and
// the headless runs: a local leaderboard and local achievements with panels over the
// game, a note for each unlock, no advertisements, and leaving ends the main loop. (Its
// log lines keep the "Desktop host:" they have always had: traces are compared by them.)
class LocalHost : public engine::Host {
public:
    explicit LocalHost(LocalHostSettings settings);

    void reportLeaderboardRank() override;
    void showLeaderboardRank() override;
    bool reportAchievement() override;
    void showAchievement() override;
    void preLoadADInterstitial() override;
    void displayADInterstitial() override;
    void finishGame() override;

    const Leaderboard& leaderboard() const { return leaderboard_; }
    const HostUnlocks& unlocks() const { return unlocks_; }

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

    LocalHostSettings settings_;
    bool restored_ = false;
    Leaderboard leaderboard_;
    HostUnlocks unlocks_;
};

// The game's current event: what an achievement report is about, as this host asks it and
// as a trace names it.
int currentEventNumber();

}  // namespace host
