/*
 * Ties a keyboard listener to the time a window-sized layer is running with keys enabled.
 * Enabling, entering, leaving and destruction meet in one register/unregister pair, which share
 * the retained keyboardListener_ pointer; null there means not registered. Enabling keys before
 * the layer runs only stores the flag, and onEnter acts on it later.
 */
#include "core/Layer.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::~Layer() { unregisterKeyboardListener(); }

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    keyboardEnabled_ = enabled;
    if (enabled && isRunning()) {
        registerKeyboardListener();
    } else if (!enabled) {
        unregisterKeyboardListener();
    }
}

void Layer::onEnter() {
    Node::onEnter();
    if (keyboardEnabled_) {
        registerKeyboardListener();
    }
}

void Layer::onExit() {
    unregisterKeyboardListener();
    Node::onExit();
}

void Layer::registerKeyboardListener() {
    if (keyboardListener_) {
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->retain();
    // The lambda holds a plain pointer to the layer, so the listener must be removed before the
    // layer dies; the destructor sees to that.
    keyboardListener_->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(keyboardListener_, 0);
}

void Layer::unregisterKeyboardListener() {
    if (!keyboardListener_) {
        return;
    }
    Director::instance().getEventDispatcher().removeEventListener(keyboardListener_);
    keyboardListener_->release();
    keyboardListener_ = nullptr;
}

}  // namespace engine
