#pragma once
#include <cstddef>
#include <optional>

#include "headless/Trace.h"
#include "headless/TracingAudio.h"
#include "headless/TracingHost.h"

namespace web {

// The headless runner's trace, in the browser: every line goes to the console as
// "trace: " followed by the JSON object, once per frame. While it lives it observes the
// log, the store, the director, the audio and the host.
class WebTrace {
public:
    WebTrace();  // before the game opens its store: what that logs is traced too
    ~WebTrace();
    WebTrace(const WebTrace&) = delete;
    WebTrace& operator=(const WebTrace&) = delete;

    // Once the window runner has installed its audio, and with the host the game is to use.
    void observe(engine::Host& host);
    engine::Trace& trace() { return trace_; }
    void printNewLines();  // to the console, in order

private:
    engine::Trace trace_;
    std::optional<engine::TracingAudio> audio_;
    std::optional<engine::TracingHost> host_;
    std::size_t printed_ = 0;
};

}  // namespace web
