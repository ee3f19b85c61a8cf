#include "AndroidLog.h"

#include <cstdarg>
#include <cstdio>

#if defined(__ANDROID__)
#include <android/log.h>
#else
#include "core/Log.h"
#endif

namespace android {

namespace {
// Debug lines are short; a longer one is cut rather than allocated for.
constexpr int kLineCapacity = 512;
}  // namespace

void logDebug(const char* tag, const char* format, ...) {
    char text[kLineCapacity];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
#if defined(__ANDROID__)
    __android_log_write(ANDROID_LOG_DEBUG, tag, text);
#else
    engine::log("[%s] %s", tag, text);
#endif
}

}  // namespace android
