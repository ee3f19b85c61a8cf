#pragma once
#include <functional>
#include <string>

#include "core/Math.h"

namespace engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The window the director draws into. The backend registers a factory; the game creates
// the view at launch if the platform has not made one already.
class View {
public:
    virtual ~View() = default;
    static View* create(const std::string& title);  // null when no factory is set
    static void setFactory(std::function<View*(const std::string& title)> factory);
    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes getContextAttributes();

    virtual const std::string& getTitle() const = 0;
    virtual Size getFrameSize() const = 0;  // drawable size in pixels
    // Scissor in window pixels (origin lower left); applies to what is drawn after it.
    virtual void setScissorEnabled(bool enabled) = 0;
    virtual void setScissorInPoints(float x, float y, float w, float h) = 0;
};

}  // namespace engine
