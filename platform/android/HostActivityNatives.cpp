#include <jni.h>

#include "HostActivityNames.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "core/Log.h"

// Native methods of the host activity class. The two queries only read one integer; the
// host calls getCurrEventNumberFromCpp during the synchronous reportAchievement call.
extern "C" {

JNIEXPORT jint JNICALL HOST_ACTIVITY_NATIVE(getBestScoreFromCpp)(JNIEnv*, jclass) {
    return DataMgr::getInstance()->getBestScoreFromDataManager();
}

JNIEXPORT jint JNICALL HOST_ACTIVITY_NATIVE(getCurrEventNumberFromCpp)(JNIEnv*, jclass) {
    return EventMgr::getInstance()->getCurrEventNumber();
}

JNIEXPORT void JNICALL HOST_ACTIVITY_NATIVE(nativeCppFunc)(JNIEnv*, jclass) {
    engine::messageBox("Call me From Java", "JNI Test");
}

}  // extern "C"
