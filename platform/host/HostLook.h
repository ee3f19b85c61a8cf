#pragma once
#include <cstdint>
#include <string>

#include "core/Engine.h"

namespace host {

// What the desktop host draws with: the game's hand-written font on the game's paper, a
// sheet with a pencil border cut in nine so that it takes any size, and the dimmed paper
// of the game's menus behind a panel. Sizes are design pixels of a 1920 x 1080 screen.
inline constexpr const char* kPenFont = "fonts/NanumPen.ttf";

inline constexpr engine::Color3 kInk{40, 40, 44};
inline constexpr engine::Color3 kPencil{105, 105, 110};
inline constexpr engine::Color3 kFaint{165, 165, 168};

struct TextStyle {
    const char* font;
    float size;  // design pixels
    engine::Color3 colour;
};

// Design pixels to window pixels for the host's panels, so that they fit any window whole.
float hostOverlayScale();
// A sheet of paper of `size` (in its parent's units), anchored at its lower left: the
// corners as drawn, the edges and the middle stretched.
engine::Node* createPaperSheet(engine::Size size);
// The dimmed paper stretched over `size` window pixels, anchored at its lower left.
engine::Sprite* createBackdrop(engine::Size size);
engine::Label* createText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor);
// Shrinks a label that is wider than `room`, keeping its proportions.
void fitWidth(engine::Label* label, float room);
// A paper button of `size` named `name`, its words in the middle, centred at `at`.
engine::Node* createPaperButton(const std::string& name, const std::string& text, engine::Vec2 at, engine::Size size);
// Whether a scene point lies on a node's content, placed as it is drawn.
bool covers(const engine::Node& node, engine::Vec2 point);

}  // namespace host
