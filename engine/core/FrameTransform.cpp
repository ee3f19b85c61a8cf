/*
 * Chooses a frame shape for a window, then computes the scale and offset that place the frame
 * there; toFrame() undoes what toWindow() does.
 */
#include "core/FrameTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Rounding down keeps the frame inside the window and its shape inside the range.
Size FrameTransform::frameFor(Size window) {
    // Written as a negation so that NaN is caught along with zero and negative sizes.
    if (!(window.width > 0.0f) || !(window.height > 0.0f)) {
        return window;
    }
    const float shape = window.width / window.height;
    // A 2000x900 window is wider than 16:9, so its frame becomes 1600x900.
    if (shape > kWidest) {
        return {std::floor(window.height * kWidest), window.height};
    }
    if (shape < kNarrowest) {
        return {window.width, std::floor(window.width / kNarrowest)};
    }
    return window;
}

FrameTransform FrameTransform::fit(Size frame, Size window) {
    FrameTransform t{frame, window, 1.0f, {}};
    // Scale 1 is kept for an empty size, so toFrame() does not divide by zero.
    if (!(frame.width > 0.0f) || !(frame.height > 0.0f) || !(window.width > 0.0f) || !(window.height > 0.0f)) {
        return t;
    }
    // The smaller ratio lets both sides fit.
    t.scale = std::min(window.width / frame.width, window.height / frame.height);
    // Whole-pixel margins keep the frame's edges sharp.
    t.offset = {std::floor((window.width - frame.width * t.scale) / 2.0f),
                std::floor((window.height - frame.height * t.scale) / 2.0f)};
    return t;
}

Vec2 FrameTransform::toFrame(Vec2 windowPoint) const {
    return {(windowPoint.x - offset.x) / scale, (windowPoint.y - offset.y) / scale};
}

Rect FrameTransform::toWindow(Rect frameRect) const {
    return {toWindow(frameRect.origin), {frameRect.size.width * scale, frameRect.size.height * scale}};
}

}  // namespace engine
