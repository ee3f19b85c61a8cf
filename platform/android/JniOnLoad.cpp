#include <jni.h>

#include "HostActivityNames.h"
#include "JniHost.h"
#include "core/Log.h"

// The host activity class is found here, on the thread that loads the library: later
// calls come from the GL thread, where a lookup by name sees only the system class
// loader and does not find the application's classes.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    constexpr jint kJniVersion = JNI_VERSION_1_6;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    const jclass hostClass = env->FindClass(android::kHostActivityClassName);
    if (!hostClass) {
        env->ExceptionClear();
        engine::log("JNI_OnLoad: host activity class %s not found; platform services stay off",
                    android::kHostActivityClassName);
        return kJniVersion;
    }
    // Lives as long as the process, like the engine that calls it.
    auto* host = new android::JniHost(*vm, *env, hostClass, android::kHostActivityClassName);
    env->DeleteLocalRef(hostClass);
    engine::Host::set(host);
    return kJniVersion;
}
