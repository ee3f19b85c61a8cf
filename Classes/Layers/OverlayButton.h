#pragma once
#include <span>

#include "core/Engine.h"

// The picture-button protocol shared by the start, game-over, pause-button and menu
// overlays. A button is pressed by a touch that begins on it, is drawn enlarged while the
// finger stays on it and at normal size while it is off, and acts only when the touch is
// released on it. Each layer keeps its buttons' state in its own members; these helpers
// work on views of those members, so the protocol lives in one place.
namespace overlay {

// How a button decides that a touch lies on it.
enum class HitShape {
    Circle,     // within a radius of the centre
    Square,     // side = the picture's own width, before scaling
    Rectangle,  // the picture's own width and height, before scaling
};

// One button of a layer: the members that hold its picture, its centre and its press.
struct Button {
    engine::Sprite** sprite;
    engine::Vec2* center;
    bool* pressed;
};

// What all buttons of a layer share.
struct Style {
    HitShape shape;
    float heldFactor;          // the held picture is drawn at the X scale times this
    float designRadius = 0.f;  // circle only; a design length
};

// True when the location lies on the button (false when it has no picture).
bool contains(const Button& button, const Style& style, engine::Vec2 location);

// Draws the picture at the X scale times the held factor, or back at the X scale.
void showHeld(engine::Sprite* sprite, const Style& style, bool held);

// Touch began: presses and enlarges the first button, in order, that contains the
// location. Returns its index, or -1 when the touch is on no button (nothing changes).
int pressFirstHit(std::span<const Button> buttons, const Style& style, engine::Vec2 location);

// Touch moved: the first pressed button grows while the finger is on it and shrinks
// back while it is off. The press itself is kept either way.
void followFinger(std::span<const Button> buttons, const Style& style, engine::Vec2 location);

// Clears the first pressed button's flag and returns its index; -1 when none is pressed.
int takePressed(std::span<const Button> buttons);

// Release on a menu: the pressed button is drawn at normal size again and, released on
// it, the button-touch sound plays when `withSound`. Returns the index of the button that
// must act, or -1. The caller runs the action last: it may remove the layer.
int releasePressed(std::span<const Button> buttons, const Style& style, engine::Vec2 location, bool withSound);

// Opens or closes the gates of the ball button and the pause button, which an open menu
// covers.
void setPlayButtonsTouchable(bool touchable);

// The button-touch sound.
void playButtonSound();

// A swallowing one-by-one listener bound to the layer's three touch handlers and
// registered at the fixed priority that every button of the game shares.
engine::EventListenerTouchOneByOne* registerListener(engine::Layer* layer);

// Unregisters the listener, if any, and forgets it.
void unregisterListener(engine::EventListenerTouchOneByOne*& listener);

}  // namespace overlay
