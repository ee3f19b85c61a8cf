/*
 * Forwards both texture-making calls to the inner device and adds to its totals only when a
 * nonzero handle comes back.
 */
#include "RecordingDevice.h"

namespace bench {

namespace {
constexpr std::size_t kBytesPerTexel = 4;
}

unsigned RecordingDevice::loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) {
    const unsigned handle = inner_.loadTexture(fullPath, width, height, error);
    // A file loaded twice is listed twice.
    if (handle != 0) {
        loadedFiles_.push_back(fullPath);
    }
    count(handle, width, height);
    return handle;
}

unsigned RecordingDevice::createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text,
                                            int hAlign, int& width, int& height, std::string& error) {
    const unsigned handle = inner_.createTextTexture(fontPath, pixelSize, utf8Text, hAlign, width, height, error);
    count(handle, width, height);
    return handle;
}

void RecordingDevice::count(unsigned handle, int width, int height) {
    if (handle != 0) {
        // Bytes are added up over all textures made; destroying one subtracts nothing. A 100x50
        // texture adds 20,000.
        decodedBytes_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerTexel;
    }
}

}  // namespace bench
