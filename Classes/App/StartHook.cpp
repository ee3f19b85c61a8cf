#include "App/StartHook.h"

#include "App/GameApplication.h"

#if defined(__ANDROID__)
#include <android/log.h>
#endif

engine::Application* engine::createApplication() {
#if defined(__ANDROID__)
    __android_log_print(ANDROID_LOG_DEBUG, "main", "engine::createApplication: creating GameApplication");
#else
    engine::log("[main] engine::createApplication: creating GameApplication");
#endif
    return new GameApplication();
}
