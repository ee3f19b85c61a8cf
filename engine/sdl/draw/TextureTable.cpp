// The texture handles the engine holds, and the SDL textures behind them.
#include "sdl/draw/TextureTable.h"

#include <algorithm>

namespace engine {

// Destroying an SDL renderer frees its textures too, so the table has to go before the renderer
// does.
TextureTable::~TextureTable() {
    for (const TextureSlot& slot : slots_) {
        if (slot.texture) {
            SDL_DestroyTexture(slot.texture);
        }
    }
}

unsigned TextureTable::add(SDL_Texture* texture, TexelSurvey survey) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The version grows with every add and is never reset by destroy(), so a reused handle still
    // shows a new picture.
    TextureSlot slot{texture, {float(width), float(height)}, survey.opaque, survey.blank, ++lastVersion_, {}};
    slot.visible = std::move(survey.visible);
    // The first free slot is taken before the table grows: with handles 1 to 3 live, destroying 2
    // makes the next add return 2 again.
    auto freeSlot = std::find_if(slots_.begin(), slots_.end(), [](const TextureSlot& s) { return !s.texture; });
    if (freeSlot == slots_.end()) {
        slots_.push_back(std::move(slot));
        return static_cast<unsigned>(slots_.size());
    }
    *freeSlot = std::move(slot);
    return static_cast<unsigned>(freeSlot - slots_.begin()) + 1;
}

void TextureTable::destroy(unsigned handle) {
    // A handle that is zero, out of range or already destroyed is ignored.
    if (const TextureSlot* slot = find(handle)) {
        SDL_DestroyTexture(slot->texture);
        slots_[handle - 1] = TextureSlot{};
    }
}

// The pointer leads into the vector, so it must not be kept across add(), which may move the
// slots.
const TextureSlot* TextureTable::find(unsigned handle) const {
    if (handle == 0 || handle > slots_.size() || !slots_[handle - 1].texture) {
        return nullptr;
    }
    return &slots_[handle - 1];
}

std::size_t TextureTable::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const TextureSlot& s) { return s.texture != nullptr; }));
}

}  // namespace engine
