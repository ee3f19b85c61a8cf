#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/KeyCode.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Touch.h"

namespace engine {

class EventListener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

private:
    bool enabled_ = true;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode)> onKeyReleased;
    // A swallowing listener keeps a key from the listeners after it (a modal overlay).
    void setSwallowKeys(bool swallow) { swallowKeys_ = swallow; }
    bool isSwallowKeys() const { return swallowKeys_; }

private:
    bool swallowKeys_ = false;
};

// Touch listeners are offered a touch in order of fixed priority (lower first), then of
// registration. A listener that claims a touch (its began returns true) receives its
// moves and its end; with swallowing no later listener is offered it. Listeners may be
// added and removed during dispatch: a removed one is never called again, an added one
// first sees the next touch. Delivery does not depend on the director being paused.
class EventDispatcher {
public:
    ~EventDispatcher();
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    std::size_t listenerCount() const;

    // Called by the backend or the script player with a single touch.
    void dispatchTouchBegan(Vec2 location);
    void dispatchTouchMoved(Vec2 location);
    void dispatchTouchEnded(Vec2 location);
    void dispatchTouchCancelled(Vec2 location);
    void dispatchKeyReleased(KeyCode key);

    // Sees every touch and key as it is dispatched, before any listener: a recorder of the
    // session's inputs.
    enum class Input { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyReleased };
    using InputObserver = std::function<void(Input input, Vec2 location, KeyCode key)>;
    void setInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }

    // Where the game's buttons that keys and gamepads press stand now, in frame pixels; none
    // when nothing is there to press. A window holds a touch there while the key is held, so
    // that a key is a touch like any other to the game, its recorder and its replays.
    enum class KeyButton { Main, Pause };
    using KeyButtonPlaces = std::function<std::optional<Vec2>(KeyButton button)>;
    void setKeyButtonPlaces(KeyButtonPlaces places) { keyButtonPlaces_ = std::move(places); }
    std::optional<Vec2> keyButtonPlace(KeyButton button) const {
        return keyButtonPlaces_ ? keyButtonPlaces_(button) : std::nullopt;
    }

private:
    void observe(Input input, Vec2 location, KeyCode key = KeyCode::Unknown) const {
        if (inputObserver_) inputObserver_(input, location, key);
    }
    struct Entry {
        EventListener* listener;
        int priority;
        unsigned order;
        bool alive;
    };
    void purge();
    void insertSorted(const Entry& entry);
    bool isRegistered(const EventListener* listener) const;
    void releaseClaimants();
    void deliverToClaimants(std::function<void(Touch*)> EventListenerTouchOneByOne::*handler);
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // registered during a dispatch
    std::vector<EventListener*> claimants_;
    Touch touch_;
    unsigned nextOrder_ = 0;
    int dispatching_ = 0;
    InputObserver inputObserver_;
    KeyButtonPlaces keyButtonPlaces_;
};

}  // namespace engine
