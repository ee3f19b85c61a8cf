#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Compact JSON text, written in one pass: the writer puts the commas, the caller the
// structure. Numbers use the shortest form that reads back to the same value.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(long number);
    JsonWriter& value(unsigned long number);
    JsonWriter& value(int number) { return value(static_cast<long>(number)); }
    JsonWriter& value(float number);
    // Text that already is JSON (a number or a literal).
    JsonWriter& raw(std::string_view json);

    template <class T>
    JsonWriter& field(std::string_view name, const T& v) {
        return key(name).value(v);
    }
    JsonWriter& pair(std::string_view name, float x, float y);

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string& out_;
    std::vector<bool> firstInScope_;
    bool afterKey_ = false;
};

void appendJsonString(std::string& out, std::string_view text);

}  // namespace engine
