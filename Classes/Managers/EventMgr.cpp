/*
 * Turns the best score into scenery objects along two paths. At init, every event already reached
 * is rebuilt from the stored score; later, each saved best score may add the one event it exactly
 * hits. Both paths check the achievement before creating the object, and a successful report sets
 * the flag in DataMgr. Objects are appended in rising order of spawn number, which lets the last
 * one serve as the mark of what has been created.
 */
#include "Managers/EventMgr.h"

#include <algorithm>
#include <utility>

#include "Common/Achievements.h"
#include "Common/DeleteAll.h"
#include "Managers/DataMgr.h"
#include "Objects/EventObject/EventObject.h"
#include "PlatformServices/GooglePlayServiceHelper.h"
#include "core/Engine.h"

EventMgr::~EventMgr() { release(); }

void EventMgr::init() { initWithEventObjects(); }

void EventMgr::addPictures(std::vector<std::string>& pictures) {
    // Integer division gives the number of reached events: a best score of 47 gives 3, so pictures
    // 1 to 4 are listed. From 165 on, the minimum stops at event 11.
    const int reached = DataMgr::getInstance()->getBestScoreFromStore() / kScorePerEvent;
    for (int n = 1; n <= std::min(reached + 1, DataMgr::kEventCount); ++n) {
        if (std::string picture = EventObject::pictureOf(n); !picture.empty()) {
            pictures.push_back(std::move(picture));
        }
    }
}

void EventMgr::initWithEventObjects() {
    const int best = DataMgr::getInstance()->getBestScoreFromStore();
    for (int n = 1; n <= DataMgr::kEventCount; ++n) {
        // A best score of 47 creates events 1, 2 and 3, at 15, 30 and 45.
        if (best >= kScorePerEvent * n) {
            checkAchievementsIfTheyAreNotCompletedFromDefaultUser(n);
            pushBackEventObject(n, kScorePerEvent * n);
        }
    }
}

void EventMgr::checkForNewObject() {
    const int best = DataMgr::getInstance()->getBestScoreFromDataManager();
    // The empty check is required, since getLastEventObject calls back(), which is undefined on an
    // empty vector.
    const int last = eventList.empty() ? 0 : getLastEventObject()->getSpawnNum();
    // Prevents duplicates when the same score is saved again. It also means the list must be
    // cleared after a reset: with 45 still last, a new best score of 15 would stop here.
    if (last >= best) {
        return;
    }
    for (int n = 1; n <= DataMgr::kEventCount; ++n) {
        // An exact match is needed: 45 creates event 3, while 46 creates nothing.
        if (best == kScorePerEvent * n) {
            checkAchievementsIfTheyAreNotCompletedFromDataMgr(n);
            pushBackEventObject(n, kScorePerEvent * n);
            // The next event's picture, ready by the time the score reaches it.
            if (std::string next = EventObject::pictureOf(n + 1); !next.empty()) {
                engine::TextureCache::instance().preload({next});
            }
        }
    }
}

void EventMgr::checkEventsOpacity() {
    for (EventObject* event : eventList) {
        event->checkEventOpacityByBestScore();
    }
}

void EventMgr::pushBackEventObject(int eventNumber, int spawnNum) {
    auto* event = new EventObject();
    event->init(eventNumber, spawnNum);
    eventList.push_back(event);
}

EventObject* EventMgr::getLastEventObject() { return eventList.back(); }

// Used at init: reads the flag from the store, which also refreshes the copy in DataMgr.
void EventMgr::checkAchievementsIfTheyAreNotCompletedFromDefaultUser(int eventNumber) {
    currEventNumber = eventNumber;
    if (!DataMgr::getInstance()->getAchievementFromStore(eventNumber)) {
        reportAchievement(eventNumber);
    }
}

void EventMgr::checkAchievementsIfTheyAreNotCompletedFromDataMgr(int eventNumber) {
    // Set even if the achievement is already done. The helper's report call gets no event number
    // as an argument, so this is set before reporting.
    currEventNumber = eventNumber;
    if (!DataMgr::getInstance()->getAchievementsByEventNumberFromDataManager(eventNumber)) {
        reportAchievement(eventNumber);
    }
}

void EventMgr::reportAchievement(int eventNumber) {
    const engine::Application* app = engine::Application::getInstance();
    // Without an application object the non-Korean texts are used. If no texts are found, nothing
    // is reported and the flag stays unset.
    const bool korean = app && app->getCurrentLanguage() == engine::LanguageType::Korean;
    if (const AchievementTexts* texts = findAchievementTexts(eventNumber, korean)) {
        reportAchievement(eventNumber, texts->identifier, texts->title, texts->description);
    }
}

void EventMgr::reportAchievement(int eventNumber, const char* identifier, const char* title, const char* description) {
    engine::log("reportAchievement %d %s %s %s", eventNumber, identifier, title, description);
    // The flag is saved only on success, so a failed report is tried again at the next init.
    if (GooglePlayServiceHelper::reportAchievement()) {
        DataMgr::getInstance()->saveAchievementsByEventNumber(eventNumber, true);
    }
}

int EventMgr::getCurrEventNumber() { return currEventNumber; }

void EventMgr::clearEventList() { deleteAllAndClear(eventList); }

void EventMgr::release() { clearEventList(); }
