package sketch_hoops.jnitest;

import java.util.Map;
import java.util.TreeMap;

/** Plays the game's Android host activity: records every call the bridge makes. */
public class HostActivity {
    static final Map<String, Integer> calls = new TreeMap<>();
    static boolean acceptAchievements = true;
    static boolean failAchievements = false;
    static int eventNumberDuringReport = -1;
    static int bestScoreDuringLeaderboardReport = -1;

    static native int getBestScoreFromCpp();

    static native int getCurrEventNumberFromCpp();

    static native void nativeCppFunc();

    /** The native start hook, called by the activity's native initialisation. */
    native void nativeInit();

    private static void record(String method) {
        calls.merge(method, 1, Integer::sum);
    }

    public static void reportLeaderboardRank() {
        record("reportLeaderboardRank");
        bestScoreDuringLeaderboardReport = getBestScoreFromCpp();
    }

    public static void showLeaderboardRank() {
        record("showLeaderboardRank");
    }

    public static boolean reportAchievement() {
        record("reportAchievement");
        eventNumberDuringReport = getCurrEventNumberFromCpp();
        if (failAchievements) {
            throw new IllegalStateException("the game service is unreachable");
        }
        return acceptAchievements;
    }

    public static void showAchievement() {
        record("showAchievement");
    }

    public static void preLoadADInterstitial() {
        record("preLoadADInterstitial");
    }

    public static void displayADInterstitial() {
        record("displayADInterstitial");
    }

    public static void finishGame() {
        record("finishGame");
    }
}
