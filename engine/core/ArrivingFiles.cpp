/*
 * Keeps one program-wide pointer to the installed provider; with none set, isComing answers false
 * for every path.
 */
#include "core/ArrivingFiles.h"

namespace engine {

namespace {

ArrivingFiles* installed = nullptr;

}  // namespace

ArrivingFiles* ArrivingFiles::current() { return installed; }

void ArrivingFiles::set(ArrivingFiles* files) { installed = files; }

bool isComing(const std::string& fullPath) { return installed && installed->coming(fullPath); }

}  // namespace engine
