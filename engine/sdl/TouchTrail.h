#pragma once
#include <SDL_render.h>

#include <array>

#include "core/EventDispatcher.h"
#include "core/FrameTransform.h"
#include "core/Math.h"

namespace engine {

// The player's touch drawn over the scene while a replay plays, so that a watcher sees
// what was pressed: a soft pencil-grey dot where the touch is, following its moves, that
// fades out over kFadeSeconds once the touch ends. Time counts in game steps, so the dot
// fades alike at any display rate. Drawn onto the renderer after the scene, before present.
class TouchTrail {
public:
    static constexpr float kFadeSeconds = 0.4f;

    TouchTrail();

    void follow(EventDispatcher::Input input, Vec2 framePoint);
    void advance(float seconds);
    // 0 (not shown) to 1 (pressed).
    float opacity() const;
    // False when there was nothing to draw.
    bool draw(SDL_Renderer* renderer, const FrameTransform& shown);

private:
    static constexpr int kSegments = 32;
    // The centre, a ring where the dot is still solid and a ring where it has faded out.
    using Vertices = std::array<SDL_Vertex, 1 + 2 * kSegments>;

    void place(const FrameTransform& shown, float outputHeight, float alpha);

    Vec2 at_;
    bool pressed_ = false;
    float sinceRelease_ = kFadeSeconds;
    Vertices vertices_{};
    std::array<int, 9 * kSegments> indices_{};
};

}  // namespace engine
