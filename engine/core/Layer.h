#pragma once
#include "core/Node.h"

namespace engine {

class EventListenerKeyboard;
class Touch;
enum class KeyCode;

// A node that spans the window and may receive keys. Touch handlers are plain virtual
// functions; a layer binds them to a one-by-one touch listener when it wants touches.
class Layer : public Node {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }

    virtual bool onTouchBegan(Touch* /*touch*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/) {}
    virtual void onTouchEnded(Touch* /*touch*/) {}

    // Registers a keyboard listener while the layer is in the running scene.
    void setKeyboardEnabled(bool enabled);
    virtual void onKeyReleased(KeyCode /*key*/) {}

    void onEnter() override;
    void onExit() override;

private:
    void registerKeyboardListener();
    void unregisterKeyboardListener();

    bool keyboardEnabled_ = false;
    EventListenerKeyboard* keyboardListener_ = nullptr;
};

}  // namespace engine
