#pragma once
#include <string>

#include "core/Engine.h"

namespace desktop {

// What the desktop host draws over the game: the game's pencil font and LED digits, on the
// game's plain white picture, tinted.
inline constexpr const char* kPenFont = "fonts/NanumPen.ttf";
inline constexpr const char* kDigitFont = "fonts/ledboard.ttf";
inline constexpr const char* kPaperPicture = "res/background/court/bsk_white@1920.png";

struct TextStyle {
    const char* font;
    float size;  // design pixels
    engine::Color3 colour;
};

// Design pixels (a 1920 x 1080 screen) to window pixels, so that the host's overlays fit
// any window whole.
float hostOverlayScale();
// The paper picture tinted and stretched to `size` window pixels, anchored at its lower left.
engine::Sprite* createPaper(engine::Size size, engine::Color3 tint, std::uint8_t opacity);
engine::Label* createText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor);

// A modal card over the running scene. Until a click or the back key closes it, it takes
// every touch and every key, so the game receives none (the pause menu under it has paused
// the director, but touches and keys would still reach it).
class DesktopHostPanel : public engine::Layer {
public:
    // The card's own coordinates: design pixels, origin at its lower left.
    static constexpr engine::Size kCardSize{1600.0f, 960.0f};
    static constexpr int kZOrder = 10000;

    // Adds the panel to the running scene above everything. Refused (one log line) when
    // there is no running scene or a panel is open already.
    static void open(DesktopHostPanel* panel);
    static DesktopHostPanel* findOpen();

    void onEnter() override;
    void onExit() override;
    void close();

protected:
    bool initWithTitle(const char* name, const std::string& title);
    void addText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor);

private:
    void registerListeners();
    void unregisterListeners();

    engine::Node* card_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    engine::EventListenerKeyboard* keyListener_ = nullptr;
};

}  // namespace desktop
