#pragma once
#include <pugixml.hpp>
#include <string>

#include "core/Math.h"

namespace engine::plist {

// Reading helpers for XML property lists: a <dict> holds <key> elements, each followed
// by its value element.
pugi::xml_node valueForKey(pugi::xml_node dict, const char* key);
// <true/> or <false/>; `fallback` when the key is absent.
bool boolForKey(pugi::xml_node dict, const char* key, bool fallback);
int integerForKey(pugi::xml_node dict, const char* key, int fallback);
std::string stringForKey(pugi::xml_node dict, const char* key);

// The texts "{x,y}" and "{{x,y},{w,h}}"; false when the text has another shape.
bool parsePoint(const std::string& text, Vec2& point);
bool parseSize(const std::string& text, Size& size);
bool parseRect(const std::string& text, Rect& rect);

}  // namespace engine::plist
