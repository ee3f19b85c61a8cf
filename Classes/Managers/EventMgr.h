#pragma once
#include <string>
#include <vector>

#include "Singleton/Singleton.h"

class EventObject;

// Decides which scenery events the best score has reached (event n at 15 x n, n = 1..11),
// keeps one event object per reached event and reports each event once as an achievement.
class EventMgr : public Singleton<EventMgr> {
public:
    static constexpr int kScorePerEvent = 15;

    ~EventMgr() override;

    void init();
    // The pictures of the events the stored best score shows, and of the next one.
    static void addPictures(std::vector<std::string>& pictures);
    void initWithEventObjects();
    void checkForNewObject();
    void checkEventsOpacity();
    void pushBackEventObject(int eventNumber, int spawnNum);
    EventObject* getLastEventObject();

    void checkAchievementsIfTheyAreNotCompletedFromDefaultUser(int eventNumber);
    void checkAchievementsIfTheyAreNotCompletedFromDataMgr(int eventNumber);
    void reportAchievement(int eventNumber);
    void reportAchievement(int eventNumber, const char* identifier, const char* title, const char* description);
    int getCurrEventNumber();

    void clearEventList();
    void release();

    const std::vector<EventObject*>& getEventList() const { return eventList; }

private:
    std::vector<EventObject*> eventList;
    int currEventNumber = 0;
};
