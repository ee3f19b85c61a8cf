package sketch_hoops.jnitest;

import java.nio.file.Files;
import java.util.List;
import java.util.Map;
import java.util.function.Supplier;

/**
 * Loads the JNI test library into this JVM and plays the host activity. Each case returns
 * null when it holds, or what went wrong. The cases run in order: the first ones look at
 * the game before anything has loaded.
 */
public final class BridgeTest {
    private static final List<String> OPERATIONS = List.of("reportLeaderboardRank", "showLeaderboardRank",
            "reportAchievement", "showAchievement", "preLoadADInterstitial", "displayADInterstitial", "finishGame");

    private record Case(String name, Supplier<String> check) {}

    private static String expect(boolean holds, String otherwise) {
        return holds ? null : otherwise;
    }

    private static String eachOperationReachesItsMethodOnce() {
        for (String operation : OPERATIONS) {
            HostActivity.calls.clear();
            Bridge.callBridge(operation);
            if (!HostActivity.calls.equals(Map.of(operation, 1))) {
                return operation + " made the calls " + HostActivity.calls;
            }
        }
        return null;
    }

    private static String achievementResultComesBack() {
        HostActivity.acceptAchievements = true;
        final boolean accepted = Bridge.callBridge("reportAchievement");
        HostActivity.acceptAchievements = false;
        final boolean refused = Bridge.callBridge("reportAchievement");
        return expect(accepted && !refused, "accepted gave " + accepted + ", refused gave " + refused);
    }

    private static String hostSeesEventNumberOfReport(int eventNumber, boolean accept) {
        HostActivity.acceptAchievements = accept;
        final boolean stored = Bridge.reportEventAchievement(eventNumber);
        return expect(HostActivity.eventNumberDuringReport == eventNumber && stored == accept,
                "host saw event " + HostActivity.eventNumberDuringReport + ", flag stored " + stored);
    }

    private static String hostWithoutAchievementMethodRefuses() {
        Bridge.takeEngineOutput();
        final boolean result = Bridge.reportAchievementThrough(HostWithoutAchievements.class);
        final String log = Bridge.takeEngineOutput();
        HostActivity.calls.clear();
        Bridge.callBridge("showAchievement");
        return expect(!result && log.contains("has no static method reportAchievement ()Z")
                        && HostActivity.calls.equals(Map.of("showAchievement", 1)),
                "result " + result + ", later calls " + HostActivity.calls + ", log: " + log);
    }

    private static String throwingHostRefuses() {
        HostActivity.acceptAchievements = true;
        HostActivity.failAchievements = true;
        final boolean result = Bridge.callBridge("reportAchievement");
        HostActivity.failAchievements = false;
        HostActivity.calls.clear();
        Bridge.callBridge("finishGame");
        return expect(!result && HostActivity.calls.equals(Map.of("finishGame", 1)),
                "result " + result + ", later calls " + HostActivity.calls);
    }

    private static String startHookCreatesTheApplication() {
        Bridge.takeEngineOutput();
        new HostActivity().nativeInit();
        final String log = Bridge.takeEngineOutput();
        return expect(Bridge.applicationExists()
                        && log.contains("[main] Java_sketch_1hoops_jnitest_HostActivity_nativeInit")
                        && occurrences(log, "[main]") == 1,
                "application " + Bridge.applicationExists() + ", log: " + log);
    }

    private static int occurrences(String text, String part) {
        int count = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.length())) {
            ++count;
        }
        return count;
    }

    private static String secondStartHookKeepsTheApplication() {
        Bridge.takeEngineOutput();
        new HostActivity().nativeInit();
        final String log = Bridge.takeEngineOutput();
        return expect(log.contains("exists already") && !log.contains("createApplication"), "log: " + log);
    }

    private static String leaderboardReportReadsNewBestScore() {
        HostActivity.calls.clear();
        Bridge.raiseBestScore(43);
        return expect(HostActivity.bestScoreDuringLeaderboardReport == 43 && HostActivity.getBestScoreFromCpp() == 43
                        && HostActivity.calls.equals(Map.of("reportLeaderboardRank", 1)),
                "host read " + HostActivity.bestScoreDuringLeaderboardReport + ", calls " + HostActivity.calls);
    }

    private static String nativeCppFuncShowsTheMessageBox() {
        Bridge.takeEngineOutput();
        HostActivity.nativeCppFunc();
        final String log = Bridge.takeEngineOutput();
        return expect(log.contains("message box \"JNI Test\": Call me From Java"), "log: " + log);
    }

    private static List<Case> cases() {
        return List.of(
                new Case("best score is 0 before the data manager has loaded",
                        () -> expect(HostActivity.getBestScoreFromCpp() == 0, "got " + HostActivity.getBestScoreFromCpp())),
                new Case("event number is 0 before any achievement",
                        () -> expect(HostActivity.getCurrEventNumberFromCpp() == 0,
                                "got " + HostActivity.getCurrEventNumberFromCpp())),
                new Case("start hook logs under \"main\" and creates the application",
                        BridgeTest::startHookCreatesTheApplication),
                new Case("a second start hook keeps the one application", BridgeTest::secondStartHookKeepsTheApplication),
                new Case("each bridge operation reaches its host method once",
                        BridgeTest::eachOperationReachesItsMethodOnce),
                new Case("reportAchievement returns the host's true and false", BridgeTest::achievementResultComesBack),
                new Case("a refused report: host sees event 4, nothing stored",
                        () -> hostSeesEventNumberOfReport(4, false)),
                new Case("an accepted report: host sees event 9, flag stored", () -> hostSeesEventNumberOfReport(9, true)),
                new Case("the event number stays after the report",
                        () -> expect(HostActivity.getCurrEventNumberFromCpp() == 9,
                                "got " + HostActivity.getCurrEventNumberFromCpp())),
                new Case("a host class without reportAchievement gives false and the VM runs on",
                        BridgeTest::hostWithoutAchievementMethodRefuses),
                new Case("a reportAchievement that throws counts as refused", BridgeTest::throwingHostRefuses),
                new Case("a new best score reaches the leaderboard report", BridgeTest::leaderboardReportReadsNewBestScore),
                new Case("nativeCppFunc shows the message box", BridgeTest::nativeCppFuncShowsTheMessageBox));
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("sketch_jni_test");
        Bridge.openStore(Files.createTempDirectory("sketch-hoops-jni").toString());
        Bridge.captureEngineOutput();
        int passed = 0;
        int failed = 0;
        for (Case c : cases()) {
            String problem;
            try {
                problem = c.check().get();
            } catch (Throwable thrown) {
                problem = "threw " + thrown;
            }
            if (problem == null) {
                ++passed;
                System.out.println("ok     " + c.name());
            } else {
                ++failed;
                System.out.println("FAILED " + c.name() + ": " + problem);
            }
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed > 0 ? 1 : 0);
    }
}
