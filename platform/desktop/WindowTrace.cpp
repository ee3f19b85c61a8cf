/*
 * Connects the engine's global hooks to one trace. The constructor hooks the log, store and
 * director; observe() later wraps the audio engine and the host in tracing versions and installs
 * those. The hooks point into this object, so it must outlive their use, and the destructor
 * detaches them all.
 */
#include "WindowTrace.h"

#include <cstdio>
#include <stdexcept>

#include "Managers/EventMgr.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"

namespace desktop {

// A file takes every line; only a page's trace is kept to be printed.
WindowTrace::WindowTrace(const std::string& path) : trace_(path, path.empty()) {
    if (!path.empty() && !trace_.isFileOpen()) {
        throw std::runtime_error("cannot create the trace file " + path);
    }
    engine::setLogSink([this](const std::string& line) { trace_.log(line); });
    engine::KeyValueStore::instance().setObserver(
        [this](const std::string& key, const std::string& value) { trace_.storeWrite(key, value); },
        [this] { trace_.storeFlush(); });
    engine::Director::instance().setOperationObserver([this](const char* op) { trace_.director(op); });
}

WindowTrace::~WindowTrace() {
    // This body runs before the members are destroyed, so the hooks are cleared while host_,
    // audio_ and trace_ still exist.
    engine::Host::set(nullptr);
    engine::AudioEngine::set(nullptr);
    engine::Director::instance().setOperationObserver(nullptr);
    engine::KeyValueStore::instance().setObserver(nullptr, nullptr);
    engine::setLogSink(nullptr);
}

void WindowTrace::observe(engine::Host& host) {
    // The wrapper has to be built from the current engine before set() puts it in that engine's
    // place.
    audio_.emplace(engine::AudioEngine::instance(), trace_);
    engine::AudioEngine::set(&*audio_);
    host_.emplace(host, trace_);
    // Each achievement report names the game's current event, as the host would ask.
    host_->setEventNumberSource([] { return EventMgr::getInstance()->getCurrEventNumber(); });
    engine::Host::set(&*host_);
}

void WindowTrace::printNewLines() {
    const auto& lines = trace_.lines();
    // printed_ carries over between calls: with 3 lines already printed and 5 kept, this prints
    // indexes 3 and 4.
    for (; printed_ < lines.size(); ++printed_) {
        std::printf("trace: %s\n", lines[printed_].c_str());
    }
    std::fflush(stdout);
}

}  // namespace desktop
