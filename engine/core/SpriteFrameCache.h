#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SpriteFrame.h"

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
    // The same for each sheet in turn, with the same frames and log lines, their textures
    // decoded all at once beforehand. True when every sheet was loaded.
    bool addSpriteFramesWithFiles(const std::vector<std::string>& plistPaths);
    // Sheets the game uses after a while: read now, their textures preloaded (decoded
    // ahead, loaded in spare frames), and each added once its texture is loaded, one a
    // frame (addOnePreloadedSheet), with the frames and log lines of addSpriteFramesWithFile().
    // A frame looked up meanwhile and not found adds every sheet still waiting first.
    void preloadSheets(const std::vector<std::string>& plistPaths);
    // Adds the next preloaded sheet whose texture is loaded, if any; once a frame.
    void addOnePreloadedSheet();
    // The same for contents already read; `plistPath` names the sheet and locates its
    // texture. Also the fuzzers' entry point.
    bool addSpriteFramesWithText(const std::string& plistPath, std::string_view contents);
    void removeSpriteFramesFromFile(const std::string& plistPath);
    SpriteFrame* getSpriteFrameByName(std::string_view name);  // null if absent
    // A preloaded sheet still waiting is added first, with those before it.
    bool isSheetLoaded(const std::string& plistPath);
    void removeAll();

private:
    SpriteFrameCache() = default;
    struct ParsedSheet;
    static void readSheet(const std::string& plistPath, ParsedSheet& sheet);
    static void parseSheet(const std::string& plistPath, std::string_view contents, ParsedSheet& sheet);
    bool addParsedSheet(const std::string& plistPath, const ParsedSheet& sheet);
    void addPreloadedSheets();
    bool isAdded(const std::string& plistPath) const;
    bool isWaiting(const std::string& plistPath) const;
    void insertFrame(const std::string& name, SpriteFrame* frame);
    // Looked up by any string type without making a std::string: names are built in
    // buffers at each animation change.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, SpriteFrame*, NameHash, std::equal_to<>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> framesBySheet_;
    struct WaitingSheet;
    std::vector<std::unique_ptr<WaitingSheet>> waiting_;  // preloaded, not yet added, in order
};

}  // namespace engine
