/*
 * Shares textures by path and gives each one its pixels by one of three routes. addImage() loads
 * at once, preload() queues paths that loadOnePreloaded() passes to addImage() later, and a file
 * still on its way gets an empty texture that fillArrived() completes. The three meet in entries_:
 * a path with an entry there, loaded or failed, is answered from it until removeAll(). Entries and
 * the preload queue hold paths as the caller wrote them, while the device and ArrivingFiles are
 * given full paths.
 */
#include "core/Texture.h"

#include <algorithm>

#include "core/ArrivingFiles.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"

namespace engine {

Texture::Texture(unsigned handle, int width, int height, std::string path) :
    handle_(handle), width_(width), height_(height), path_(std::move(path)) {}

// The old handle is overwritten without being destroyed, so this is for a texture whose handle is
// still 0, as those made by arrivingTexture() are.
void Texture::fill(unsigned handle, int width, int height) {
    handle_ = handle;
    width_ = width;
    height_ = height;
}

Texture::~Texture() {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (device && handle_ != 0) {
        device->destroyTexture(handle_);
    }
}

TextureCache& TextureCache::instance() {
    // Allocated once and never deleted, so no texture is released by a static destructor at exit,
    // when the director may be gone.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

// A failed load is cached as a null entry so that a missing picture asked for every
// frame is reported once.
Texture* TextureCache::addImage(const std::string& path) {
    // Tests for the entry, not the texture: an entry holding null is a settled failure and is
    // returned as null without another try.
    if (const Entry* entry = entryOf(path)) {
        return entry->texture;
    }
    Texture* texture = nullptr;
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (!device) {
        log("Cannot load picture \"%s\": no graphics device", path.c_str());
    } else {
        int width = 0;
        int height = 0;
        std::string error;
        const std::string fullPath = FileUtils::instance().fullPath(path);
        // A file on its way is not given to the device; the 0 leads to the branch that makes an
        // empty texture instead.
        const unsigned handle = isComing(fullPath) ? 0 : device->loadTexture(fullPath, width, height, error);
        if (handle == 0 && isComing(fullPath)) {
            texture = arrivingTexture(path, fullPath);
        } else if (handle == 0) {
            log("Cannot load picture \"%s\": %s", path.c_str(), error.c_str());
        } else {
            texture = new Texture(handle, width, height, path);
        }
    }
    // Reached without a device too, so a picture asked for before one is set stays null until
    // removeAll().
    entries_.push_back({path, texture});
    return texture;
}

// Its size is known before its pixels: the layout never waits for a picture.
Texture* TextureCache::arrivingTexture(const std::string& path, const std::string& fullPath) {
    int width = 0;
    int height = 0;
    if (!ArrivingFiles::current()->pictureSize(fullPath, width, height)) {
        log("Cannot load picture \"%s\": it is on its way and its size is not known", path.c_str());
        return nullptr;
    }
    Texture* texture = new Texture(0, width, height, path);
    // A plain pointer beside the one addImage() puts in entries_, whose reference removeAll()
    // releases.
    arriving_.push_back({texture, fullPath, false});
    return texture;
}

void TextureCache::hurryWanted() {
    for (Arriving& arriving : arriving_) {
        // A texture once wanted stays wanted, so the flag keeps this to one hurry() per file
        // although it runs each frame.
        if (!arriving.hurried && arriving.texture->wanted()) {
            arriving.hurried = true;
            ArrivingFiles::current()->hurry(arriving.fullPath);
        }
    }
}

void TextureCache::fillArrived() {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (arriving_.empty() || !device || !ArrivingFiles::current()) {
        return;
    }
    // Uses ArrivingFiles::current() unchecked, so it has to follow the test above.
    hurryWanted();
    // The first that has come, not the first asked for: with three waiting and only the second
    // here, the second is filled.
    auto come =
        std::find_if(arriving_.begin(), arriving_.end(), [](const Arriving& a) { return !isComing(a.fullPath); });
    if (come == arriving_.end()) {
        return;
    }
    int width = 0;
    int height = 0;
    std::string error;
    const unsigned handle = device->loadTexture(come->fullPath, width, height, error);
    if (handle == 0) {
        log("Cannot load picture \"%s\": %s", come->fullPath.c_str(), error.c_str());
    } else {
        come->texture->fill(handle, width, height);
    }
    // Dropped after a failure as well, so it is logged once and the texture stays empty at the
    // size it had.
    arriving_.erase(come);
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (!device) {
        return;
    }
    std::vector<std::string> fullPaths;
    for (const std::string& path : paths) {
        std::string fullPath = FileUtils::instance().fullPath(path);
        if (!entryOf(path) && !isComing(fullPath)) {
            fullPaths.push_back(std::move(fullPath));
        }
    }
    device->prefetch(fullPaths);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
    prefetch(paths);
    for (const std::string& path : paths) {
        // A path is queued once, however often it is given. One on its way is queued too, though
        // prefetch() leaves it out.
        if (!entryOf(path) && std::find(preloading_.begin(), preloading_.end(), path) == preloading_.end()) {
            preloading_.push_back(path);
        }
    }
}

void TextureCache::loadOnePreloaded() {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    // addImage() may have been asked for queued paths since the last call; without them the front
    // is a picture still to load.
    std::erase_if(preloading_, [this](const std::string& path) { return entryOf(path) != nullptr; });
    if (!device || preloading_.empty()) {
        return;
    }
    // In the order asked for, which is the order they decode in; one still on its way
    // becomes an empty texture of its size at once, filled in when it comes.
    const std::string fullPath = FileUtils::instance().fullPath(preloading_.front());
    // While loadAhead() returns false the front stays and is tried again next time, and nothing
    // behind it overtakes it.
    if (isComing(fullPath) || device->loadAhead(fullPath)) {
        // A copy, because erasing the front destroys the string.
        const std::string path = preloading_.front();
        preloading_.erase(preloading_.begin());
        addImage(path);
    }
}

Texture* TextureCache::find(const std::string& path) const {
    const Entry* entry = entryOf(path);
    return entry ? entry->texture : nullptr;
}

// Points into the vector, so it holds only until entries_ next changes; callers use it at once.
const TextureCache::Entry* TextureCache::entryOf(const std::string& path) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    return it == entries_.end() ? nullptr : &*it;
}

void TextureCache::removeAll() {
    for (const Entry& e : entries_) {
        if (e.texture) {
            e.texture->release();
        }
    }
    entries_.clear();
    preloading_.clear();
    // These pointers hold no reference, so they must go with the entries, or fillArrived() would
    // write to released textures.
    arriving_.clear();
}

}  // namespace engine
