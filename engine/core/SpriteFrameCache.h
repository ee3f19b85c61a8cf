#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "SpriteFrame.h"

namespace engine {

// Frames of property-list sprite sheets (a "frames" dictionary and a "metadata"
// dictionary; formats 2 and 3, rotated and trimmed frames), looked up by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    // Loads the sheet and its texture (named by the metadata, next to the plist).
    // False, with one log line naming the file and the reason, when the sheet or its
    // texture cannot be read; frames whose rectangle lies outside the texture are
    // skipped with a log line.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // The same for contents already read; `plistPath` names the sheet and locates its
    // texture. Also the fuzzers' entry point.
    bool addSpriteFramesWithText(const std::string& plistPath, std::string_view contents);
    void removeSpriteFramesFromFile(const std::string& plistPath);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // null if absent
    bool isSheetLoaded(const std::string& plistPath) const;
    void removeAll();

private:
    SpriteFrameCache() = default;
    void insertFrame(const std::string& name, SpriteFrame* frame);
    std::unordered_map<std::string, SpriteFrame*> frames_;
    std::unordered_map<std::string, std::vector<std::string>> framesBySheet_;
};

}  // namespace engine
