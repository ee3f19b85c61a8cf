/*
 * Builds JSON by appending to the caller's string, which must outlive the writer. Keys, values and
 * opening brackets pass through separate, which decides on the comma from afterKey_ and from
 * firstInScope_, a stack with one entry per open object or array. Nothing here checks the
 * structure: the caller must match each end with a begin and put a key before each value in an
 * object.
 */
#include "runtime/JsonWriter.h"

#include "core/FloatText.h"
#include "core/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

// Bytes that are not UTF-8 (a path can hold any) become U+FFFD, so the line stays JSON.
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Length 0 marks a byte that starts no valid sequence: it alone is replaced, and the
            // scan resumes at the next byte. A valid sequence is copied whole; at moves by length
            // - 1 because the loop adds one more.
            const std::size_t length = utf8SequenceAt(text, at);
            out += length == 0 ? std::string_view("\\ufffd") : text.substr(at, length);
            at += length == 0 ? 0 : length - 1;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// In {"a":[1,2]} the key comes first in its object, the array follows a key and 1 comes first in
// its array, so none of them gets a comma; 2 does. At the top level the stack is empty and nothing
// is written.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInScope_.empty()) {
        if (!firstInScope_.back()) {
            out_ += ',';
        }
        firstInScope_.back() = false;
    }
}

// separate runs before the push, because a comma in front of the bracket belongs to the enclosing
// scope.
void JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    firstInScope_.push_back(true);
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
    firstInScope_.pop_back();
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}
JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}
JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}
JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    appendJsonString(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    appendJsonString(out_, text);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) { return raw(flag ? "true" : "false"); }

JsonWriter& JsonWriter::value(long number) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars has room
    // enough. It writes no terminator, hence the length taken from end.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

JsonWriter& JsonWriter::value(unsigned long number) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// JSON has no NaN or infinity.
JsonWriter& JsonWriter::value(float number) {
    if (!std::isfinite(number)) {
        return raw("null");
    }
    // -0.0 compares equal to 0.0, so it is caught here and replaced by the positive zero.
    if (number == 0.0f) {
        number = 0.0f;  // no "-0"
    }
    char digits[kFloatTextCapacity];
    return raw(std::string_view(digits, formatFloat(number, digits)));
}

JsonWriter& JsonWriter::raw(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

JsonWriter& JsonWriter::pair(std::string_view name, float x, float y) {
    return key(name).beginArray().value(x).value(y).endArray();
}

}  // namespace engine
