#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine's log: one line per call, printf-style. Lines go to stderr and to every
// installed sink (the headless trace).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(std::function<void(const std::string& line)> sink);
void setLogQuiet(bool quiet);  // stderr off (tests); sinks still receive lines

// The platform's message box; the desktop logs it and shows nothing modal.
void messageBox(const std::string& message, const std::string& title);
void setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> handler);

}  // namespace engine
