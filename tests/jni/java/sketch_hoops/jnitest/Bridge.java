package sketch_hoops.jnitest;

/** Test-only natives of the JNI test library: they drive the game side of the bridge. */
final class Bridge {
    private Bridge() {}

    /** Calls the bridge operation of that name; its result for reportAchievement, else true. */
    static native boolean callBridge(String operation);

    /** The event manager's report of one event; the achievement flag the game then holds. */
    static native boolean reportEventAchievement(int eventNumber);

    /** reportAchievement through a host built on another host activity class. */
    static native boolean reportAchievementThrough(Class<?> hostClass);

    static native void openStore(String folder);

    static native void raiseBestScore(int score);

    /** From now on the engine's log lines and message boxes are kept for takeEngineOutput. */
    static native void captureEngineOutput();

    static native String takeEngineOutput();

    static native boolean applicationExists();
}
