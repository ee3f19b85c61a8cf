#pragma once
#include <string>

#include "core/GraphicsDevice.h"
#include "core/View.h"

namespace engine {

// The engine's view of an SDL drawing target: its title, its pixel size and the scissor,
// which it hands to the graphics device.
class SdlView : public View {
public:
    SdlView(std::string title, Size frameSize, GraphicsDevice& device);

    const std::string& getTitle() const override { return title_; }
    Size getFrameSize() const override { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    void setScissorEnabled(bool enabled) override;
    void setScissorInPoints(float x, float y, float w, float h) override;

private:
    std::string title_;
    Size frameSize_;
    GraphicsDevice& device_;
    bool scissorEnabled_ = false;
    Rect scissor_;
};

}  // namespace engine
