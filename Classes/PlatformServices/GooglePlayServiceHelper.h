#pragma once

// The game's only way to the platform's services (leaderboard, achievements,
// interstitial advertisements, ending the application). Each call is synchronous.
class GooglePlayServiceHelper {
public:
    static void reportLeaderboardRank();
    static void showLeaderboardRank();
    // True when the platform accepted the achievement of EventMgr's current event.
    static bool reportAchievement();
    static void showAchievement();
    static void preLoadADInterstitial();
    static void displayADInterstitial();
    static void finishGame();
};
