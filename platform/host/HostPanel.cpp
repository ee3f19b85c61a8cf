/*
 * Builds a modal sheet and ties its input to its time in the scene. A panel's init calls
 * initWithTitle first and then adds texts, pictures and buttons to the card it made; open puts the
 * panel in the running scene. Entering the scene registers a touch and a key listener, and leaving
 * it removes them. A finished touch goes to the buttons first and, when none is hit, closes the
 * panel.
 */
#include "host/HostPanel.h"

#include "host/HostTexts.h"

#include <algorithm>

namespace host {

namespace {

// Before every listener of the game: its buttons listen at 100, its layers' keys at 0.
constexpr int kInputPriority = -1000;

const TextStyle kTitleStyle{kPenFont, 76.0f, kInk};
const TextStyle kHintStyle{kPenFont, 36.0f, kPencil};
constexpr float kTitleFromTop = 86.0f;
constexpr float kHintFromFoot = 54.0f;
constexpr float kTextMargin = 60.0f;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Takes the pointer by reference to null the member itself, so a second call does nothing. The
// release pairs with the retain in registerListeners.
template <class Listener>
void unregisterListener(Listener*& listener) {
    if (listener) {
        engine::Director::instance().getEventDispatcher().removeEventListener(listener);
        listener->release();
        listener = nullptr;
    }
}

}  // namespace

void HostPanel::open(HostPanel* panel) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!panel) {
        return;
    }
    if (!scene) {
        engine::log("Desktop host: no running scene to show %s over", panel->getName().c_str());
        return;
    }
    if (findOpen()) {
        engine::log("Desktop host: a panel is open already; %s not shown", panel->getName().c_str());
        return;
    }
    scene->addChild(panel, kZOrder);
}

// Looks at the scene's direct children only, which is where open puts a panel.
HostPanel* HostPanel::findOpen() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (auto* panel = dynamic_cast<HostPanel*>(child)) {
            return panel;
        }
    }
    return nullptr;
}

bool HostPanel::initWithTitle(const char* name, const std::string& title, engine::Size bodySize, InputKind input) {
    if (!engine::Layer::init()) {
        return false;
    }
    setName(name);
    const engine::Size window = engine::Director::instance().getWinSize();
    addChild(createBackdrop(window), 0);

    // A body of 1400 x 792 makes a sheet of 1400 x 1042. The card is scaled as a whole, so its
    // content stays in design pixels; the backdrop is a child of the layer and is sized in window
    // pixels instead.
    const engine::Size size{bodySize.width, bodySize.height + kTitleRoom + kHintRoom};
    card_ = createPaperSheet(size);
    card_->setAnchorPoint(kCentre);
    card_->setPosition(window.width / 2, window.height / 2);
    card_->setScale(hostOverlayScale());
    addChild(card_, 1);
    fitWidth(addText(title, kTitleStyle, {size.width / 2, size.height - kTitleFromTop}, kCentre),
             size.width - 2 * kTextMargin);
    fitWidth(addText(closeHint(input), kHintStyle, {size.width / 2, kHintFromFoot}, kCentre),
             size.width - 2 * kTextMargin);
    return true;
}

engine::Label* HostPanel::addText(const std::string& text, const TextStyle& style, engine::Vec2 at,
                                  engine::Vec2 anchor) {
    engine::Label* label = createText(text, style, at, anchor);
    card_->addChild(label, 2);
    return label;
}

engine::Sprite* HostPanel::addPicture(const char* file, engine::Vec2 at) {
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setAnchorPoint(kCentre);
    picture->setPosition(at);
    card_->addChild(picture, 1);
    return picture;
}

void HostPanel::addButton(PanelButton button, engine::Vec2 at, engine::Size size) {
    engine::Node* sheet = createPaperButton(button.name, button.text, at, size);
    card_->addChild(sheet, 1);
    // The sheet pointer is not retained here: the card holds the node as its child, so a button
    // must stay on the card as long as it is listed.
    buttons_.push_back({sheet, std::move(button.press)});
}

bool HostPanel::pressButtonAt(engine::Vec2 location) {
    // Buttons are tried in the order they were added, so the earlier one wins where two overlap.
    // The location is a scene point; covers accounts for the card's scale.
    for (const Button& button : buttons_) {
        if (covers(*button.sheet, location)) {
            button.press();
            return true;
        }
    }
    return false;
}

void HostPanel::onEnter() {
    engine::Layer::onEnter();
    registerListeners();
}

void HostPanel::onExit() {
    // The listeners' callbacks hold a bare this, so they must be gone before the panel can be.
    unregisterListeners();
    engine::Layer::onExit();
}

// A click closes the panel when it ends, so that its release does not reach the game either.
void HostPanel::registerListeners() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // Keeps the listener alive for the member pointer until unregisterListener gives it up.
    touchListener_->retain();
    touchListener_->setSwallowTouches(true);
    // Claims the touch wherever it begins; where it ends decides what it does.
    touchListener_->onTouchBegan = [](engine::Touch*) { return true; };
    touchListener_->onTouchEnded = [this](engine::Touch* touch) {
        if (!pressButtonAt(touch->getLocation())) {
            // Runs before close, while the sheet is still in place to compare the location with.
            // Closing may free the panel, so it stays the last step.
            tappedBesideButtons(touch->getLocation());
            close();
        }
    };
    dispatcher.addEventListenerWithFixedPriority(touchListener_, kInputPriority);

    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->retain();
    keyListener_->setSwallowKeys(true);
    keyListener_->onKeyReleased = [this](engine::KeyCode key) {
        // Other keys are swallowed without effect.
        if (key == engine::KeyCode::Back) {
            close();
        }
    };
    dispatcher.addEventListenerWithFixedPriority(keyListener_, kInputPriority);
}

void HostPanel::unregisterListeners() {
    unregisterListener(touchListener_);
    unregisterListener(keyListener_);
}

// Leaving the parent brings on onExit in a running scene, which drops the listeners.
void HostPanel::close() { removeFromParent(true); }

}  // namespace host
