#pragma once
#include "core/Math.h"

namespace engine {

// The game lays out once, at launch, on a frame whose shape is the window's, held within
// the range of shapes its layout was made for (5:4 to 16:9). The window then shows that
// frame as large as it fits, centred, with margins where the shapes differ. Drawing and
// pointer input both go through this one transform, so a button is hit where it is drawn.
// Frame and window are counted in pixels from the lower left, y up.
struct FrameTransform {
    Size frame;
    Size window;
    float scale = 1.0f;
    Vec2 offset;  // the frame's lower left corner in the window

    static constexpr float kNarrowest = 5.0f / 4.0f;
    static constexpr float kWidest = 16.0f / 9.0f;

    // The largest frame of a shape within the range that fits the window, in whole pixels.
    static Size frameFor(Size window);
    // The frame scaled to fit the window (either way) and centred in it.
    static FrameTransform fit(Size frame, Size window);

    Vec2 toWindow(Vec2 framePoint) const { return offset + framePoint * scale; }
    Vec2 toFrame(Vec2 windowPoint) const;
    Rect toWindow(Rect frameRect) const;
    Rect frameInWindow() const { return toWindow(Rect{{0, 0}, frame}); }
    // Nothing but a copy: the frame fills the window at its own size.
    bool isIdentity() const { return scale == 1.0f && offset == Vec2{} && frame == window; }
};

}  // namespace engine
