#pragma once
#include <string>
#include <vector>

#include "core/FrameTransform.h"
#include "core/Math.h"

namespace engine {

class Renderer;

// What a backend gives the engine for pictures: decoding, text rendering and drawing.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // Pictures about to be loaded, in the order they will be: a device may start decoding
    // them now, all at once. Loading is the same either way.
    virtual void prefetch(const std::vector<std::string>& /*fullPaths*/) {}
    // Does a frame's share of loading this file ahead, waiting for nothing (its decoding,
    // a part of its texture); true once loadTexture() takes it at once.
    virtual bool loadAhead(const std::string& /*fullPath*/) { return true; }
    // 0 on failure, with `error` saying why.
    virtual unsigned loadTexture(const std::string& fullPath, int& width, int& height, std::string& error) = 0;
    virtual unsigned createTextTexture(const std::string& fontPath, int pixelSize, const std::string& utf8Text,
                                       int hAlign, int& width, int& height, std::string& error) = 0;
    virtual void destroyTexture(unsigned handle) = 0;
    // Draws the list onto a white-cleared frame; custom commands run in order.
    virtual void render(const Renderer& list) = 0;
    // Quads a coming frame will draw: a device may ready ahead, in spare time, what drawing
    // them takes (a picture at another size). Nothing is drawn; the frames are the same either way.
    virtual void prepare(const Renderer& /*list*/) {}
    // Where the game's frame lies in the output; the list and clip rectangles are in frame
    // pixels. Until it is set, the frame is the whole output.
    virtual void setFrameTransform(const FrameTransform& /*transform*/) {}
    virtual void setClipRect(bool enabled, Rect framePixels) = 0;
    virtual void present() = 0;
};

}  // namespace engine
