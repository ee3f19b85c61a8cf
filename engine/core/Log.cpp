#include "core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

struct LogState {
    std::function<void(const std::string&)> sink;
    std::function<void(const std::string&, const std::string&)> messageBoxHandler;
    bool quiet = false;
};

LogState& state() {
    static LogState* s = new LogState();
    return *s;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);

    LogState& s = state();
    if (!s.quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.sink) {
        s.sink(line);
    }
}

void setLogSink(std::function<void(const std::string& line)> sink) { state().sink = std::move(sink); }

void setLogQuiet(bool quiet) { state().quiet = quiet; }

void messageBox(const std::string& message, const std::string& title) {
    if (state().messageBoxHandler) {
        state().messageBoxHandler(message, title);
    } else {
        log("%s: %s", title.c_str(), message.c_str());
    }
}

void setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> handler) {
    state().messageBoxHandler = std::move(handler);
}

}  // namespace engine
