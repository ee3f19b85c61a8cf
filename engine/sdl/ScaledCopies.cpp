/*
 * Keeps scaled pictures keyed by handle, source rectangle and size, and renders a missing one into
 * a target texture on request. startFrame sets the frame number and byte budget that find works
 * with, so it comes before the frame's lookups. Making room spares the entries used in the current
 * frame, so a texture returned by find stays valid until the next startFrame, unless forget
 * removes it.
 */
#include "sdl/ScaledCopies.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kBytesPerTexel = 4;
// Room for the scaled pictures of a few full frames, and never less than this.
constexpr std::size_t kFramesOfBudget = 3;
constexpr std::size_t kLeastBudget = 32u << 20;

std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerTexel;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

// Must run while the renderer still exists, since destroying an SDL renderer also frees its
// textures.
ScaledCopies::~ScaledCopies() {
    for (const Entry& entry : entries_) {
        if (entry.copy) {
            SDL_DestroyTexture(entry.copy);
        }
    }
}

void ScaledCopies::startFrame(std::size_t frameBytes) {
    ++frame_;
    // A 1920 x 1080 frame at 4 bytes a texel asks for 8,294,400 x 3 = 24,883,200 bytes, so the
    // floor of 33,554,432 applies.
    budget_ = std::max(kLeastBudget, frameBytes * kFramesOfBudget);
}

SDL_Texture* ScaledCopies::find(unsigned handle, SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.handle == handle && e.width == width && e.height == height && sameRect(e.source, source);
    });
    if (entry != entries_.end()) {
        entry->lastUsed = frame_;
        return entry->copy;
    }
    makeRoomFor(bytesOf(width, height));
    SDL_Texture* copy = makeCopy(texture, source, width, height);
    if (copy) {
        entries_.push_back({handle, source, width, height, copy, frame_});
        bytes_ += bytesOf(width, height);
    }
    return copy;
}

// Nearest-texel scaling with nothing blended: the copy holds exactly the texels the
// scaled copy would have shown, alpha and all.
SDL_Texture* ScaledCopies::makeCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        return nullptr;
    }
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blendMode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    const bool drawn =
        SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
    // Target and blend mode are put back before the result is looked at, so a failed copy leaves
    // them as they were too.
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetTextureBlendMode(texture, blendMode);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

// The budget is soft: once everything left was used this frame, the loop gives up and the new copy
// goes over it.
void ScaledCopies::makeRoomFor(std::size_t bytes) {
    while (bytes_ + bytes > budget_) {
        std::size_t oldest = entries_.size();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const bool usable = entries_[i].lastUsed < frame_;
            if (usable && (oldest == entries_.size() || entries_[i].lastUsed < entries_[oldest].lastUsed)) {
                oldest = i;
            }
        }
        if (oldest == entries_.size()) {
            return;
        }
        drop(oldest);
    }
}

void ScaledCopies::forget(unsigned handle) {
    // Runs backwards because drop moves the last entry into the gap: with four entries, dropping 1
    // puts entry 3 there, which has already been checked.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].handle == handle) {
            drop(i);
        }
    }
}

void ScaledCopies::drop(std::size_t index) {
    Entry& entry = entries_[index];
    SDL_DestroyTexture(entry.copy);
    // The size is read before the slot is overwritten, because entry refers to that slot.
    bytes_ -= bytesOf(entry.width, entry.height);
    entries_[index] = entries_.back();
    entries_.pop_back();
}

}  // namespace engine
