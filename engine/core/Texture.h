#pragma once
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace engine {

// A picture in the graphics device. The handle belongs to the device; 0 is none.
class Texture : public Ref {
public:
    Texture(unsigned handle, int width, int height, std::string path);
    ~Texture() override;  // frees the handle in the graphics device
    unsigned getHandle() const { return handle_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::string& getPath() const { return path_; }

private:
    unsigned handle_;
    int width_;
    int height_;
    std::string path_;
};

// Pictures loaded from asset files, shared by path.
class TextureCache {
public:
    static TextureCache& instance();
    // Relative paths are looked up under the asset root. Null, with one log line naming
    // the file and the reason, when the file is missing or cannot be decoded.
    Texture* addImage(const std::string& path);
    // Pictures that addImage() will be asked for next: the device may decode them ahead.
    void prefetch(const std::vector<std::string>& paths);
    Texture* find(const std::string& path) const;
    void removeAll();

private:
    TextureCache() = default;
    struct Entry {
        std::string path;
        Texture* texture;
    };
    const Entry* entryOf(const std::string& path) const;  // null if never asked for
    std::vector<Entry> entries_;
};

}  // namespace engine
