/*
 * Loads sprite sheets described by property lists and finds their frames by name. Parsing a sheet,
 * up to its texture path, is kept apart from adding its frames, so that sheets can be read first,
 * their pictures decoded together or in the background, and the frames added later. Preloaded
 * sheets wait in a queue, which is emptied one sheet at a time or all at once when a lookup needs
 * it. Two tables must agree: frames by name, and for each sheet the names it currently owns.
 */
#include "core/SpriteFrameCache.h"

#include <algorithm>

#include "core/ArrivingFiles.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/PropertyList.h"

namespace engine {

namespace {

// Where each sheet format keeps a frame's fields. Formats 1 and 2 share their keys
// (format 1 has no rotation).
struct FormatKeys {
    int format;
    const char* rect;
    const char* offset;
    const char* rotated;
    const char* sourceSize;
};

// Format 3 holds the same four fields under names of its own.
constexpr FormatKeys kFormats[] = {
    {1, "frame", "offset", "rotated", "sourceSize"},
    {2, "frame", "offset", "rotated", "sourceSize"},
    {3, "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize"},
};

// Null for a format outside the table, including the 0 that parseSheet() takes when the sheet
// names none.
const FormatKeys* keysForFormat(int format) {
    for (const FormatKeys& keys : kFormats) {
        if (keys.format == format) {
            return &keys;
        }
    }
    return nullptr;
}

struct FrameFields {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

// The rectangle is required. Offset and source size may be absent, but one that is present and
// malformed fails the frame.
bool readFrameFields(pugi::xml_node dict, const FormatKeys& keys, FrameFields& fields) {
    if (!plist::parseRect(plist::stringForKey(dict, keys.rect), fields.rect)) {
        return false;
    }
    fields.rotated = plist::boolForKey(dict, keys.rotated, false);
    const std::string offset = plist::stringForKey(dict, keys.offset);
    const std::string sourceSize = plist::stringForKey(dict, keys.sourceSize);
    if (!offset.empty() && !plist::parsePoint(offset, fields.offset)) {
        return false;
    }
    // Set before parsing, so a sheet without source sizes gives untrimmed frames.
    fields.sourceSize = fields.rect.size;
    return sourceSize.empty() || plist::parseSize(sourceSize, fields.sourceSize);
}

// A rotated frame occupies its rectangle turned by 90 degrees.
bool liesInside(const FrameFields& fields, const Texture& texture) {
    const Rect& r = fields.rect;
    // A 30x40 frame at (10, 20) covers 40 by 30 pixels when rotated, so its texture must be at
    // least 50x50. Empty rectangles are refused as well.
    const float wide = fields.rotated ? r.size.height : r.size.width;
    const float high = fields.rotated ? r.size.width : r.size.height;
    return r.origin.x >= 0 && r.origin.y >= 0 && r.size.width > 0 && r.size.height > 0 &&
           r.origin.x + wide <= float(texture.getPixelsWide()) && r.origin.y + high <= float(texture.getPixelsHigh());
}

// Keeps the slash, so a name can be appended directly: "sheets/hero.plist" gives "sheets/", and a
// path without a folder gives "".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A texture named in the metadata is taken relative to the sheet's folder. With no name there, the
// sheet's own path is used with its extension replaced: "sheets/hero.plist" gives
// "sheets/hero.png".
std::string texturePathFor(const std::string& plistPath, pugi::xml_node metadata) {
    std::string name = plist::stringForKey(metadata, "textureFileName");
    if (name.empty()) {
        name = plist::stringForKey(metadata, "realTextureFileName");
    }
    if (name.empty()) {
        const std::size_t dot = plistPath.rfind('.');
        return plistPath.substr(0, dot) + ".png";
    }
    return folderOf(plistPath) + name;
}

std::vector<std::string> aliasesOf(pugi::xml_node dict) {
    std::vector<std::string> names;
    for (pugi::xml_node alias : plist::valueForKey(dict, "aliases").children("string")) {
        names.emplace_back(alias.text().get());
    }
    return names;
}

// Null, with a log line, for a frame that cannot be drawn from this texture.
SpriteFrame* makeFrame(const std::string& plistPath, const std::string& name, pugi::xml_node dict,
                       const FormatKeys& keys, Texture* texture) {
    FrameFields fields;
    if (!readFrameFields(dict, keys, fields)) {
        log("Sprite frame \"%s\" in \"%s\" has no readable rectangle; skipped", name.c_str(), plistPath.c_str());
        return nullptr;
    }
    if (!liesInside(fields, *texture)) {
        log("Sprite frame \"%s\" in \"%s\" lies outside its %dx%d texture; skipped", name.c_str(), plistPath.c_str(),
            texture->getPixelsWide(), texture->getPixelsHigh());
        return nullptr;
    }
    SpriteFrame* frame = SpriteFrame::create(texture, fields.rect, fields.rotated, fields.offset, fields.sourceSize);
    // Aliases share this one object, so getName() gives the main name whichever name found it.
    frame->setName(name);
    return frame;
}

// Returns false so that a caller can log and fail in one statement.
bool failSheet(const std::string& plistPath, const std::string& reason) {
    log("Cannot load sprite sheet \"%s\": %s", plistPath.c_str(), reason.c_str());
    return false;
}

}  // namespace

// A sheet read and understood, up to its frames; or why not.
struct SpriteFrameCache::ParsedSheet {
    // Empty means the sheet can be added; the fields below are complete only then.
    std::string failure;
    // Owns the XML tree that `frames` points into, so the two have to stay together until the
    // frames are added.
    pugi::xml_document document;
    pugi::xml_node frames;
    const FormatKeys* keys = nullptr;
    std::string texturePath;
};

// load_buffer() works on its own copy, so `contents` may go once this returns. Individual frames
// are not checked here: that needs the texture's size, and makeFrame() does it later.
void SpriteFrameCache::parseSheet(const std::string& plistPath, std::string_view contents, ParsedSheet& sheet) {
    const pugi::xml_parse_result parsed = sheet.document.load_buffer(contents.data(), contents.size());
    if (!parsed) {
        sheet.failure = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return;
    }
    const pugi::xml_node root = sheet.document.child("plist").child("dict");
    sheet.frames = plist::valueForKey(root, "frames");
    if (std::string_view(sheet.frames.name()) != "dict") {
        sheet.failure = "no \"frames\" dictionary";
        return;
    }
    const pugi::xml_node metadata = plist::valueForKey(root, "metadata");
    const int format = plist::integerForKey(metadata, "format", 0);
    sheet.keys = keysForFormat(format);
    if (!sheet.keys) {
        sheet.failure = "sheet format " + std::to_string(format) + " is not supported";
        return;
    }
    sheet.texturePath = texturePathFor(plistPath, metadata);
    // A texture that has not arrived yet but is on its way counts as present.
    if (!FileUtils::instance().exists(sheet.texturePath) &&
        !isComing(FileUtils::instance().fullPath(sheet.texturePath))) {
        sheet.failure = "its texture \"" + sheet.texturePath + "\" is missing";
    }
}

void SpriteFrameCache::readSheet(const std::string& plistPath, ParsedSheet& sheet) {
    std::string contents;
    if (FileUtils::instance().readFile(plistPath, contents, sheet.failure)) {
        parseSheet(plistPath, contents, sheet);
    }
}

// Allocated once and never deleted, so no destructor runs at exit.
SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    // Loading a sheet again costs one lookup and leaves its frames untouched.
    if (isAdded(plistPath)) {
        return true;
    }
    ParsedSheet sheet;
    readSheet(plistPath, sheet);
    return addParsedSheet(plistPath, sheet);
}

// Decoding the pictures is most of the work: all of them are handed to the texture cache
// at once, so that the device may decode them side by side, while the frames go in one
// sheet after another as addSpriteFramesWithFile() would put them.
bool SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& plistPaths) {
    // Indexed like `plistPaths`; the entry of a sheet already added stays blank and is not used.
    std::vector<ParsedSheet> sheets(plistPaths.size());
    std::vector<std::string> texturePaths;
    for (std::size_t i = 0; i < plistPaths.size(); ++i) {
        if (!isAdded(plistPaths[i])) {
            readSheet(plistPaths[i], sheets[i]);
            // Sheets may share a texture (or be named twice): each picture is decoded once.
            if (sheets[i].failure.empty() &&
                std::find(texturePaths.begin(), texturePaths.end(), sheets[i].texturePath) == texturePaths.end()) {
                texturePaths.push_back(sheets[i].texturePath);
            }
        }
    }
    TextureCache::instance().prefetch(texturePaths);
    bool allAdded = true;
    for (std::size_t i = 0; i < plistPaths.size(); ++i) {
        // A sheet named twice is added by its first mention.
        if (!isAdded(plistPaths[i])) {
            // The call stands left of && so that it runs even after an earlier sheet has failed;
            // one failure makes the result false without holding back the rest.
            allAdded = addParsedSheet(plistPaths[i], sheets[i]) && allAdded;
        }
    }
    return allAdded;
}

struct SpriteFrameCache::WaitingSheet {
    std::string plistPath;
    ParsedSheet sheet;
};

void SpriteFrameCache::preloadSheets(const std::vector<std::string>& plistPaths) {
    std::vector<std::string> texturePaths;
    for (const std::string& plistPath : plistPaths) {
        // Each sheet is queued within this loop, so a path listed twice is also caught here.
        if (isAdded(plistPath) || isWaiting(plistPath)) {
            continue;
        }
        auto sheet = std::make_unique<WaitingSheet>();
        sheet->plistPath = plistPath;
        readSheet(plistPath, sheet->sheet);
        if (sheet->sheet.failure.empty()) {
            texturePaths.push_back(sheet->sheet.texturePath);
        }
        // A sheet that failed to parse is queued too: its reason is logged when its turn comes to
        // be added.
        waiting_.push_back(std::move(sheet));
    }
    TextureCache::instance().preload(texturePaths);
}

// In the order asked for, so that a sheet's frames go in as addSpriteFramesWithFiles() puts them.
void SpriteFrameCache::addOnePreloadedSheet() {
    if (waiting_.empty()) {
        return;
    }
    const ParsedSheet& next = waiting_.front()->sheet;
    // A failed sheet has no texture to wait for and goes straight through. Otherwise the front
    // sheet holds back those behind it, even if their textures are ready, because the order
    // decides which sheet owns a shared name.
    if (next.failure.empty() && !TextureCache::instance().isSettled(next.texturePath)) {
        return;  // its texture is not loaded yet
    }
    // Takes ownership before the erase, which would otherwise destroy the sheet about to be added.
    const std::unique_ptr<WaitingSheet> sheet = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    if (!isAdded(sheet->plistPath)) {
        addParsedSheet(sheet->plistPath, sheet->sheet);
    }
}

// Adds everything still queued without asking whether the textures are settled; addImage() is
// called for each sheet regardless. The queue is taken over first, so nothing is waiting while the
// sheets go in.
void SpriteFrameCache::addPreloadedSheets() {
    std::vector<std::unique_ptr<WaitingSheet>> sheets = std::move(waiting_);
    waiting_.clear();
    for (const auto& sheet : sheets) {
        if (!isAdded(sheet->plistPath)) {
            addParsedSheet(sheet->plistPath, sheet->sheet);
        }
    }
}

// Has no isAdded() check, so new text for a loaded sheet goes in over the old. Names found in both
// get the new frame; names only in the old text stay.
bool SpriteFrameCache::addSpriteFramesWithText(const std::string& plistPath, std::string_view contents) {
    ParsedSheet sheet;
    parseSheet(plistPath, contents, sheet);
    return addParsedSheet(plistPath, sheet);
}

bool SpriteFrameCache::addParsedSheet(const std::string& plistPath, const ParsedSheet& sheet) {
    if (!sheet.failure.empty()) {
        return failSheet(plistPath, sheet.failure);
    }
    // Fetched before the sheet gets its entry in `framesBySheet_`: if the texture fails, isAdded()
    // stays false and a later call tries again.
    Texture* texture = TextureCache::instance().addImage(sheet.texturePath);
    if (!texture) {
        return false;  // the texture cache has said why
    }
    // Creates the entry even if every frame is then skipped, and the entry is what makes the sheet
    // count as added.
    std::vector<std::string>& names = framesBySheet_[plistPath];
    for (pugi::xml_node key = sheet.frames.child("key"); key; key = key.next_sibling("key")) {
        // A property list dictionary alternates keys and values, so the element after a key is its
        // frame.
        const pugi::xml_node dict = key.next_sibling();
        SpriteFrame* frame = makeFrame(plistPath, key.text().get(), dict, *sheet.keys, texture);
        if (!frame) {
            continue;
        }
        std::vector<std::string> frameNames = aliasesOf(dict);
        frameNames.insert(frameNames.begin(), frame->getName());
        for (const std::string& name : frameNames) {
            // Must come before the push_back: insertFrame() strikes a known name from every
            // sheet's list, this one included. A name repeated within the sheet thus ends up
            // listed once.
            insertFrame(name, frame);
            names.push_back(name);
        }
    }
    return true;
}

// A name loaded again (from another sheet) belongs to the newest sheet from then on.
void SpriteFrameCache::insertFrame(const std::string& name, SpriteFrame* frame) {
    // The cache holds one reference per name, so a frame with two aliases is retained three times
    // here. Each removal of a name releases one.
    frame->retain();
    auto [it, inserted] = frames_.try_emplace(name, frame);
    if (inserted) {
        return;
    }
    it->second->release();
    it->second = frame;
    // If sheets A and B both have "ball" and B came later, only B lists it now. Removing A then
    // leaves B's frame in place; removing B leaves no "ball", as A's was dropped here.
    for (auto& [sheet, names] : framesBySheet_) {
        std::erase(names, name);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    // A sheet still in the queue is dropped as well, or it would be added after its removal.
    std::erase_if(waiting_, [&](const auto& w) { return w->plistPath == plistPath; });
    auto sheet = framesBySheet_.find(plistPath);
    if (sheet == framesBySheet_.end()) {
        return;
    }
    for (const std::string& name : sheet->second) {
        auto it = frames_.find(name);
        if (it != frames_.end()) {
            // Gives up only the cache's reference; a sprite showing the frame holds its own.
            it->second->release();
            frames_.erase(it);
        }
    }
    framesBySheet_.erase(sheet);
}

// The frame is returned without an extra reference, so a caller that keeps it must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) {
    auto it = frames_.find(name);
    // The name may belong to a preloaded sheet not added yet, so a miss adds all that wait and
    // looks again. This can make one lookup slow; the queue is empty afterwards, and further
    // misses cost only the search.
    if (it == frames_.end() && !waiting_.empty()) {
        addPreloadedSheets();
        it = frames_.find(name);
    }
    return it == frames_.end() ? nullptr : it->second;
}

bool SpriteFrameCache::isAdded(const std::string& plistPath) const { return framesBySheet_.count(plistPath) != 0; }

bool SpriteFrameCache::isWaiting(const std::string& plistPath) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w->plistPath == plistPath; });
}

// More than a query: asked about a waiting sheet, it first adds the whole queue, keeping the
// order. False then means the sheet failed or was never requested.
bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) {
    if (isWaiting(plistPath)) {
        addPreloadedSheets();
    }
    return isAdded(plistPath);
}

// Releases once per name, matching insertFrame(). Sheets still waiting are discarded without being
// added.
void SpriteFrameCache::removeAll() {
    for (auto& [name, frame] : frames_) {
        frame->release();
    }
    frames_.clear();
    framesBySheet_.clear();
    waiting_.clear();
}

}  // namespace engine
