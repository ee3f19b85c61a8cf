#include "sdl/SdlView.h"

#include <utility>

namespace engine {

SdlView::SdlView(std::string title, Size frameSize, GraphicsDevice& device) :
    title_(std::move(title)), frameSize_(frameSize), device_(device), scissor_{{0, 0}, frameSize} {}

void SdlView::setScissorEnabled(bool enabled) {
    scissorEnabled_ = enabled;
    device_.setClipRect(enabled, scissor_);
}

// Like a GL scissor box, a new rectangle takes effect at once while the test is on.
void SdlView::setScissorInPoints(float x, float y, float w, float h) {
    scissor_ = Rect{{x, y}, {w, h}};
    if (scissorEnabled_) {
        device_.setClipRect(true, scissor_);
    }
}

}  // namespace engine
