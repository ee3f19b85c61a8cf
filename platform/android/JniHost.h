#pragma once
#include <jni.h>

#include <string>

#include "core/Host.h"

namespace android {

// The platform services of the Android host activity: each operation calls the static
// Java method of the same name on the host activity class, synchronously, on the calling
// thread (the engine's GL thread, which the JVM knows).
class JniHost : public engine::Host {
public:
    // Keeps a global reference to `hostClass` (a local one may be passed).
    JniHost(JavaVM& vm, JNIEnv& env, jclass hostClass, std::string className);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void reportLeaderboardRank() override;
    void showLeaderboardRank() override;
    // True only when the host's method returned true; a missing method or a Java
    // exception counts as a refusal.
    bool reportAchievement() override;
    void showAchievement() override;
    void preLoadADInterstitial() override;
    void displayADInterstitial() override;
    void finishGame() override;

    struct Method {
        const char* name;
        const char* signature;
    };

private:
    JNIEnv* currentEnv(const Method& method) const;
    jmethodID find(JNIEnv& env, const Method& method) const;
    bool clearThrown(JNIEnv& env, const Method& method) const;
    void callVoid(const Method& method);

    JavaVM& vm_;
    jclass hostClass_;
    std::string className_;
};

}  // namespace android
