#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzInputs.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/Ref.h"
#include "core/Renderer.h"
#include "core/SpriteFrameCache.h"
#include "core/TemporaryFolder.h"
#include "core/Texture.h"

namespace fuzz {

namespace {

constexpr const char* kSheetPath = "sheet.plist";
constexpr const char* kTextureName = "sheet.png";
constexpr int kTextureSide = 256;

// Every picture is a 256x256 texture: the sheet parser is under test, not the decoder.
class StandInDevice : public engine::GraphicsDevice {
public:
    unsigned loadTexture(const std::string&, int& width, int& height, std::string&) override {
        width = kTextureSide;
        height = kTextureSide;
        return 1;
    }
    unsigned createTextTexture(const std::string&, int, const std::string&, int, int&, int&,
                               std::string& error) override {
        error = "no text";
        return 0;
    }
    void destroyTexture(unsigned) override {}
    void render(const engine::Renderer&) override {}
    void setClipRect(bool, engine::Rect) override {}
    void present() override {}
};

// This process's own folder for the stand-in texture, which no other run meets; removed
// when the process ends.
struct AssetFolder {
    AssetFolder() : path(engine::makeTemporaryFolder("sketch-hoops-fuzz-sheet")) {
        if (path.empty()) {
            std::abort();
        }
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// An asset folder holding the texture the seeds name (its bytes are never decoded).
void prepareOnce() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    static StandInDevice device;
    static const AssetFolder root;
    std::ofstream(root.path / kTextureName) << "stand-in";
    engine::FileUtils::instance().setAssetRoot(root.path.string());
    engine::Director::instance().setGraphicsDevice(&device);
    engine::setLogQuiet(true);
}

}  // namespace

void parseSheet(const std::uint8_t* data, std::size_t size) {
    prepareOnce();
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    if (cache.addSpriteFramesWithText(kSheetPath, contents)) {
        cache.removeSpriteFramesFromFile(kSheetPath);
    }
    // Each input starts from an empty cache, as the game does at start-up.
    cache.removeAll();
    engine::TextureCache::instance().removeAll();
    engine::AutoreleasePool::instance().drain();
}

}  // namespace fuzz
