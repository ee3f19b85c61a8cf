/*
 * Turns each reported effect into one JSON object on a line of its own. The public reporting
 * methods differ in the event name and the fields they add; write() puts the frame and the event
 * name first, and append() sends the finished line to the file, to memory or to both. The frame on
 * a line is whatever setFrame() stored last, so it has to be set before that frame's effects are
 * reported.
 */
#include "runtime/Trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "core/DurableFile.h"
#include "runtime/JsonWriter.h"

namespace engine {

namespace {

// The store reports values as text; integers and booleans stay JSON numbers and literals.
void writeStoreValue(JsonWriter& json, std::string_view text) {
    if (text == "true" || text == "false") {
        json.raw(text);
        return;
    }
    // The whole text has to be read as a number: "42" becomes 42, while "42px" and "1.5" stop
    // early and a number too large for long fails, so these stay strings.
    long number = 0;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && status == std::errc() && end == text.data() + text.size()) {
        json.value(number);
    } else {
        json.value(text);
    }
}

void noFields(JsonWriter&) {}

}  // namespace

Trace::Trace(const std::string& path, bool keepLines) : path_(path), keepLines_(keepLines) {
    // An earlier trace at this path is emptied. If opening fails, fd_ is -1 just as with no path,
    // and append() leaves the file alone.
    if (!path.empty()) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
}

Trace::~Trace() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

template <class Fields>
void Trace::write(std::string_view ev, Fields fields) {
    std::string line;
    JsonWriter json(line);
    json.beginObject().field("f", frame_).field("ev", ev);
    fields(json);
    json.endObject();
    append(std::move(line));
}

// Written line by line, so that a run that dies still leaves its trace up to that point.
// After a failed write nothing more is written: a trace with a gap would mislead.
void Trace::append(std::string line) {
    if (fd_ >= 0 && writeError_.empty()) {
        line += '\n';
        if (!writeAll(fd_, line)) {
            writeError_ = "cannot write " + path_ + " completely: " + std::strerror(errno);
        }
        // The newline is for the file only; lines_ keeps the bare JSON object.
        line.pop_back();
    }
    if (keepLines_) {
        lines_.push_back(std::move(line));
    }
}

void Trace::sfx(std::string_view file) {
    write("sfx", [&](JsonWriter& json) { json.field("file", file); });
}

void Trace::sfxStopAll() { write("sfx_stop_all", noFields); }

void Trace::music(std::string_view op, std::string_view file) {
    write("music", [&](JsonWriter& json) { json.field("op", op).field("file", file); });
}

void Trace::hostCall(std::string_view call) {
    write("host", [&](JsonWriter& json) { json.field("call", call); });
}

void Trace::achievementReport(int event, bool result) {
    write("host", [&](JsonWriter& json) {
        json.field("call", "reportAchievement").field("event", event).field("result", result);
    });
}

void Trace::storeWrite(std::string_view key, std::string_view value) {
    write("store", [&](JsonWriter& json) {
        json.field("key", key).key("value");
        writeStoreValue(json, value);
    });
}

void Trace::storeFlush() { write("store_flush", noFields); }

void Trace::log(std::string_view text) {
    write("log", [&](JsonWriter& json) { json.field("text", text); });
}

void Trace::director(std::string_view op) {
    write("director", [&](JsonWriter& json) { json.field("op", op); });
}

void Trace::app(std::string_view op) {
    write("app", [&](JsonWriter& json) { json.field("op", op); });
}

// Counts lines, not occurrences: a line that holds the needle twice counts once, and an empty
// needle matches every kept line.
std::size_t Trace::count(std::string_view needle) const {
    return static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(needle) != std::string::npos; }));
}

}  // namespace engine
