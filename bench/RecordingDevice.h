/*
 * Sits between the director and a real graphics device, forwarding calls while it keeps a tally of
 * loaded files and texture bytes. The wrapped device is held by reference and not owned, so it
 * must stay alive for as long as calls come through.
 */
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/GraphicsDevice.h"
#include "core/Renderer.h"

namespace bench {

// Passes everything to the real device and remembers what was decoded: the picture
// files in load order and the bytes of every texture made (4 per texel).
class RecordingDevice : public engine::GraphicsDevice {
public:
    explicit RecordingDevice(engine::GraphicsDevice& inner) : inner_(inner) {}

    unsigned loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) override;
    unsigned createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text, int hAlign,
                               int& width, int& height, std::string& error) override;
    // Work done ahead is passed on without touching the tally.
    void prefetch(const std::vector<std::string>& fullPaths) override { inner_.prefetch(fullPaths); }
    bool loadAhead(const std::string& fullPath) override { return inner_.loadAhead(fullPath); }
    // The byte total is not reduced here: it tells what was made over the whole run, not what is
    // alive now.
    void destroyTexture(unsigned handle) override { inner_.destroyTexture(handle); }
    void render(const engine::Renderer& list) override { inner_.render(list); }
    void prepare(const engine::Renderer& list) override { inner_.prepare(list); }
    void setClipRect(bool enabled, engine::Rect windowPixels) override { inner_.setClipRect(enabled, windowPixels); }
    void present() override { inner_.present(); }

    // A reference to the live list, valid only as long as the recorder.
    const std::vector<std::string>& loadedFiles() const { return loadedFiles_; }
    std::size_t decodedBytes() const { return decodedBytes_; }

private:
    void count(unsigned handle, int width, int height);

    engine::GraphicsDevice& inner_;
    std::vector<std::string> loadedFiles_;
    std::size_t decodedBytes_ = 0;
};

}  // namespace bench
