#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log: one line per call, printf-style. Lines go to stderr and to every
// installed sink (the headless trace).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(std::function<void(const std::string& line)> sink);
void setLogQuiet(bool quiet);  // stderr off (tests); sinks still receive lines

// Logs the line only the first time `key` is given: a fault met at every frame is named
// once. Director::reset forgets the keys, so that a new run names its faults afresh.
void logOnce(std::string_view key, const char* format, ...) __attribute__((format(printf, 2, 3)));
void forgetLoggedOnce();

// The platform's message box; the desktop logs it and shows nothing modal.
void messageBox(const std::string& message, const std::string& title);
void setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> handler);

}  // namespace engine
