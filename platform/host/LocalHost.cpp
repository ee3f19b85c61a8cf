/*
 * Answers the game's service calls from records kept in the data folder: a leaderboard and a set
 * of dated unlocks, shown in panels. The calls that report to or show those records first pass
 * through a one-time restore from the game's store, so no report or panel works on records still
 * to be filled in. The leaderboard panel's replay buttons call back into this object, which
 * fetches the session's text, copies or saves it, and tells the player the outcome in a note.
 */
#include "host/LocalHost.h"

#include <utility>

#include "Common/Achievements.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "core/Clipboard.h"
#include "core/Log.h"
#include "host/AchievementPanel.h"
#include "host/HostTexts.h"
#include "host/HostToast.h"
#include "host/LeaderboardPanel.h"

namespace host {

// The parameter is moved from first, so both records must take the folder from settings_. That
// works because settings_ is declared ahead of them in the class; moving its declaration below
// theirs would hand them a string not yet constructed.
LocalHost::LocalHost(LocalHostSettings settings) :
    settings_(std::move(settings)), leaderboard_(settings_.dataDir), unlocks_(settings_.dataDir) {}

void LocalHost::restoreFromStoreOnce() {
    // The flag is set before the work starts, so every later call returns here, whatever the first
    // one managed to enter.
    if (std::exchange(restored_, true)) {
        return;
    }
    const std::string today = settings_.today();
    DataMgr& data = *DataMgr::getInstance();
    const int best = data.getBestScoreFromStore();
    // The front entry is taken as the highest, and the empty test must come before front(). A
    // stored best of 12 is entered over a front of 9 but not over 12 or 15; a stored 0 enters
    // nothing.
    if (best > 0 && (leaderboard_.entries().empty() || leaderboard_.entries().front().value < best)) {
        engine::log("Desktop host: the leaderboard lacks the stored best score %d; entered for today", best);
        leaderboard_.report(best, today);
    }
    // Events count from 1 up to and including kEventCount. An unlock that already has a date keeps
    // it.
    for (int event = 1; event <= HostUnlocks::kEventCount; ++event) {
        if (data.getAchievementFromStore(event) && !unlocks_.dateOf(event)) {
            engine::log("Desktop host: achievement of event %d is stored as reported; entered for today", event);
            unlocks_.unlock(event, today);
        }
    }
}

void LocalHost::reportLeaderboardRank() {
    restoreFromStoreOnce();
    leaderboard_.report(DataMgr::getInstance()->getBestScoreFromDataManager(), settings_.today());
}

void LocalHost::showLeaderboardRank() {
    restoreFromStoreOnce();
    // The source is dereferenced without a test, so the settings must hold one, as their default
    // does.
    HostPanel::open(LeaderboardPanel::create(leaderboard_.entries(), settings_.today(), settings_.inputKind(),
                                             *settings_.worldBoard, replayButtons()));
}

std::vector<PanelButton> LocalHost::replayButtons() {
    if (!settings_.sessionReplay) {
        return {};
    }
    const HostTexts& texts = desktopHostTexts();
    // The callbacks capture this object, so it must outlive the panel that holds the buttons.
    return {{"CopyReplayLink", texts.copyReplayLink, [this] { copyReplayLink(); }},
            {"SaveReplay", texts.saveReplay, [this] { saveSessionReplay(); }}};
}

std::string LocalHost::replayToShare() {
    // Called without a test because only the two buttons lead here, and they exist only when
    // sessionReplay is set.
    std::string replay = settings_.sessionReplay();
    if (replay.empty()) {
        showHostNote(desktopHostTexts().noReplay);
    }
    return replay;
}

void LocalHost::copyReplayLink() {
    const std::string replay = replayToShare();
    if (replay.empty()) {
        return;
    }
    const HostTexts& texts = desktopHostTexts();
    std::string link, error;
    // The clipboard is tried only after the link was made; either failure leaves its reason in the
    // same string, so one branch reports both.
    if (!replayLink(replay, settings_.sharePage, link, error) || !engine::Clipboard::instance().setText(link, error)) {
        engine::log("Desktop host: the replay link was not copied: %s", error.c_str());
        showHostNote(texts.replayNotShared + error);
        return;
    }
    engine::log("Desktop host: replay link copied (%zu characters)", link.size());
    showHostNote(texts.replayLinkCopied);
}

void LocalHost::saveSessionReplay() {
    const std::string replay = replayToShare();
    if (replay.empty()) {
        return;
    }
    const HostTexts& texts = desktopHostTexts();
    std::string saved, error;
    if (!saveReplay(settings_.dataDir, replay, settings_.timeStamp(), saved, error)) {
        engine::log("Desktop host: the replay was not saved: %s", error.c_str());
        showHostNote(texts.replayNotShared + error);
        return;
    }
    engine::log("Desktop host: replay saved as %s", saved.c_str());
    showHostNote(texts.replaySaved + saved);
}

// The report names no achievement: like the game service's host, this one asks the game
// for the event being reported.
bool LocalHost::reportAchievement() {
    restoreFromStoreOnce();
    const int event = currentEventNumber();
    // Tested after the restore, so achievements the store holds are entered even when new reports
    // are refused.
    if (settings_.refuseAchievements) {
        engine::log("Desktop host: achievement of event %d refused (--host-refuse-achievements)", event);
        return false;
    }
    if (!findAchievementTexts(event, isKoreanLanguage())) {
        engine::log("Desktop host: no achievement for event %d; report refused", event);
        return false;
    }
    // A repeated report also answers true, but without a second note. An unlock that could not be
    // saved answers false, as a refused one does.
    switch (unlocks_.unlock(event, settings_.today())) {
        case HostUnlocks::Result::Unlocked: showUnlockNote(event); return true;
        case HostUnlocks::Result::UnlockedBefore: return true;
        case HostUnlocks::Result::NotSaved:
        case HostUnlocks::Result::NoSuchAchievement: break;
    }
    return false;
}

void LocalHost::showAchievement() {
    restoreFromStoreOnce();
    HostPanel::open(AchievementPanel::create(unlocks_, settings_.inputKind()));
}

void LocalHost::preLoadADInterstitial() {
    restoreFromStoreOnce();
    engine::log("Desktop host: no advertisements to preload");
}

void LocalHost::displayADInterstitial() { engine::log("Desktop host: no advertisement to display"); }

void LocalHost::finishGame() {
    engine::log("Desktop host: finishing the game");
    if (settings_.quit) {
        settings_.quit();
    }
}

int currentEventNumber() { return EventMgr::getInstance()->getCurrEventNumber(); }

}  // namespace host
