/*
 * Keeps typed values as text in a map sorted by key and moves them to and from a small XML
 * document. open() binds the file and passes its contents to loadFromText(). The setters change
 * only the map; the disk is written when flush(), or the rescue of a partly bad file, hands the
 * output of serialize() to the SavedFile. Loading and setting share one key test, so a key that
 * gets into the map can also be written out. Before open() the store works in memory and flush()
 * fails.
 */
#include "core/KeyValueStore.h"

#include <charconv>
#include <filesystem>
#include <pugixml.hpp>

#include "core/Log.h"
#include "core/QuotedExcerpt.h"
#include "core/SavedFile.h"
#include "core/Utf8.h"

namespace engine {

namespace {

constexpr const char* kIntType = "int";
constexpr const char* kBoolType = "bool";
// A store of every key the game has is far below a kilobyte.
constexpr std::size_t kLargestStoreFile = 1024 * 1024;
constexpr SavedFile::Wording kWording{"store", "playing from defaults", "starting from defaults"};

// The whole text must be one decimal number. from_chars skips no spaces and takes no plus sign,
// and comparing `stop` with `end` refuses a tail: "12x" stops at the x and fails, although `value`
// is already 12. A number outside the int range is an error too.
bool parseInteger(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

bool isValidValue(const std::string& type, const std::string& text) {
    int ignored = 0;
    if (type == kIntType) {
        return parseInteger(text, ignored);
    }
    // A type other than the two known ones is refused whatever its text.
    return type == kBoolType && (text == "true" || text == "false");
}

// What an XML attribute can hold and give back unchanged.
bool isStorableKey(const std::string& key) {
    for (std::size_t at = 0; at < key.size();) {
        char32_t point = 0;
        const std::size_t length = utf8SequenceAt(key, at, &point);
        const bool xmlRefused =
            (point < 0x20 && point != '\t' && point != '\n' && point != '\r') || point == 0xFFFE || point == 0xFFFF;
        // A length of 0 means no valid sequence starts here; returning then also keeps the loop
        // from standing still.
        if (length == 0 || xmlRefused) {
            return false;
        }
        at += length;
    }
    return !key.empty();
}

// Tab and line breaks as character references: written plainly, a reader turns them into
// spaces, and two keys could become one.
void appendEscaped(std::string& out, const std::string& text) {
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default: out += ch;
        }
    }
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    // Never deleted, so the store stays usable while static objects are destroyed at exit.
    static KeyValueStore* store = new KeyValueStore();
    return *store;
}

void KeyValueStore::open(const std::string& directory) {
    file_.emplace(directory, directory + "/store.xml", kLargestStoreFile, kWording);
    // Values of a folder opened earlier must not survive when the new file cannot be read and
    // open() returns early.
    values_.clear();
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    // An existing folder is no error. After a real one, open() still goes on to try the read.
    if (code) {
        log("Cannot create the store folder \"%s\": %s", directory.c_str(), code.message().c_str());
    }
    std::string contents, reason;
    std::vector<std::string> leftOut;
    if (!file_->read(contents)) {
        return;
    }
    if (!loadFromText(contents, reason, &leftOut)) {
        values_.clear();
        file_->setAside(reason);
    } else if (!leftOut.empty()) {
        keepUsableEntries(leftOut);
    }
}

// The file as it was goes aside like a damaged one, and what could be read of it is saved
// at once, so that the good entries outlive a game that writes nothing.
void KeyValueStore::keepUsableEntries(const std::vector<std::string>& leftOut) {
    std::string reason = leftOut.size() == 1 ? "bad entry " : "bad entries ";
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
        reason += (i == 0 ? "" : ", ") + leftOut[i];
    }
    if (values_.empty()) {
        file_->setAside(reason);
        return;
    }
    // Set aside before saving: save() writes to the same path and would otherwise replace the file
    // that is to be kept.
    file_->setAside(reason, leftOut.size() == 1 ? "that key takes its default and every other entry is kept"
                                                : "those keys take their defaults and every other entry is kept");
    file_->save(serialize());
}

const std::string& KeyValueStore::getFilePath() const {
    // The function returns a reference, so the empty path needs an object that outlives the call.
    static const std::string none;
    return file_ ? file_->path() : none;
}

bool KeyValueStore::loadFromText(std::string_view contents, std::string& reason, std::vector<std::string>* leftOut) {
    values_.clear();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(contents.data(), contents.size());
    if (!parsed) {
        reason = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = document.child("store");
    if (!root) {
        reason = "no <store> element";
        return false;
    }
    for (const pugi::xml_node& entry : root.children("entry")) {
        const std::string key = entry.attribute("key").value();
        const std::string type = entry.attribute("type").value();
        const std::string text = entry.attribute("value").value();
        // A missing attribute reads as an empty string, so an entry without key, type or value
        // fails here as well.
        if (isStorableKey(key) && isValidValue(type, text)) {
            values_[key] = {type, text};
            continue;
        }
        // The last entry of a key decides, even when it is bad: "level" with 3 and later "level"
        // with "x" leaves no "level", so the default applies.
        values_.erase(key);
        if (leftOut) {
            leftOut->push_back(quotedExcerpt(key) + " (type " + quotedExcerpt(type) + ", value " + quotedExcerpt(text) +
                               ")");
        }
    }
    return true;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    int value = 0;
    // A key held as a bool gives the default here; nothing is converted between types.
    if (it == values_.end() || it->second.type != kIntType || !parseInteger(it->second.text, value)) {
        return defaultValue;
    }
    return value;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != kBoolType) {
        return defaultValue;
    }
    return it->second.text == "true";
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    setValue(key, kIntType, std::to_string(value));
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    setValue(key, kBoolType, value ? "true" : "false");
}

void KeyValueStore::setValue(const std::string& key, const char* type, std::string text) {
    if (!isStorableKey(key)) {
        log("Store key of %zu bytes not kept: it is not UTF-8 text that the store file can hold", key.size());
        return;
    }
    Value& slot = values_[key];
    slot.type = type;
    slot.text = std::move(text);
    // Told after the map has changed, and also when the new value equals the old one; a refused
    // key is never reported.
    if (onWrite_) {
        onWrite_(key, slot.text);
    }
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::vector<Entry> all;
    for (const auto& [key, value] : values_) {
        all.push_back({key, value.type, value.text});
    }
    return all;
}

std::string KeyValueStore::serialize() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<store>\n";
    // Sorted map order makes equal contents give equal text. Only the key needs escaping, since
    // types are "int" or "bool" and values are digits with an optional minus, "true" or "false".
    for (const auto& [key, value] : values_) {
        xml += "  <entry key=\"";
        appendEscaped(xml, key);
        xml += "\" type=\"" + value.type + "\" value=\"" + value.text + "\"/>\n";
    }
    xml += "</store>\n";
    return xml;
}

bool KeyValueStore::flush() {
    // The observer hears of each flush before the write is tried, so also of one that fails.
    if (onFlush_) {
        onFlush_();
    }
    if (!file_) {
        log("Cannot write the store: no folder was opened");
        return false;
    }
    return file_->save(serialize());
}

void KeyValueStore::setObserver(std::function<void(const std::string& key, const std::string& value)> onWrite,
                                std::function<void()> onFlush) {
    // Both are replaced together; an empty function turns that notice off.
    onWrite_ = std::move(onWrite);
    onFlush_ = std::move(onFlush);
}

void KeyValueStore::clearForTests() {
    // The opened file stays bound, so a later flush() would still write to it.
    values_.clear();
    onWrite_ = nullptr;
    onFlush_ = nullptr;
}

}  // namespace engine
