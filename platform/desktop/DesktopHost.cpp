/*
 * Answers the game's calls for leaderboard, achievements, advertisements and quitting with records
 * kept in the data folder and panels laid over the running scene. Calls that read or change the
 * records first bring them up to the game's own store, once per host, so a report or a panel
 * starts from the restored state. Results go back to the player as notes or panels and to the log.
 * The replay buttons of the leaderboard panel call back into this object, so it must outlive an
 * open panel.
 */
#include "DesktopHost.h"

#include <utility>

#include "AchievementPanel.h"
#include "Common/Achievements.h"
#include "DesktopHostTexts.h"
#include "DesktopHostToast.h"
#include "LeaderboardPanel.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "core/Clipboard.h"
#include "core/Log.h"

namespace desktop {

// The record members read settings_.dataDir, not the moved-from parameter; this works because
// settings_ is declared before them in the class.
DesktopHost::DesktopHost(DesktopHostSettings settings) :
    settings_(std::move(settings)), leaderboard_(settings_.dataDir), unlocks_(settings_.dataDir) {}

void DesktopHost::restoreFromStoreOnce() {
    // The flag is set before the work starts, so later calls return at once, whatever came of the
    // first.
    if (std::exchange(restored_, true)) {
        return;
    }
    const std::string today = settings_.today();
    DataMgr& data = *DataMgr::getInstance();
    const int best = data.getBestScoreFromStore();
    // The first entry is taken as the highest. With 43 in the store, a leaderboard led by 40 gets
    // 43 entered for today; one led by 43 or more is left alone.
    if (best > 0 && (leaderboard_.entries().empty() || leaderboard_.entries().front().value < best)) {
        engine::log("Desktop host: the leaderboard lacks the stored best score %d; entered for today", best);
        leaderboard_.report(best, today);
    }
    for (int event = 1; event <= DesktopHostUnlocks::kEventCount; ++event) {
        // An event that already has a date keeps it; today's date goes only to those the store
        // knows and the host's file lacks.
        if (data.getAchievementFromStore(event) && !unlocks_.dateOf(event)) {
            engine::log("Desktop host: achievement of event %d is stored as reported; entered for today", event);
            unlocks_.unlock(event, today);
        }
    }
}

void DesktopHost::reportLeaderboardRank() {
    restoreFromStoreOnce();
    leaderboard_.report(DataMgr::getInstance()->getBestScoreFromDataManager(), settings_.today());
}

void DesktopHost::showLeaderboardRank() {
    restoreFromStoreOnce();
    DesktopHostPanel::open(
        LeaderboardPanel::create(leaderboard_.entries(), settings_.today(), settings_.inputKind(), replayButtons()));
}

std::vector<PanelButton> DesktopHost::replayButtons() {
    // The callback is tested here, when the panel is built. The buttons' handlers call it without
    // another test, so they must not be reachable when it is unset.
    if (!settings_.sessionReplay) {
        return {};
    }
    const DesktopHostTexts& texts = desktopHostTexts();
    return {{"CopyReplayLink", texts.copyReplayLink, [this] { copyReplayLink(); }},
            {"SaveReplay", texts.saveReplay, [this] { saveSessionReplay(); }}};
}

std::string DesktopHost::replayToShare() {
    std::string replay = settings_.sessionReplay();
    if (replay.empty()) {
        // The note is shown here so that both callers can simply stop on an empty replay without
        // telling the player again.
        showHostNote(desktopHostTexts().noReplay);
    }
    return replay;
}

void DesktopHost::copyReplayLink() {
    const std::string replay = replayToShare();
    if (replay.empty()) {
        return;
    }
    const DesktopHostTexts& texts = desktopHostTexts();
    std::string link, error;
    // The clipboard is tried only once a link exists, and error then holds the reason of whichever
    // step failed, for both the log line and the note.
    if (!replayLink(replay, settings_.sharePage, link, error) || !engine::Clipboard::instance().setText(link, error)) {
        engine::log("Desktop host: the replay link was not copied: %s", error.c_str());
        showHostNote(texts.replayNotShared + error);
        return;
    }
    engine::log("Desktop host: replay link copied (%zu characters)", link.size());
    showHostNote(texts.replayLinkCopied);
}

void DesktopHost::saveSessionReplay() {
    const std::string replay = replayToShare();
    if (replay.empty()) {
        return;
    }
    const DesktopHostTexts& texts = desktopHostTexts();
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
bool DesktopHost::reportAchievement() {
    restoreFromStoreOnce();
    const int event = EventMgr::getInstance()->getCurrEventNumber();
    if (settings_.refuseAchievements) {
        engine::log("Desktop host: achievement of event %d refused (--host-refuse-achievements)", event);
        return false;
    }
    // Checked before unlocking, so an event number without texts never reaches the records.
    if (!findAchievementTexts(event, isKoreanLanguage())) {
        engine::log("Desktop host: no achievement for event %d; report refused", event);
        return false;
    }
    switch (unlocks_.unlock(event, settings_.today())) {
        case DesktopHostUnlocks::Result::Unlocked: showUnlockNote(event); return true;
        // A repeated report succeeds without a second note. This includes an achievement that the
        // restore above has just entered from the store.
        case DesktopHostUnlocks::Result::UnlockedBefore: return true;
        // Answering false when the record could not be saved tells the game that the report did
        // not go through.
        case DesktopHostUnlocks::Result::NotSaved:
        case DesktopHostUnlocks::Result::NoSuchAchievement: break;
    }
    return false;
}

void DesktopHost::showAchievement() {
    restoreFromStoreOnce();
    DesktopHostPanel::open(AchievementPanel::create(unlocks_, settings_.inputKind()));
}

void DesktopHost::preLoadADInterstitial() {
    // This call needs no records itself, but it can be the game's first one, and the restore
    // belongs to the first.
    restoreFromStoreOnce();
    engine::log("Desktop host: no advertisements to preload");
}

void DesktopHost::displayADInterstitial() { engine::log("Desktop host: no advertisement to display"); }

void DesktopHost::finishGame() {
    engine::log("Desktop host: finishing the game");
    if (settings_.quit) {
        settings_.quit();
    }
}

}  // namespace desktop
