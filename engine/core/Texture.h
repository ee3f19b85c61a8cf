#pragma once
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace engine {

// A picture in the graphics device. The handle belongs to the device; 0 is none, as for a
// picture whose file is still on its way (it has its size already and draws nothing).
class Texture : public Ref {
public:
    Texture(unsigned handle, int width, int height, std::string path);
    ~Texture() override;  // frees the handle in the graphics device
    unsigned getHandle() const { return handle_; }
    // Drawn while it has no picture: the file it waits for is wanted now.
    void markWanted() { wanted_ = true; }
    bool wanted() const { return wanted_; }
    // The picture of a file that has come.
    void fill(unsigned handle, int width, int height);
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }

private:
    unsigned handle_;
    bool wanted_ = false;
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
    // Pictures the game will show in a while: decoded ahead and loaded in later frames, in
    // the order asked for, each frame doing a share of the next one's work, so that
    // showing them costs no frame more than the next. Asked for before then, a picture
    // loads as addImage() loads it.
    void preload(const std::vector<std::string>& paths);
    // A frame's share of loading the preloaded pictures; once a frame.
    void loadOnePreloaded();
    // Pictures asked for while their files were on their way (see ArrivingFiles) are empty
    // textures of their size; each frame, one whose file has come is filled in (one, so
    // that no frame decodes more than a picture), and those the game drew empty are hurried.
    void fillArrived();
    Texture* find(const std::string& path) const;
    // Whether addImage() has been asked for it: it is loaded, or failed with its log line.
    bool isSettled(const std::string& path) const { return entryOf(path) != nullptr; }
    void removeAll();

private:
    TextureCache() = default;
    struct Entry {
        std::string path;
        Texture* texture;
    };
    struct Arriving {
        Texture* texture;
        std::string fullPath;
        bool hurried;
    };
    const Entry* entryOf(const std::string& path) const;  // null if never asked for
    Texture* arrivingTexture(const std::string& path, const std::string& fullPath);
    void hurryWanted();
    std::vector<Entry> entries_;
    std::vector<std::string> preloading_;  // not yet loaded, in the order asked for
    std::vector<Arriving> arriving_;
};

}  // namespace engine
