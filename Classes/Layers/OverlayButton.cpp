/*
 * Carries a touch through press, follow and release for a row of picture buttons whose state lives
 * in the calling layer. pressFirstHit() sets a button's flag, followFinger() redraws the button
 * holding it, and releasePressed() clears it and reports which button must act. The hit test and
 * the scaling are shared by all three. The listener helpers connect a layer's touch handlers to
 * the dispatcher and must be called in pairs.
 */
#include "Layers/OverlayButton.h"

#include "Common/DesignUnits.h"
#include "Common/HitTest.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "Managers/AudioMgr.h"

namespace overlay {

namespace {
constexpr int kListenerPriority = 100;
}  // namespace

bool contains(const Button& button, const Style& style, engine::Vec2 location) {
    const engine::Sprite* sprite = *button.sprite;
    if (!sprite) {
        return false;
    }
    // Squares and rectangles use the picture's own size, not the drawn one, so on a window
    // narrower than the design screen they reach beyond the drawn button.
    const engine::Size own = sprite->getContentSize();
    switch (style.shape) {
        // The circle ignores the picture's size: its radius is a design length converted for the
        // current window.
        case HitShape::Circle: return gl_isPointInCircle(location, *button.center, gl_designLength(style.designRadius));
        case HitShape::Square: return gl_isPointInSquare(location, *button.center, own.width);
        case HitShape::Rectangle: return gl_isPointInRectangle(location, *button.center, own.width, own.height);
    }
    return false;
}

// With an X scale of 0.5 and a held factor of 1.2, the picture is drawn at 0.6 while held and at
// 0.5 otherwise.
void showHeld(engine::Sprite* sprite, const Style& style, bool held) {
    if (sprite) {
        sprite->setScale(held ? gl_xScale() * style.heldFactor : gl_xScale());
    }
}

// Where buttons overlap, the one earlier in the span wins, because the search stops at the first
// hit.
int pressFirstHit(std::span<const Button> buttons, const Style& style, engine::Vec2 location) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (contains(buttons[i], style, location)) {
            *buttons[i].pressed = true;
            showHeld(*buttons[i].sprite, style, true);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void followFinger(std::span<const Button> buttons, const Style& style, engine::Vec2 location) {
    for (const Button& button : buttons) {
        if (*button.pressed) {
            showHeld(*button.sprite, style, contains(button, style, location));
            return;
        }
    }
}

int takePressed(std::span<const Button> buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (*buttons[i].pressed) {
            *buttons[i].pressed = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The flag is cleared before the hit test, so a finger that slid off and lifted elsewhere still
// ends the press: the button returns to normal size, no sound plays and the result is -1.
int releasePressed(std::span<const Button> buttons, const Style& style, engine::Vec2 location, bool withSound) {
    const int index = takePressed(buttons);
    if (index < 0) {
        return -1;
    }
    const Button& button = buttons[static_cast<std::size_t>(index)];
    const bool inside = contains(button, style, location);
    showHeld(*button.sprite, style, false);
    if (!inside) {
        return -1;
    }
    if (withSound) {
        playButtonSound();
    }
    return index;
}

void setPlayButtonsTouchable(bool touchable) {
    UIButtonBall::getInstance()->setTouchable(touchable);
    UIButtonPause::getInstance()->setTouchable(touchable);
}

void playButtonSound() { AudioMgr::getInstance()->playEffect(kSfxButtonTouch, false); }

// The handlers capture the bare layer pointer, so the listener has to be unregistered before the
// layer is destroyed. UIButtonBall does so by registering in onEnter() and unregistering in
// onExit().
engine::EventListenerTouchOneByOne* registerListener(engine::Layer* layer) {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [layer](engine::Touch* touch) { return layer->onTouchBegan(touch); };
    listener->onTouchMoved = [layer](engine::Touch* touch) { layer->onTouchMoved(touch); };
    listener->onTouchEnded = [layer](engine::Touch* touch) { layer->onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener, kListenerPriority);
    return listener;
}

// Takes the pointer by reference to null the caller's own member, which makes a second call do
// nothing.
void unregisterListener(engine::EventListenerTouchOneByOne*& listener) {
    if (listener) {
        engine::Director::instance().getEventDispatcher().removeEventListener(listener);
        listener = nullptr;
    }
}

}  // namespace overlay
