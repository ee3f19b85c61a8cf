#include "sdl/draw/FrameChanges.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/ReserveAhead.h"

namespace engine {

namespace {

// How far ahead a resynchronisation looks for a quad that appeared or vanished.
constexpr std::size_t kLookAhead = 24;
// Redrawing most of the frame in parts costs more than drawing it whole.
constexpr double kMostOfTheFrame = 0.7;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameCopy(const UprightCopy& a, const UprightCopy& b) {
    return sameRect(a.source, b.source) && sameRect(a.destination, b.destination) && sameColour(a.colour, b.colour);
}

// A drifting picture keeps its pixels while its corners move within them.
bool samePixels(const DrawnQuad& a, const DrawnQuad& b) {
    if (a.copied || b.copied) {
        return a.copied && b.copied && sameCopy(a.copy, b.copy);
    }
    return std::memcmp(a.corners, b.corners, sizeof a.corners) == 0;
}

bool sameQuad(const DrawnQuad& a, const DrawnQuad& b) {
    return a.texture == b.texture && a.textureVersion == b.textureVersion && sameRect(a.clip, b.clip) &&
           samePixels(a, b);
}

constexpr std::size_t kNotFound = SIZE_MAX;

// How many quads after `from` come before `quad` (within the look-ahead), or kNotFound.
std::size_t distanceAhead(const std::vector<DrawnQuad>& quads, std::size_t from, const DrawnQuad& quad) {
    const std::size_t end = std::min(quads.size(), from + 1 + kLookAhead);
    for (std::size_t i = from + 1; i < end; ++i) {
        if (sameQuad(quads[i], quad)) {
            return i - from;
        }
    }
    return kNotFound;
}

}  // namespace

// Both lists get the room: they trade places at the end of every frame.
void FrameChanges::start(Size output, bool cleared, std::size_t quads) {
    reserveAhead(current_, quads);
    reserveAhead(previous_, quads);
    current_.clear();
    output_ = output;
    cleared_ = cleared;
}

bool FrameChanges::finish(DirtyRegion& changed, bool comparable) {
    changed.clear();
    const bool partial = comparable && known_ && settingsMatch() && compare(changed);
    std::swap(previous_, current_);
    previousOutput_ = output_;
    previousCleared_ = cleared_;
    known_ = true;
    return partial;
}

bool FrameChanges::settingsMatch() const { return output_ == previousOutput_ && cleared_ == previousCleared_; }

bool FrameChanges::compare(DirtyRegion& changed) const {
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < previous_.size() && now < current_.size()) {
        if (sameQuad(previous_[old], current_[now])) {
            ++old;
            ++now;
            continue;
        }
        // Quads vanished before this frame's next one, or appeared before the last frame's.
        const std::size_t vanished = distanceAhead(previous_, old, current_[now]);
        const std::size_t appeared = distanceAhead(current_, now, previous_[old]);
        if (vanished != kNotFound && vanished <= appeared) {
            for (const std::size_t end = old + vanished; old < end; ++old) {
                changed.add(previous_[old].bounds);
            }
        } else if (appeared != kNotFound) {
            for (const std::size_t end = now + appeared; now < end; ++now) {
                changed.add(current_[now].bounds);
            }
        } else {
            changed.add(previous_[old++].bounds);
            changed.add(current_[now++].bounds);
        }
    }
    for (; old < previous_.size(); ++old) {
        changed.add(previous_[old].bounds);
    }
    for (; now < current_.size(); ++now) {
        changed.add(current_[now].bounds);
    }
    return double(changed.area()) <= kMostOfTheFrame * double(output_.width) * double(output_.height);
}

}  // namespace engine
