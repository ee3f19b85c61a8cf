/*
 * Gathers what a session does into one Trace through global hooks: the log sink, the store and
 * director observers, and wrappers set as the audio engine and host. The hooks point into this
 * object, so the destructor has to clear them.
 */
#include "runtime/SessionTrace.h"

#include <cstdio>
#include <stdexcept>

#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"

namespace engine {

SessionTrace::SessionTrace(const std::string& path, bool keepLines) : trace_(path, keepLines) {
    // Tested before any hook is set: a constructor that throws gets no destructor call, and its
    // hooks would outlive the object.
    if (!path.empty() && !trace_.isFileOpen()) {
        throw std::runtime_error("cannot create the trace file " + path);
    }
    setLogSink([this](const std::string& line) { trace_.log(line); });
    KeyValueStore::instance().setObserver(
        [this](const std::string& key, const std::string& value) { trace_.storeWrite(key, value); },
        [this] { trace_.storeFlush(); });
    Director::instance().setOperationObserver([this](const char* op) { trace_.director(op); });
}

SessionTrace::~SessionTrace() {
    // The wrappers are still alive here, as members are destroyed after this body.
    if (host_) Host::set(nullptr);
    if (audio_) AudioEngine::set(nullptr);
    Director::instance().setOperationObserver(nullptr);
    KeyValueStore::instance().setObserver(nullptr, nullptr);
    setLogSink(nullptr);
}

void SessionTrace::tapAudio(AudioEngine& audio) {
    audio_.emplace(audio, trace_);
    AudioEngine::set(&*audio_);
}

void SessionTrace::tapHost(Host& host, std::function<int()> eventNumber) {
    host_.emplace(host, trace_);
    host_->setEventNumberSource(std::move(eventNumber));
    Host::set(&*host_);
}

void SessionTrace::printNewLines() {
    const auto& lines = trace_.lines();
    // printed_ is kept between calls, so a line is printed once.
    for (; printed_ < lines.size(); ++printed_) {
        std::printf("trace: %s\n", lines[printed_].c_str());
    }
    std::fflush(stdout);
}

}  // namespace engine
