#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "host/HostLook.h"
#include "host/InputKind.h"

namespace host {

struct PanelButton {
    std::string name;  // of its node
    std::string text;
    std::function<void()> press;
};

// A modal sheet of paper over the running scene, sized to what it holds, with a title at
// the top and how to close it at the foot. Until a click or the back key closes it, it
// takes every touch and every key, so the game receives none (the pause menu under it has
// paused the director, but touches and keys would still reach it). A click that ends on
// one of its buttons presses that button instead, and the panel stays; what else it holds
// never keeps it open, so that a replay of the session, wherever it plays, sees the same.
class HostPanel : public engine::Layer {
public:
    static constexpr int kZOrder = 10000;
    // The room the title and the closing hint take on the sheet, besides its body.
    static constexpr float kTitleRoom = 150.0f;
    static constexpr float kHintRoom = 100.0f;

    // Adds the panel to the running scene above everything. Refused (one log line) when
    // there is no running scene or a panel is open already.
    static void open(HostPanel* panel);
    static HostPanel* findOpen();

    void onEnter() override;
    void onExit() override;
    void close();
    // The sheet, whose own coordinates are design pixels from its lower left.
    const engine::Node* sheet() const { return card_; }

protected:
    // A sheet `bodySize` big between the title and the hint.
    bool initWithTitle(const char* name, const std::string& title, engine::Size bodySize, InputKind input);
    engine::Label* addText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor);
    // A picture file at `at` (its middle), at its own size in design pixels.
    engine::Sprite* addPicture(const char* file, engine::Vec2 at);
    // A paper button of `size` with its words, centred at `at`.
    void addButton(PanelButton button, engine::Vec2 at, engine::Size size);
    float width() const { return card_->getContentSize().width; }
    engine::Node* card() { return card_; }
    // A click that ended on no button closes the panel; its content sees where first.
    virtual void tappedBesideButtons(engine::Vec2 /*location*/) {}

private:
    struct Button {
        engine::Node* sheet;
        std::function<void()> press;
    };
    void registerListeners();
    void unregisterListeners();
    // True when the click ended on a button, which has then been pressed.
    bool pressButtonAt(engine::Vec2 location);

    engine::Node* card_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    engine::EventListenerKeyboard* keyListener_ = nullptr;
    std::vector<Button> buttons_;
};

}  // namespace host
