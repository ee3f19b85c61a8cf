#include <jni.h>

#include "AndroidLog.h"
#include "Application.h"
#include "HostActivityNames.h"

// Called by the host activity's native initialisation. An activity recreated in the same
// process (after a configuration change) calls it again; the application object made the
// first time stays the only one.
extern "C" JNIEXPORT void JNICALL HOST_ACTIVITY_NATIVE(nativeInit)(JNIEnv* /*env*/, jobject /*activity*/) {
    android::logDebug("main", "%s: starting the game", __func__);
    if (engine::Application::getInstance()) {
        android::logDebug("main", "%s: the application exists already", __func__);
        return;
    }
    engine::createApplication();
}
