#include "DesktopHost.h"

#include "AchievementPanel.h"
#include "Common/Achievements.h"
#include "DesktopHostTexts.h"
#include "DesktopHostToast.h"
#include "LeaderboardPanel.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "core/Log.h"

namespace desktop {

DesktopHost::DesktopHost(DesktopHostSettings settings) :
    settings_(std::move(settings)), leaderboard_(settings_.dataDir), unlocks_(settings_.dataDir) {}

void DesktopHost::reportLeaderboardRank() {
    leaderboard_.report(DataMgr::getInstance()->getBestScoreFromDataManager(), settings_.today());
}

void DesktopHost::showLeaderboardRank() {
    DesktopHostPanel::open(LeaderboardPanel::create(leaderboard_.entries(), settings_.today(), settings_.inputKind()));
}

// The report names no achievement: like the game service's host, this one asks the game
// for the event being reported.
bool DesktopHost::reportAchievement() {
    const int event = EventMgr::getInstance()->getCurrEventNumber();
    if (settings_.refuseAchievements) {
        engine::log("Desktop host: achievement of event %d refused (--host-refuse-achievements)", event);
        return false;
    }
    if (!findAchievementTexts(event, isKoreanLanguage())) {
        engine::log("Desktop host: no achievement for event %d; report refused", event);
        return false;
    }
    switch (unlocks_.unlock(event, settings_.today())) {
        case DesktopHostUnlocks::Result::Unlocked: showUnlockNote(event); return true;
        case DesktopHostUnlocks::Result::UnlockedBefore: return true;
        case DesktopHostUnlocks::Result::NotSaved:
        case DesktopHostUnlocks::Result::NoSuchAchievement: break;
    }
    return false;
}

void DesktopHost::showAchievement() {
    DesktopHostPanel::open(AchievementPanel::create(unlocks_, settings_.inputKind()));
}

void DesktopHost::preLoadADInterstitial() { engine::log("Desktop host: no advertisements to preload"); }

void DesktopHost::displayADInterstitial() { engine::log("Desktop host: no advertisement to display"); }

void DesktopHost::finishGame() {
    engine::log("Desktop host: finishing the game");
    if (settings_.quit) {
        settings_.quit();
    }
}

}  // namespace desktop
