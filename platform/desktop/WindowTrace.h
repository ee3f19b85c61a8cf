#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "headless/Trace.h"
#include "headless/TracingAudio.h"
#include "headless/TracingHost.h"

namespace desktop {

// The headless runner's trace for the game in a window, the desktop's or a browser page's:
// while it lives it observes the log, the store, the director, the audio and the host.
// With a file every line goes there; without, the lines are kept, and a page prints them
// to its console as "trace: " followed by the JSON object, once per frame.
class WindowTrace {
public:
    // Before the game opens its store: what that logs is traced too. Throws
    // std::runtime_error when the file cannot be created.
    explicit WindowTrace(const std::string& path = "");
    ~WindowTrace();
    WindowTrace(const WindowTrace&) = delete;
    WindowTrace& operator=(const WindowTrace&) = delete;

    // Once the window runner has installed its audio, and with the host the game is to use.
    void observe(engine::Host& host);
    engine::Trace& trace() { return trace_; }
    void printNewLines();  // the kept lines not printed yet, to stdout, in order

private:
    engine::Trace trace_;
    std::optional<engine::TracingAudio> audio_;
    std::optional<engine::TracingHost> host_;
    std::size_t printed_ = 0;
};

}  // namespace desktop
