#include "core/Texture.h"

#include <algorithm>

#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"

namespace engine {

Texture::Texture(unsigned handle, int width, int height, std::string path) :
    handle_(handle), width_(width), height_(height), path_(std::move(path)) {}

Texture::~Texture() {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (device && handle_ != 0) {
        device->destroyTexture(handle_);
    }
}

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

// A failed load is cached as a null entry so that a missing picture asked for every
// frame is reported once.
Texture* TextureCache::addImage(const std::string& path) {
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
        const unsigned handle = device->loadTexture(fullPath, width, height, error);
        if (handle == 0) {
            log("Cannot load picture \"%s\": %s", path.c_str(), error.c_str());
        } else {
            texture = new Texture(handle, width, height, path);
        }
    }
    entries_.push_back({path, texture});
    return texture;
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    if (!device) {
        return;
    }
    std::vector<std::string> fullPaths;
    for (const std::string& path : paths) {
        if (!entryOf(path)) {
            fullPaths.push_back(FileUtils::instance().fullPath(path));
        }
    }
    device->prefetch(fullPaths);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
    prefetch(paths);
    for (const std::string& path : paths) {
        if (!entryOf(path) && std::find(preloading_.begin(), preloading_.end(), path) == preloading_.end()) {
            preloading_.push_back(path);
        }
    }
}

void TextureCache::loadOnePreloaded() {
    GraphicsDevice* device = Director::instance().getGraphicsDevice();
    std::erase_if(preloading_, [this](const std::string& path) { return entryOf(path) != nullptr; });
    if (!device || preloading_.empty()) {
        return;
    }
    // In the order asked for, which is the order they decode in.
    if (device->loadAhead(FileUtils::instance().fullPath(preloading_.front()))) {
        const std::string path = preloading_.front();
        preloading_.erase(preloading_.begin());
        addImage(path);
    }
}

Texture* TextureCache::find(const std::string& path) const {
    const Entry* entry = entryOf(path);
    return entry ? entry->texture : nullptr;
}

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
}

}  // namespace engine
