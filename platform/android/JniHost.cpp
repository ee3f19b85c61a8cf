/*
 * Calls static, argument-free methods of one Java class from C++. Each call takes the same path:
 * get the calling thread's JNIEnv, look the method up by name and signature, invoke it, then clear
 * whatever it threw. A failure at one of these stages is logged and goes no further: the void
 * calls just return, and reportAchievement gives false.
 */
#include "JniHost.h"

#include "core/Log.h"

namespace android {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// The signature has to agree with the JNI call used: "()V" returns nothing and goes through
// callVoid, while "()Z" returns a boolean and needs CallStaticBooleanMethod.
constexpr JniHost::Method kReportLeaderboardRank{"reportLeaderboardRank", "()V"};
constexpr JniHost::Method kShowLeaderboardRank{"showLeaderboardRank", "()V"};
constexpr JniHost::Method kReportAchievement{"reportAchievement", "()Z"};
constexpr JniHost::Method kShowAchievement{"showAchievement", "()V"};
constexpr JniHost::Method kPreLoadADInterstitial{"preLoadADInterstitial", "()V"};
constexpr JniHost::Method kDisplayADInterstitial{"displayADInterstitial", "()V"};
constexpr JniHost::Method kFinishGame{"finishGame", "()V"};

}  // namespace

// A local class reference dies when the native call that received it returns, so a global one is
// held for as long as this object lives.
JniHost::JniHost(JavaVM& vm, JNIEnv& env, jclass hostClass, std::string className) :
    vm_(vm), hostClass_(static_cast<jclass>(env.NewGlobalRef(hostClass))), className_(std::move(className)) {}

JniHost::~JniHost() {
    JNIEnv* env = nullptr;
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) {
        env->DeleteGlobalRef(hostClass_);
    }
}

JNIEnv* JniHost::currentEnv(const Method& method) const {
    JNIEnv* env = nullptr;
    // A JNIEnv is valid only on its own thread, so it is asked for at each call and not stored.
    // GetEnv does not attach a thread; an unattached one gets null here.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        engine::log("Host call %s skipped: this thread is not attached to the JVM", method.name);
        return nullptr;
    }
    return env;
}

// A failed lookup leaves a NoSuchMethodError pending; on Android the next JNI call made
// with it pending aborts the VM, so it is cleared here.
jmethodID JniHost::find(JNIEnv& env, const Method& method) const {
    const jmethodID id = env.GetStaticMethodID(hostClass_, method.name, method.signature);
    if (!id) {
        env.ExceptionClear();
        engine::log("Host activity %s has no static method %s %s", className_.c_str(), method.name, method.signature);
    }
    return id;
}

// An exception thrown by the host's method must not stay pending either: it is printed
// and cleared, and the call counts as failed.
bool JniHost::clearThrown(JNIEnv& env, const Method& method) const {
    if (!env.ExceptionCheck()) {
        return false;
    }
    env.ExceptionDescribe();
    env.ExceptionClear();
    engine::log("Host activity %s: %s threw; ignored", className_.c_str(), method.name);
    return true;
}

void JniHost::callVoid(const Method& method) {
    JNIEnv* env = currentEnv(method);
    if (!env) {
        return;
    }
    if (const jmethodID id = find(*env, method)) {
        env->CallStaticVoidMethod(hostClass_, id);
        clearThrown(*env, method);
    }
}

bool JniHost::reportAchievement() {
    JNIEnv* env = currentEnv(kReportAchievement);
    if (!env) {
        return false;
    }
    const jmethodID id = find(*env, kReportAchievement);
    if (!id) {
        return false;
    }
    const jboolean accepted = env->CallStaticBooleanMethod(hostClass_, id);
    // clearThrown stands first so that it runs even when the answer is false; after a throw the
    // returned value means nothing.
    return !clearThrown(*env, kReportAchievement) && accepted == JNI_TRUE;
}

void JniHost::reportLeaderboardRank() { callVoid(kReportLeaderboardRank); }
void JniHost::showLeaderboardRank() { callVoid(kShowLeaderboardRank); }
void JniHost::showAchievement() { callVoid(kShowAchievement); }
void JniHost::preLoadADInterstitial() { callVoid(kPreLoadADInterstitial); }
void JniHost::displayADInterstitial() { callVoid(kDisplayADInterstitial); }
void JniHost::finishGame() { callVoid(kFinishGame); }

}  // namespace android
