#pragma once

namespace android {

// One debug line of the Android log under `tag`. Off Android (the JVM test on Linux) the
// engine's log carries it as "[tag] text".
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace android
