/*
 * Builds the modal card the host lays over a running scene, with helpers for scaled paper and
 * text. A subclass fills the card through initWithTitle and addText, then open hangs it on the
 * scene. Entering the scene registers the touch and key listeners and leaving it drops them, so
 * the game's input is blocked only while the card is in the scene. Closing is just removal from
 * the parent, which leads back through onExit.
 */
#include "DesktopHostPanel.h"

#include <algorithm>

#include "DesktopHostTexts.h"

namespace desktop {

namespace {

constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;
// Before every listener of the game: its buttons listen at 100, its layers' keys at 0.
constexpr int kInputPriority = -1000;

constexpr engine::Color3 kShade{0, 0, 0};
constexpr std::uint8_t kShadeOpacity = 150;
constexpr engine::Color3 kCardTint{250, 247, 238};
constexpr engine::Color3 kInk{40, 40, 40};
constexpr engine::Color3 kPencil{110, 110, 110};
const TextStyle kTitleStyle{kPenFont, 72.0f, kInk};
const TextStyle kHintStyle{kPenFont, 34.0f, kPencil};
// Centre points on the 1600 x 960 card, y counted upwards: the title sits 100 below the top edge,
// the hint 40 above the bottom.
constexpr engine::Vec2 kTitlePosition{DesktopHostPanel::kCardSize.width / 2, 860.0f};
constexpr engine::Vec2 kHintPosition{DesktopHostPanel::kCardSize.width / 2, 40.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Takes the pointer by reference so that the caller's field becomes null and a second call does
// nothing. The dispatcher lets go first, then the reference taken by retain in registerListeners
// is given back.
template <class Listener>
void unregisterListener(Listener*& listener) {
    if (listener) {
        engine::Director::instance().getEventDispatcher().removeEventListener(listener);
        listener->release();
        listener = nullptr;
    }
}

}  // namespace

// The smaller ratio wins, so neither side overflows: a 1280 x 1024 window gives min(0.667, 0.948)
// = 0.667, and the 1600 x 960 card becomes about 1067 x 640.
float hostOverlayScale() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return std::min(window.width / kDesignWidth, window.height / kDesignHeight);
}

engine::Sprite* createPaper(engine::Size size, engine::Color3 tint, std::uint8_t opacity) {
    engine::Sprite* paper = engine::Sprite::create(kPaperPicture);
    const engine::Size picture = paper->getContentSize();
    // An empty picture keeps its own scale, since dividing by its size would be meaningless. The
    // two axes scale separately, so the paper's proportions may change.
    if (picture.width > 0 && picture.height > 0) {
        paper->setScale(size.width / picture.width, size.height / picture.height);
    }
    paper->setAnchorPoint({0, 0});
    paper->setColor(tint);
    paper->setOpacity(opacity);
    return paper;
}

engine::Label* createText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, style.font, style.size);
    label->setTextColor(style.colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

void DesktopHostPanel::open(DesktopHostPanel* panel) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Comes before the other refusals because their log lines read the panel's name.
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

DesktopHostPanel* DesktopHostPanel::findOpen() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return nullptr;
    }
    // Looks at the scene's direct children only, which is where open puts a panel.
    for (engine::Node* child : scene->getChildren()) {
        if (auto* panel = dynamic_cast<DesktopHostPanel*>(child)) {
            return panel;
        }
    }
    return nullptr;
}

bool DesktopHostPanel::initWithTitle(const char* name, const std::string& title) {
    if (!engine::Layer::init()) {
        return false;
    }
    setName(name);
    const engine::Size window = engine::Director::instance().getWinSize();
    // The shade is a child of the panel itself and measured in window pixels, so it covers the
    // whole window; only card_ carries the design scale.
    addChild(createPaper(window, kShade, kShadeOpacity), 0);

    card_ = engine::Node::create();
    card_->setContentSize(kCardSize);
    card_->setAnchorPoint(kCentre);
    card_->setPosition(window.width / 2, window.height / 2);
    card_->setScale(hostOverlayScale());
    addChild(card_, 1);
    card_->addChild(createPaper(kCardSize, kCardTint, 255), 0);
    addText(title, kTitleStyle, kTitlePosition, kCentre);
    addText(desktopHostTexts().closeHint, kHintStyle, kHintPosition, kCentre);
    return true;
}

void DesktopHostPanel::addText(const std::string& text, const TextStyle& style, engine::Vec2 at, engine::Vec2 anchor) {
    // Needs the card_ made by initWithTitle, so a subclass calls that first. Layer 1 keeps text
    // above the card's paper at 0.
    card_->addChild(createText(text, style, at, anchor), 1);
}

void DesktopHostPanel::onEnter() {
    engine::Layer::onEnter();
    registerListeners();
}

void DesktopHostPanel::onExit() {
    unregisterListeners();
    engine::Layer::onExit();
}

// A click closes the panel when it ends, so that its release does not reach the game either.
void DesktopHostPanel::registerListeners() {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // The panel keeps its own reference so that the pointer stays valid until unregisterListeners
    // hands it to the dispatcher for removal.
    touchListener_->retain();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [](engine::Touch*) { return true; };
    touchListener_->onTouchEnded = [this](engine::Touch*) { close(); };
    dispatcher.addEventListenerWithFixedPriority(touchListener_, kInputPriority);

    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->retain();
    keyListener_->setSwallowKeys(true);
    // Closing waits for the release, so the Back key's release is still swallowed here. Other keys
    // are swallowed without effect.
    keyListener_->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) {
            close();
        }
    };
    dispatcher.addEventListenerWithFixedPriority(keyListener_, kInputPriority);
}

void DesktopHostPanel::unregisterListeners() {
    unregisterListener(touchListener_);
    unregisterListener(keyListener_);
}

// Removal may destroy the panel, so callers touch none of its members afterwards; both listener
// callbacks end with this call.
void DesktopHostPanel::close() { removeFromParent(true); }

}  // namespace desktop
