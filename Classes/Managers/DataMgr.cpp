/*
 * Fills memory from two sources at init, the sprite sheets and the key-value store, and then
 * answers most queries from memory. Getters ending in FromDataManager return the members, while
 * those ending in FromStore read the store again and refresh the member on the way. Setters change
 * the member first and the store second. Saving a new best score also drives EventMgr, which reads
 * the score back from here, so that order matters.
 */
#include "Managers/DataMgr.h"

#include <array>

#include "Managers/EventMgr.h"
#include "PlatformServices/GooglePlayServiceHelper.h"

namespace {

#if defined(__ANDROID__)
constexpr const char* kPlatformName = "ANDROID";
#else
constexpr const char* kPlatformName = "LINUX";
#endif

// These key strings are the names under which progress is already stored on a device; renaming one
// makes the old value unreadable and brings back its default.
constexpr const char* kBestScoreKey = "bestscore";
constexpr const char* kBgSoundKey = "b_BgSound";
constexpr const char* kSFXKey = "b_SFX";

// Index = event number - 1.
constexpr std::array<const char*, DataMgr::kEventCount> kAchievementKeys = {
    "b_ach_courtLine",  "b_ach_fence",      "b_ach_boxwood", "b_ach_sky",   "b_ach_grass",     "b_ach_trees",
    "b_ach_courtColor", "b_ach_birdAppear", "b_ach_cat",     "b_ach_child", "b_ach_buildings",
};

// The order counts for the first entry: loadSpritesFromPlistFile loads front() at once and hands
// the rest over for preloading.
constexpr std::array<const char*, 22> kSpriteSheets = {
    "res/ui/logo/logo_aliases.plist",
    "res/ui/start/start_aliases.plist",
    "res/ui/pause/ui_pause_aliases.plist",
    "res/ui/retry/retry_aliases.plist",
    "res/ui/reset/ui_reset_aliases.plist",
    "res/ui/exit/ui_exit_aliases.plist",
    "res/background/ring/s_ani/b_r_s_a_aliases.plist",
    "res/background/ring/f_ani/b_r_f_a_aliases.plist",
    "res/objects/shooter/sh_st_aliases.plist",
    "res/objects/shooter/sh_bo_aliases.plist",
    "res/objects/shooter/sh_ju_aliases.plist",
    "res/objects/shooter/sh_mp_aliases.plist",
    "res/objects/shooter/sh_pa_aliases.plist",
    "res/objects/shooter/sh_fa_aliases.plist",
    "res/objects/passman/pm_ani_aliases.plist",
    "res/objects/effects/smoke/smoke_aliases.plist",
    "res/objects/event/ev04/ev04_aliases.plist",
    "res/objects/event/ev08/ev08_aliases.plist",
    "res/objects/event/ev09/cat_walk_aliases.plist",
    "res/objects/event/ev09/cat_sit_aliases.plist",
    "res/objects/event/ev09/cat_wash_aliases.plist",
    "res/objects/event/ev10/cheerer01_aliases.plist",
};

bool isEventNumber(int eventNumber) { return eventNumber >= 1 && eventNumber <= DataMgr::kEventCount; }

// Call only after isEventNumber has passed: event 1 gives index 0, event 11 gives 10, but 0 would
// wrap round to a huge unsigned index.
std::size_t eventIndex(int eventNumber) { return static_cast<std::size_t>(eventNumber - 1); }

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

}  // namespace

DataMgr::~DataMgr() { release(); }

void DataMgr::init() {
    loadSpritesFromPlistFile();
    loadScoreData();
    loadAchievementsData();
    loadSFXAndBgSoundProperty();
}

// Null until init has run, since loadSpritesFromPlistFile sets the pointer.
engine::SpriteFrameCache* DataMgr::getFrameCache() { return frameCache; }

void DataMgr::loadSpritesFromPlistFile() {
    frameCache = &engine::SpriteFrameCache::instance();
    // A sheet that fails is logged by the cache; the others still load. The logo's is
    // loaded at once, for the first frame; the others decode while the logo shows.
    frameCache->addSpriteFramesWithFile(kSpriteSheets.front());
    // Starts at the second entry because the first has just been loaded.
    frameCache->preloadSheets({kSpriteSheets.begin() + 1, kSpriteSheets.end()});
}

void DataMgr::loadScoreData() {
    engine::log("[%s] User Data path : %s", kPlatformName, store().getFilePath().c_str());
    getBestScoreFromStore();
}

void DataMgr::loadAchievementsData() {
    for (int eventNumber = 1; eventNumber <= kEventCount; ++eventNumber) {
        // Called for its side effect of filling achievementFlags; the returned flag is not needed
        // here.
        getAchievementFromStore(eventNumber);
    }
}

void DataMgr::loadSFXAndBgSoundProperty() {
    // Both switches count as on while nothing is stored, as at a first start.
    isBgSoundOn = store().getBoolForKey(kBgSoundKey, true);
    isSFXOn = store().getBoolForKey(kSFXKey, true);
}

int DataMgr::getBestScoreFromDataManager() { return bestScore; }

int DataMgr::getBestScoreFromStore() {
    bestScore = store().getIntegerForKey(kBestScoreKey, 0);
    // Accepts 0 to 999. A stored 1000 or -1 becomes 0 and is written back, so the next read finds
    // a valid value.
    if (bestScore > kMaxBestScore || bestScore < 0) {
        bestScore = 0;
        saveBestScore(0);
    }
    return bestScore;
}

// Writes the store only: the member stays as it is and the range is not checked, so callers set
// bestScore themselves.
void DataMgr::saveBestScore(int score) {
    store().setIntegerForKey(kBestScoreKey, score);
    store().flush();
}

void DataMgr::setBestScoreAndSave(int score) {
    bestScore = score;
    // A score of 1000 leaves 999 in memory and ends here, before the event check, the store write
    // and the leaderboard report.
    if (bestScore > kMaxBestScore) {
        bestScore = kMaxBestScore;
        return;
    }
    // Needs bestScore already set, because checkForNewObject fetches it through
    // getBestScoreFromDataManager.
    EventMgr::getInstance()->checkForNewObject();
    saveBestScore(bestScore);
    GooglePlayServiceHelper::reportLeaderboardRank();
}

// Resets the best score alone; achievement flags and sound switches keep their values. With a
// score of 0 the event check inside returns early and creates nothing.
void DataMgr::resetAllDataToInitial() {
    bestScore = 0;
    setBestScoreAndSave(0);
}

bool DataMgr::getAchievementFromStore(int eventNumber) {
    if (!isEventNumber(eventNumber)) {
        return false;
    }
    const std::size_t index = eventIndex(eventNumber);
    // Refreshes the cached flag too, so later reads from memory agree with the store.
    achievementFlags[index] = store().getBoolForKey(kAchievementKeys[index], false);
    return achievementFlags[index];
}

bool DataMgr::getAchievementsByEventNumberFromDataManager(int eventNumber) {
    // The range test comes first and short-circuits, which keeps a bad number from indexing the
    // array.
    return isEventNumber(eventNumber) && achievementFlags[eventIndex(eventNumber)];
}

void DataMgr::saveAchievementsByEventNumber(int eventNumber, bool done) {
    if (!isEventNumber(eventNumber)) {
        return;
    }
    const std::size_t index = eventIndex(eventNumber);
    achievementFlags[index] = done;
    store().setBoolForKey(kAchievementKeys[index], done);
    store().flush();
}

bool DataMgr::getIsBgSoundOnFromDataManager() { return isBgSoundOn; }

bool DataMgr::getIsSFXOnFromDataManager() { return isSFXOn; }

void DataMgr::setBackgroundSoundOnOffAndSave(bool on) {
    isBgSoundOn = on;
    savePropertyBgSound(on);
    store().flush();
}

void DataMgr::setSFXOnOffAndSave(bool on) {
    isSFXOn = on;
    savePropertySFX(on);
    store().flush();
}

// Does not flush; the calling setter does that straight afterwards.
void DataMgr::savePropertyBgSound(bool on) { store().setBoolForKey(kBgSoundKey, on); }

void DataMgr::savePropertySFX(bool on) { store().setBoolForKey(kSFXKey, on); }

// Nothing to free: frameCache points to the engine's own instance.
void DataMgr::release() {}
