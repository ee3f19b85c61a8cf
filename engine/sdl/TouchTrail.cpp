#include "sdl/TouchTrail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A soft graphite grey, about the pencil lines of the pictures.
constexpr SDL_Color kGraphite{58, 58, 64, 255};
constexpr float kSolidAlpha = 0.6f;
// The dot's size as a share of the frame's height, and where its edge begins to soften.
constexpr float kRadius = 0.032f;
constexpr float kSolidPart = 0.45f;

}  // namespace

// The triangles never change: a fan from the centre to the solid ring, and a band of two
// triangles a segment from the solid ring out to the faded one.
TouchTrail::TouchTrail() {
    std::size_t next = 0;
    for (int i = 0; i < kSegments; ++i) {
        const int j = (i + 1) % kSegments;
        const int solid = 1 + i, solidNext = 1 + j, faded = 1 + kSegments + i, fadedNext = 1 + kSegments + j;
        for (int index : {0, solid, solidNext, solid, faded, fadedNext, solid, fadedNext, solidNext}) {
            indices_[next++] = index;
        }
    }
}

void TouchTrail::follow(EventDispatcher::Input input, Vec2 framePoint) {
    switch (input) {
        case EventDispatcher::Input::TouchBegan:
        case EventDispatcher::Input::TouchMoved:
            at_ = framePoint;
            pressed_ = true;
            break;
        case EventDispatcher::Input::TouchEnded:
        case EventDispatcher::Input::TouchCancelled:
            at_ = framePoint;
            pressed_ = false;
            sinceRelease_ = 0;
            break;
        case EventDispatcher::Input::KeyReleased: break;
    }
}

void TouchTrail::advance(float seconds) {
    if (!pressed_) {
        sinceRelease_ = std::min(sinceRelease_ + seconds, kFadeSeconds);
    }
}

float TouchTrail::opacity() const { return pressed_ ? 1.0f : 1.0f - sinceRelease_ / kFadeSeconds; }

void TouchTrail::place(const FrameTransform& shown, float outputHeight, float alpha) {
    const Vec2 centre = shown.toWindow(at_);
    const float radius = kRadius * shown.frame.height * shown.scale;
    const auto vertex = [&](float x, float y, float share) {
        const auto a = static_cast<Uint8>(std::lround(255.0f * kSolidAlpha * alpha * share));
        return SDL_Vertex{{x, outputHeight - y}, {kGraphite.r, kGraphite.g, kGraphite.b, a}, {0, 0}};
    };
    vertices_[0] = vertex(centre.x, centre.y, 1.0f);
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        const float cx = std::cos(angle), cy = std::sin(angle);
        vertices_[1 + i] = vertex(centre.x + cx * radius * kSolidPart, centre.y + cy * radius * kSolidPart, 1.0f);
        vertices_[1 + kSegments + i] = vertex(centre.x + cx * radius, centre.y + cy * radius, 0.0f);
    }
}

// Untextured geometry blends by the renderer's draw mode, which is set for the dot alone.
bool TouchTrail::draw(SDL_Renderer* renderer, const FrameTransform& shown) {
    const float alpha = opacity();
    if (alpha <= 0.0f) {
        return false;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    place(shown, static_cast<float>(height), alpha);
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    SDL_SetRenderDrawBlendMode(renderer, previous);
    return true;
}

}  // namespace engine
