#pragma once
#include "Singleton/Singleton.h"
#include "core/Engine.h"

// Sprite sheets and stored progress. The progress (best score, one achievement flag per
// scenery event, music and sound-effect switches) is read once at start-up, kept in memory
// and written through to the key-value store, flushed after every write.
class DataMgr : public Singleton<DataMgr> {
public:
    static constexpr int kEventCount = 11;
    static constexpr int kMaxBestScore = 999;

    ~DataMgr() override;

    void init();
    engine::SpriteFrameCache* getFrameCache();

    int getBestScoreFromDataManager();
    int getBestScoreFromStore();
    void saveBestScore(int score);
    void setBestScoreAndSave(int score);
    void resetAllDataToInitial();

    bool getAchievementFromStore(int eventNumber);
    bool getAchievementsByEventNumberFromDataManager(int eventNumber);
    void saveAchievementsByEventNumber(int eventNumber, bool done);

    bool getIsBgSoundOnFromDataManager();
    bool getIsSFXOnFromDataManager();
    void setBackgroundSoundOnOffAndSave(bool on);
    void setSFXOnOffAndSave(bool on);

    void release();

private:
    void loadSpritesFromPlistFile();
    void loadScoreData();
    void loadAchievementsData();
    void loadSFXAndBgSoundProperty();
    void savePropertyBgSound(bool on);
    void savePropertySFX(bool on);

    engine::SpriteFrameCache* frameCache = nullptr;
    int bestScore = 0;
    bool achievementFlags[kEventCount] = {};
    bool isBgSoundOn = true;
    bool isSFXOn = true;
};
