/*
 * Formats printf-style lines and sends them to stderr and to one sink, which each setLogSink call
 * replaces. All settings and the keys already logged sit in a single shared LogState. A message
 * box without a handler ends up as an ordinary log line.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace engine {

namespace {

struct LogState {
    std::function<void(const std::string&)> sink;
    std::function<void(const std::string&, const std::string&)> messageBoxHandler;
    bool quiet = false;
    std::set<std::string, std::less<>> loggedOnce;
};

// Created at first use and not destroyed, so code running in static destructors can still log.
LogState& state() {
    static LogState* s = new LogState();
    return *s;
}

// The line goes out whole: stderr unless quiet, then the sink.
void writeLine(const char* format, va_list args) {
    va_list measure;
    // Formatting uses up a va_list, so the measuring pass works on a copy and leaves args for the
    // real one.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // The extra byte is for the terminating null: "%d" with 42 measures 2 and needs room for
        // 3.
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    LogState& s = state();
    if (!s.quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.sink) {
        s.sink(line);
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void logOnce(std::string_view key, const char* format, ...) {
    std::set<std::string, std::less<>>& logged = state().loggedOnce;
    if (logged.find(key) != logged.end()) {
        return;
    }
    // The key is stored before writing, so a sink that logs under the same key returns early
    // instead of recursing.
    logged.emplace(key);
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void forgetLoggedOnce() { state().loggedOnce.clear(); }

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
