#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/AudioEngine.h"
#include "core/Host.h"
#include "runtime/Trace.h"
#include "runtime/TracingAudio.h"
#include "runtime/TracingHost.h"

namespace engine {

// Taps a running session for its trace, the same way for the headless runner, the window
// and a browser page: while it lives it observes the log, the store and the director, and
// once tapped the audio and the host, each line going to the file and, when asked, kept.
// A page prints the kept lines to its console as "trace: " followed by the JSON object.
class SessionTrace {
public:
    // Before the game opens its store: what that logs is traced too. "" writes no file.
    // Throws std::runtime_error when the file cannot be created.
    SessionTrace(const std::string& path, bool keepLines);
    ~SessionTrace();
    SessionTrace(const SessionTrace&) = delete;
    SessionTrace& operator=(const SessionTrace&) = delete;

    // The audio the game is to hear goes through the trace from here on.
    void tapAudio(AudioEngine& audio);
    // The host the game is to use, through the trace; each achievement report names the
    // game's current event, which `eventNumber` tells.
    void tapHost(Host& host, std::function<int()> eventNumber);
    // Another host behind the tapped one (tapHost first).
    void retargetHost(Host& host) { host_->setInner(host); }
    void setEventNumberSource(std::function<int()> eventNumber) { host_->setEventNumberSource(std::move(eventNumber)); }

    Trace& trace() { return trace_; }
    const Trace& trace() const { return trace_; }
    void printNewLines();  // the kept lines not printed yet, to stdout, in order

private:
    Trace trace_;
    std::optional<TracingAudio> audio_;
    std::optional<TracingHost> host_;
    std::size_t printed_ = 0;
};

}  // namespace engine
