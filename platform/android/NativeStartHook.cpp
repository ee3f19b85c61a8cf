#include <jni.h>

#include "AndroidLog.h"
#include "App/StartHook.h"
#include "HostActivityNames.h"
#include "core/Application.h"

// Called by the host activity's native initialisation: one "main" line naming the hook,
// then the one GameApplication, which the engine keeps as the shared application for the
// life of the process. An activity recreated in the same process (after a configuration
// change) calls it again; the application object made the first time stays the only one.
extern "C" JNIEXPORT void JNICALL HOST_ACTIVITY_NATIVE(nativeInit)(JNIEnv* /*env*/, jobject /*activity*/) {
    if (engine::Application::getInstance()) {
        android::logDebug("main", "%s: the application exists already", __func__);
        return;
    }
    android::logDebug("main", "%s: starting the game", __func__);
    // The engine owns it from here, through Application::getInstance().
    makeApplication().release();
}
