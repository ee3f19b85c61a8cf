#pragma once

namespace engine {

// The platform's services that live outside the game: leaderboard, achievements,
// advertisements and ending the application. The platform installs the implementation;
// the default one does nothing and refuses achievements.
class Host {
public:
    virtual ~Host() = default;
    static Host& instance();
    static void set(Host* host);  // not owned; null restores the default

    virtual void reportLeaderboardRank() = 0;
    virtual void showLeaderboardRank() = 0;
    virtual bool reportAchievement() = 0;
    virtual void showAchievement() = 0;
    virtual void preLoadADInterstitial() = 0;
    virtual void displayADInterstitial() = 0;
    virtual void finishGame() = 0;
};

}  // namespace engine
