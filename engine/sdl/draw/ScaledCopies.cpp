/*
 * Keeps scaled copies of texture regions, looked up by handle, region and size. On a miss, find()
 * first tries a one-colour tile, then a full copy whose visible box is read back from the texture
 * itself. The frame number and budget set by startFrame() decide which entries may be evicted, so
 * it has to run before a frame's lookups. Copying and reading back both redirect the renderer, and
 * put its previous target back afterwards.
 */
#include "sdl/draw/ScaledCopies.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kBytesPerTexel = 4;
// Room for the scaled pictures of a few full frames, and never less than this.
constexpr std::size_t kFramesOfBudget = 3;
constexpr std::size_t kLeastBudget = 32u << 20;
constexpr Uint32 kAlphaMask = 0xff000000u;  // ARGB8888
// Regions up to this many texels are looked at for a single colour before they are
// scaled; larger ones are pictures, not washes.
constexpr int kMostProbedTexels = 512 * 512;
// A tile large enough that a frame takes a handful of them, small enough to be no burden.
constexpr int kTileSide = 512;

std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerTexel;
}

// find() adds this amount and drop() subtracts it, so both must use the same rule or bytes_
// drifts. A 512 x 512 tile counts 1,048,576 bytes, whatever size it is shown at.
std::size_t heldBytes(const ScaledCopy& copy, int width, int height) {
    return copy.tiled() ? bytesOf(copy.tileWidth, copy.tileHeight) : bytesOf(width, height);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

// The renderer must still exist here, since SDL destroys a renderer's textures along with it.
ScaledCopies::~ScaledCopies() {
    for (const Entry& entry : entries_) {
        SDL_DestroyTexture(entry.copy.texture);
    }
}

void ScaledCopies::startFrame(std::size_t frameBytes) {
    ++frame_;
    // With `frameBytes` at 8,294,400 (1920 x 1080), three frames make 24,883,200, so the floor of
    // 33,554,432 applies; at 14,745,600 (2560 x 1440) the budget is 44,236,800.
    budget_ = std::max(kLeastBudget, frameBytes * kFramesOfBudget);
}

// The pointer returned points into entries_: a later find() that adds or evicts, or a forget(),
// can invalidate it. `texture` is not part of the lookup, so a handle given to another texture
// must go through forget() first.
const ScaledCopy* ScaledCopies::find(unsigned handle, SDL_Texture* texture, bool opaque, const SDL_Rect& source,
                                     int width, int height) {
    auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.handle == handle && e.width == width && e.height == height && sameRect(e.source, source);
    });
    if (entry != entries_.end()) {
        entry->lastUsed = frame_;
        return &entry->copy;
    }
    std::optional<ScaledCopy> made = uniformTile(handle, texture, source, width, height);
    if (!made) {
        // Room is made before the copy is created, so that old textures are released before the
        // new one takes memory.
        makeRoomFor(bytesOf(width, height));
        SDL_Texture* copy = makeCopy(texture, source, width, height);
        if (!copy) {
            return nullptr;
        }
        made = ScaledCopy{copy, opaque ? SDL_Rect{0, 0, width, height} : visibleBox(copy, width, height)};
    } else {
        makeRoomFor(heldBytes(*made, width, height));
    }
    entries_.push_back({handle, source, width, height, *made, frame_});
    bytes_ += heldBytes(*made, width, height);
    return &entries_.back().copy;
}

// Leaves lastUsed alone, so asking does not protect a copy from eviction.
bool ScaledCopies::holds(unsigned handle, const SDL_Rect& source, int width, int height) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.handle == handle && e.width == width && e.height == height && sameRect(e.source, source);
    });
}

// Nearest-texel scaling of one colour gives that colour: when every texel of the region,
// read back unscaled, is the same, any copy of it is the tile.
std::optional<ScaledCopy> ScaledCopies::uniformTile(unsigned handle, SDL_Texture* texture, const SDL_Rect& source,
                                                    int width, int height) {
    const int texels = source.w * source.h;
    const auto sameRegion = [&](const Region& r) { return r.handle == handle && sameRect(r.source, source); };
    // Probing pays only for a small region that is enlarged: 200 x 200 shown at 1920 x 1080 is
    // 40,000 texels against 2,073,600. Regions already known to be mixed skip the read-back.
    if (texels > kMostProbedTexels || texels >= width * height ||
        std::any_of(notOneColour_.begin(), notOneColour_.end(), sameRegion)) {
        return std::nullopt;
    }
    SDL_Texture* probe = makeCopy(texture, source, source.w, source.h);
    if (!probe) {
        return std::nullopt;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    Uint32 texel = 0;
    const bool uniform = SDL_SetRenderTarget(renderer_, probe) == 0 && rowsOfOneTexel(source.w, source.h, texel);
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_DestroyTexture(probe);
    // A failed read-back also counts as not uniform and is remembered; the region then gets an
    // ordinary copy.
    if (!uniform) {
        notOneColour_.push_back({handle, source});
        return std::nullopt;
    }
    const int tileWidth = std::min(width, kTileSide);
    const int tileHeight = std::min(height, kTileSide);
    SDL_Texture* tile = makeCopy(texture, source, tileWidth, tileHeight);
    if (!tile) {
        return std::nullopt;
    }
    // The box is in the coordinates of the full shown size, not of the tile. Alpha is the same
    // throughout, so either all of it is visible or none.
    const SDL_Rect visible = (texel & kAlphaMask) != 0 ? SDL_Rect{0, 0, width, height} : SDL_Rect{0, 0, 0, 0};
    return ScaledCopy{tile, visible, tileWidth, tileHeight};
}

bool ScaledCopies::rowsOfOneTexel(int width, int height, Uint32& texel) {
    row_.resize(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const SDL_Rect line{0, y, width, 1};
        if (SDL_RenderReadPixels(renderer_, &line, SDL_PIXELFORMAT_ARGB8888, row_.data(), width * 4) != 0) {
            return false;
        }
        // The first texel of the first row is the reference for every later row.
        if (y == 0) {
            texel = row_.front();
        }
        if (std::any_of(row_.begin(), row_.end(), [texel](Uint32 t) { return t != texel; })) {
            return false;
        }
    }
    return true;
}

// Read back row by row from the copy just drawn: exactly the texels it shows, whatever
// way SDL picked them when scaling. A copy that cannot be read back is visible whole.
SDL_Rect ScaledCopies::visibleBox(SDL_Texture* copy, int width, int height) {
    // visibleRows() reads into row_ without sizing it, so this must come first.
    row_.resize(static_cast<std::size_t>(width));
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_Rect box{0, 0, width, height};
    if (SDL_SetRenderTarget(renderer_, copy) == 0) {
        box = visibleRows(width, height);
    }
    SDL_SetRenderTarget(renderer_, previousTarget);
    return box;
}

SDL_Rect ScaledCopies::visibleRows(int width, int height) {
    const auto visible = [](Uint32 texel) { return (texel & kAlphaMask) != 0; };
    // The bounds start inverted, so a copy with no visible texel ends with `left` >= `right` and
    // gives the empty box.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const SDL_Rect line{0, y, width, 1};
        if (SDL_RenderReadPixels(renderer_, &line, SDL_PIXELFORMAT_ARGB8888, row_.data(), width * 4) != 0) {
            return {0, 0, width, height};
        }
        const auto first = std::find_if(row_.begin(), row_.end(), visible);
        if (first != row_.end()) {
            left = std::min(left, static_cast<int>(first - row_.begin()));
            // base() of the reverse search is one past the last visible texel, so `right` is
            // exclusive: texels 2 to 5 give `left` 2, `right` 6 and a width of 4.
            right = std::max(right,
                             static_cast<int>(std::find_if(row_.rbegin(), row_.rend(), visible).base() - row_.begin()));
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{0, 0, 0, 0};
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
    // Blending would mix the texels with what the new target holds. The texture's own mode is put
    // back below, because the caller's texture is changed here.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    const bool drawn =
        SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetTextureBlendMode(texture, blendMode);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

// Evicts the least recently used entries until the new bytes fit. Those used in the current frame
// are kept even if the budget is then exceeded, so copies already drawn from this frame are not
// made again within it.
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
    std::erase_if(notOneColour_, [handle](const Region& r) { return r.handle == handle; });
    // Walking backwards is what makes drop() usable here: the last entry it moves into the gap has
    // already been checked.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].handle == handle) {
            drop(i);
        }
    }
}

void ScaledCopies::drop(std::size_t index) {
    Entry& entry = entries_[index];
    SDL_DestroyTexture(entry.copy.texture);
    // `entry` refers to the slot itself, so its size must be subtracted before the last entry
    // overwrites it. The order of entries_ is not kept.
    bytes_ -= heldBytes(entry.copy, entry.width, entry.height);
    entries_[index] = entries_.back();
    entries_.pop_back();
}

}  // namespace engine
