/*
 * Lets a Java test call into the game's C++ side and look at the effects. Operations without
 * arguments are picked by name from a table, while the other natives reach the event manager, the
 * data manager, the key-value store or a host built on a class the test supplies. Engine log lines
 * and message boxes gather in one shared string once captureEngineOutput has installed its
 * handlers, and takeEngineOutput hands that string over and empties it.
 */
#include <jni.h>

#include <string>
#include <string_view>

#include "JniHost.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "PlatformServices/GooglePlayServiceHelper.h"
#include "core/Engine.h"

// Test-only natives of sketch_hoops.jnitest.Bridge: the Java test drives the game side
// through them and reads back what the engine logged.

namespace {

struct BridgeOperation {
    std::string_view name;
    bool (*call)();
};

// Gives a void function the bool() signature the table needs. The function is a template argument,
// so each instantiation is a plain function whose address can stand in a constexpr table.
template <void (*Operation)()>
bool callWithoutResult() {
    Operation();
    return true;
}

constexpr BridgeOperation kOperations[] = {
    {"reportLeaderboardRank", callWithoutResult<&GooglePlayServiceHelper::reportLeaderboardRank>},
    {"showLeaderboardRank", callWithoutResult<&GooglePlayServiceHelper::showLeaderboardRank>},
    {"reportAchievement", &GooglePlayServiceHelper::reportAchievement},
    {"showAchievement", callWithoutResult<&GooglePlayServiceHelper::showAchievement>},
    {"preLoadADInterstitial", callWithoutResult<&GooglePlayServiceHelper::preLoadADInterstitial>},
    {"displayADInterstitial", callWithoutResult<&GooglePlayServiceHelper::displayADInterstitial>},
    {"finishGame", callWithoutResult<&GooglePlayServiceHelper::finishGame>},
};

// Created on first use and never deleted, so the handlers can still append to it while other
// static objects are being destroyed.
std::string& engineOutput() {
    static std::string* output = new std::string();
    return *output;
}

std::string toString(JNIEnv& env, jstring text) {
    const char* chars = env.GetStringUTFChars(text, nullptr);
    // The characters belong to the JVM until released, hence the copy before the release; a null
    // result becomes an empty string.
    std::string copy = chars ? chars : "";
    env.ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace

extern "C" {

// The operation's result for reportAchievement, true for the others.
JNIEXPORT jboolean JNICALL Java_sketch_1hoops_jnitest_Bridge_callBridge(JNIEnv* env, jclass, jstring operation) {
    // The "_1" in these exported names is JNI's escape for an underscore: sketch_1hoops stands for
    // the package sketch_hoops. Without it the JVM would not find the function.
    const std::string name = toString(*env, operation);
    for (const BridgeOperation& candidate : kOperations) {
        if (candidate.name == name) {
            return candidate.call() ? JNI_TRUE : JNI_FALSE;
        }
    }
    // ThrowNew only marks the exception as pending and C++ carries on, so the return below is
    // still needed; Java sees the exception, not the false.
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), ("no bridge operation " + name).c_str());
    return JNI_FALSE;
}

// The event manager's report of one event; returns the flag the data manager now holds.
JNIEXPORT jboolean JNICALL Java_sketch_1hoops_jnitest_Bridge_reportEventAchievement(JNIEnv*, jclass, jint eventNumber) {
    // The report has to come first: the flag read next shows the state after it.
    EventMgr::getInstance()->checkAchievementsIfTheyAreNotCompletedFromDataMgr(eventNumber);
    return DataMgr::getInstance()->getAchievementsByEventNumberFromDataManager(eventNumber) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_sketch_1hoops_jnitest_Bridge_reportAchievementThrough(JNIEnv* env, jclass,
                                                                                      jclass hostClass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // The host lives only for this call, as do env and the local reference hostClass that it is
    // given.
    android::JniHost host(*vm, *env, hostClass, "(test host class)");
    return host.reportAchievement() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_sketch_1hoops_jnitest_Bridge_openStore(JNIEnv* env, jclass, jstring folder) {
    engine::KeyValueStore::instance().open(toString(*env, folder));
}

JNIEXPORT void JNICALL Java_sketch_1hoops_jnitest_Bridge_raiseBestScore(JNIEnv*, jclass, jint score) {
    DataMgr::getInstance()->setBestScoreAndSave(score);
}

JNIEXPORT void JNICALL Java_sketch_1hoops_jnitest_Bridge_captureEngineOutput(JNIEnv*, jclass) {
    // Both handlers stay installed after this call returns. They capture nothing and reach the
    // buffer through engineOutput(). A box with title T and message M is stored as the line:
    // message box "T": M.
    engine::setLogSink([](const std::string& line) { engineOutput() += line + "\n"; });
    engine::setMessageBoxHandler([](const std::string& message, const std::string& title) {
        engineOutput() += "message box \"" + title + "\": " + message + "\n";
    });
}

JNIEXPORT jstring JNICALL Java_sketch_1hoops_jnitest_Bridge_takeEngineOutput(JNIEnv* env, jclass) {
    // The Java string is a copy made before the clear, so each piece of output is handed over
    // once.
    const jstring text = env->NewStringUTF(engineOutput().c_str());
    engineOutput().clear();
    return text;
}

JNIEXPORT jboolean JNICALL Java_sketch_1hoops_jnitest_Bridge_applicationExists(JNIEnv*, jclass) {
    return engine::Application::getInstance() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
