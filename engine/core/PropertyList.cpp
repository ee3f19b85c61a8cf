/*
 * Looks up values in a property-list dict and turns brace texts into points, sizes and rectangles.
 * The typed readers all go through valueForKey, and the three parsers through parseNumbers. A
 * parser writes its result only when the whole text was accepted.
 */
#include "core/PropertyList.h"

#include <cstdlib>
#include <cstring>

namespace engine::plist {

namespace {

// Reads exactly `count` numbers separated by braces, commas and blanks.
bool parseNumbers(const std::string& text, float* numbers, int count) {
    const char* p = text.c_str();
    int found = 0;
    while (*p) {
        // Separators may come in any number and order; just the count of numbers and the presence
        // of a '{' are checked.
        if (std::strchr("{}, \t\n", *p)) {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // Stops at text that is no number, and at a surplus number before it could be written past
        // the array: "{1,2,3}" fails on the 3 when two are wanted.
        if (end == p || found == count) {
            return false;
        }
        numbers[found++] = value;
        p = end;
    }
    return found == count && text.find('{') != std::string::npos;
}

}  // namespace

pugi::xml_node valueForKey(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node node = dict.child("key"); node; node = node.next_sibling("key")) {
        if (std::strcmp(node.text().get(), key) == 0) {
            // The element right after the key; it is an empty node, which tests false and reads as
            // "", when the key comes last.
            return node.next_sibling();
        }
    }
    return {};
}

bool boolForKey(pugi::xml_node dict, const char* key, bool fallback) {
    const pugi::xml_node value = valueForKey(dict, key);
    if (!value) {
        return fallback;
    }
    // The element's name is the value, so anything but <true/> counts as false; the fallback
    // serves a missing key only.
    return std::strcmp(value.name(), "true") == 0;
}

int integerForKey(pugi::xml_node dict, const char* key, int fallback) {
    const pugi::xml_node value = valueForKey(dict, key);
    return value ? value.text().as_int(fallback) : fallback;
}

std::string stringForKey(pugi::xml_node dict, const char* key) { return valueForKey(dict, key).text().get(); }

bool parsePoint(const std::string& text, Vec2& point) {
    float n[2];
    if (!parseNumbers(text, n, 2)) {
        return false;
    }
    point = {n[0], n[1]};
    return true;
}

bool parseSize(const std::string& text, Size& size) {
    float n[2];
    if (!parseNumbers(text, n, 2)) {
        return false;
    }
    size = {n[0], n[1]};
    return true;
}

bool parseRect(const std::string& text, Rect& rect) {
    float n[4];
    if (!parseNumbers(text, n, 4)) {
        return false;
    }
    rect = {{n[0], n[1]}, {n[2], n[3]}};
    return true;
}

}  // namespace engine::plist
