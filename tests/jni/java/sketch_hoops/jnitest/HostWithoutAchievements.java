package sketch_hoops.jnitest;

/** A host activity of an older build: it has no achievement report. */
public class HostWithoutAchievements {
    public static void reportLeaderboardRank() {}

    public static void showAchievement() {}
}
