#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/GraphicsDevice.h"
#include "core/Renderer.h"

namespace engine_test {

// Hands out texture handles without decoding: the size of a PNG comes from its header,
// the size of a text from its length.
class FakeGraphicsDevice : public engine::GraphicsDevice {
public:
    static constexpr int kGlyphWidth = 10;

    void prefetch(const std::vector<std::string>& fullPaths) override { prefetchedPaths = fullPaths; }
    bool loadAhead(const std::string& fullPath) override {
        return std::none_of(stillDecoding.begin(), stillDecoding.end(),
                            [&](const std::string& part) { return fullPath.find(part) != std::string::npos; });
    }
    unsigned loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) override;
    unsigned createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text, int hAlign,
                               int& width, int& height, std::string& error) override;
    void destroyTexture(unsigned handle) override { destroyed.push_back(handle); }
    void render(const engine::Renderer& list) override;
    void setClipRect(bool, engine::Rect) override {}
    void present() override {}

    std::vector<std::string> prefetchedPaths;  // the last batch
    std::vector<std::string> stillDecoding;    // parts of the paths not ready to load yet
    std::vector<std::string> loadedPaths;
    std::vector<unsigned> destroyed;
    int renderCount = 0;
    std::size_t lastCommandCount = 0;

private:
    unsigned nextHandle_ = 1;
};

// A PNG signature and IHDR chunk (all a size check reads) for a picture of this size.
std::string pngHeader(int width, int height);

}  // namespace engine_test
