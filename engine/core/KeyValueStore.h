#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SavedFile.h"

namespace engine {

// Typed values by key, kept in DIR/store.xml. flush() is durable: temporary file, fsync,
// rename over the old file, fsync of the folder. A damaged file is renamed aside
// ("store.xml.damaged-<time>", never over an earlier one) and the store starts from
// defaults, with one log line; when only some entries are unusable (a bad value, a bad
// key), those keys take their defaults and the rest are kept and saved again, the file
// as it was still set aside and the keys named. A file that cannot be read at all (no
// permission, a folder, a FIFO, a device) is named in a log line and left alone:
// defaults, no saving.
class KeyValueStore {
public:
    static KeyValueStore& instance();
    // Reads DIR/store.xml; creates DIR when missing. Call before first use.
    void open(const std::string& directory);
    const std::string& getFilePath() const;
    // The values of a store file's contents, replacing those held; false, with the reason,
    // when they cannot be read as a store at all. An entry with a key or value the store
    // cannot use is left out, so that its key takes its default and every other entry
    // stays, and described in `leftOut`. What open() reads with; also the fuzzers' entry
    // point.
    bool loadFromText(std::string_view contents, std::string& reason, std::vector<std::string>* leftOut = nullptr);

    int getIntegerForKey(const std::string& key, int defaultValue) const;
    bool getBoolForKey(const std::string& key, bool defaultValue) const;
    // A key must be UTF-8 text without control characters other than tab and line breaks
    // (what XML can hold); any other is refused with a log line.
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    bool flush();  // false, with one log line, when the file cannot be written
    // The file's contents as flush() writes them; loadFromText() reads them back to the
    // same entries.
    std::string serialize() const;

    // Every value held, by key: what a recorded session starts from.
    struct Entry {
        std::string key;
        std::string type;  // "int" or "bool"
        std::string text;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries() const;

    // Observer of writes and flushes (the headless trace).
    void setObserver(std::function<void(const std::string& key, const std::string& value)> onWrite,
                     std::function<void()> onFlush);
    void clearForTests();

private:
    KeyValueStore() = default;
    void keepUsableEntries(const std::vector<std::string>& leftOut);
    void setValue(const std::string& key, const char* type, std::string text);
    struct Value {
        std::string type;
        std::string text;
    };
    std::map<std::string, Value> values_;
    std::optional<SavedFile> file_;  // none until open()
    std::function<void(const std::string&, const std::string&)> onWrite_;
    std::function<void()> onFlush_;
};

}  // namespace engine
