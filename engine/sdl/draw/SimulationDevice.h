#pragma once
#include <string>

#include "core/GraphicsDevice.h"
#include "sdl/draw/FontCache.h"

namespace engine {

// A graphics device for a run that only simulates: what the game's layout reads of a
// picture is its size, so a picture file's size comes from its header and nothing is
// decoded; a text is laid out by the font to get the size a drawn one would have, and
// then forgotten. Nothing is drawn or shown; handles only count up.
class SimulationDevice : public GraphicsDevice {
public:
    SimulationDevice() = default;
    SimulationDevice(const SimulationDevice&) = delete;
    SimulationDevice& operator=(const SimulationDevice&) = delete;

    unsigned loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) override;
    unsigned createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text, int hAlign,
                               int& width, int& height, std::string& error) override;
    void destroyTexture(unsigned /*handle*/) override {}
    void render(const Renderer& /*list*/) override {}
    void setClipRect(bool /*enabled*/, Rect /*framePixels*/) override {}
    void present() override {}

private:
    FontCache fonts_;
    unsigned lastHandle_ = 0;
};

// The pixel size a PNG file's header gives; false, with `error` set, when the file cannot
// be read or is no PNG.
bool readPngSize(const std::string& path, int& width, int& height, std::string& error);

}  // namespace engine
