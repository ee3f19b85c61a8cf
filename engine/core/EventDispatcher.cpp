/*
 * Hands touches and key releases to the registered listeners in priority order. While a dispatch
 * runs, entries_ keeps its size and order: removal only marks an entry dead, and additions wait in
 * added_ until purge() settles both after the outermost dispatch. The start of a touch collects
 * the listeners that claim it, and its moves and its end or cancel go to those alone. Registration
 * holds one reference on a listener and a claim another, so one removed in mid-touch stays
 * allocated until the claim is dropped.
 */
#include "core/EventDispatcher.h"

#include <algorithm>

#include "core/CallbackScope.h"

namespace engine {

namespace {

template <class Listener>
Listener* createListener() {
    return autoreleased(new Listener());
}

// The listener of a registered entry, if it is of this kind. A removed entry's listener
// may already be freed, so it is not looked at.
template <class Listener, class Entry>
Listener* liveListener(const Entry& entry) {
    return entry.alive ? dynamic_cast<Listener*>(entry.listener) : nullptr;
}

// Counts the dispatches under way, for as long as one lasts.
class DispatchGuard {
public:
    // A count rather than a flag, since a handler may start another dispatch: the inner one ends
    // at 1, and its purge() leaves the list to the outer.
    explicit DispatchGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchGuard() { --depth_; }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    int& depth_;
    CallbackScope scope_;
};

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createListener<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createListener<EventListenerKeyboard>(); }

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // A second registration changes nothing, not even the priority; for a new one, remove the
    // listener first.
    if (!listener || isRegistered(listener)) {
        return;
    }
    listener->retain();
    // The order number is given now, so an entry that has to wait still sorts by when it was
    // registered.
    const Entry entry{listener, priority, nextOrder_++, true};
    if (dispatching_ > 0) {
        added_.push_back(entry);  // joins after the dispatch, so it first sees the next touch
    } else {
        insertSorted(entry);
    }
}

void EventDispatcher::insertSorted(const Entry& entry) {
    // Finds the first entry that sorts after the new one: among priorities -1, 0, 0, 5 a new 0
    // goes in at index 3, behind its equals.
    auto later = std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& l, const Entry& r) {
        return l.priority != r.priority ? l.priority < r.priority : l.order < r.order;
    });
    entries_.insert(later, entry);
}

bool EventDispatcher::isRegistered(const EventListener* listener) const {
    // Dead entries do not count, so a listener removed during a dispatch can be added again before
    // it ends.
    auto same = [listener](const Entry& e) { return e.alive && e.listener == listener; };
    return std::any_of(entries_.begin(), entries_.end(), same) || std::any_of(added_.begin(), added_.end(), same);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (std::vector<Entry>* list : {&entries_, &added_}) {
        for (Entry& entry : *list) {
            if (entry.alive && entry.listener == listener) {
                // Marked before the release, which may free the listener; a dispatch under way
                // checks alive before it uses the pointer.
                entry.alive = false;
                listener->release();
            }
        }
    }
    purge();
}

void EventDispatcher::removeAllEventListeners() {
    for (std::vector<Entry>* list : {&entries_, &added_}) {
        for (Entry& entry : *list) {
            if (entry.alive) {
                entry.alive = false;
                entry.listener->release();
            }
        }
    }
    purge();
    // During a dispatch claimants_ may be the list being walked, so it is left alone. Its
    // listeners are no longer registered and hear nothing more.
    if (dispatching_ == 0) {
        releaseClaimants();
    }
}

// Drops dead entries and merges the ones added meanwhile, unless a dispatch still
// walks the list.
void EventDispatcher::purge() {
    if (dispatching_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    for (const Entry& entry : added_) {
        // An entry both added and removed during the dispatch is dropped here; its reference is
        // already released.
        if (entry.alive) {
            insertSorted(entry);
        }
    }
    added_.clear();
}

// Counts those still waiting in added_, but not the dead entries.
std::size_t EventDispatcher::listenerCount() const {
    auto alive = [](const Entry& e) { return e.alive; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), alive) +
                                    std::count_if(added_.begin(), added_.end(), alive));
}

void EventDispatcher::releaseClaimants() {
    for (EventListener* listener : claimants_) {
        listener->release();
    }
    claimants_.clear();
}

void EventDispatcher::dispatchTouchBegan(Vec2 location) {
    observe(Input::TouchBegan, location);
    // Drops claims left from a touch that began without a matching end.
    releaseClaimants();
    touch_.set(location, location);
    {
        // The inner block ends the guard before purge(), which does nothing while the count is
        // above zero.
        DispatchGuard guard(dispatching_);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto* listener = liveListener<EventListenerTouchOneByOne>(entries_[i]);
            if (!listener || !listener->isEnabled() || !listener->onTouchBegan) {
                continue;
            }
            // Held for the call: a handler may remove its own listener, and losing the last
            // reference would free the function while it runs.
            listener->retain();
            const bool claimed = listener->onTouchBegan(&touch_);
            // Read after the call, so a listener that removed itself in its handler neither claims
            // the touch nor swallows it.
            const bool stillRegistered = entries_[i].alive;
            if (claimed && stillRegistered) {
                listener->retain();
                claimants_.push_back(listener);
            }
            listener->release();
            // The listener is read only if it has claimed, as the claim's reference then keeps it
            // allocated past the release above.
            if (claimed && stillRegistered && listener->isSwallowTouches()) {
                break;
            }
        }
    }
    purge();
}

void EventDispatcher::dispatchTouchMoved(Vec2 location) {
    observe(Input::TouchMoved, location);
    // The start stays put: began at (10, 10) and moved to (30, 10), the touch still reports (10,
    // 10) as its start.
    touch_.set(location, touch_.getStartLocation());
    deliverToClaimants(&EventListenerTouchOneByOne::onTouchMoved);
}

void EventDispatcher::dispatchTouchEnded(Vec2 location) {
    observe(Input::TouchEnded, location);
    touch_.set(location, touch_.getStartLocation());
    deliverToClaimants(&EventListenerTouchOneByOne::onTouchEnded);
    // Dropped only after delivery, which walks this list.
    releaseClaimants();
}

void EventDispatcher::dispatchTouchCancelled(Vec2 location) {
    observe(Input::TouchCancelled, location);
    touch_.set(location, touch_.getStartLocation());
    deliverToClaimants(&EventListenerTouchOneByOne::onTouchCancelled);
    releaseClaimants();
}

// The handler is a pointer to a member, so one loop serves moves, ends and cancels.
void EventDispatcher::deliverToClaimants(std::function<void(Touch*)> EventListenerTouchOneByOne::*handler) {
    {
        DispatchGuard guard(dispatching_);
        // Claimants are retained, so each pointer stays valid; only registered ones hear.
        for (std::size_t i = 0; i < claimants_.size(); ++i) {
            // The cast holds because only dispatchTouchBegan() fills claimants_, with listeners of
            // this type.
            auto* listener = static_cast<EventListenerTouchOneByOne*>(claimants_[i]);
            if (isRegistered(listener) && listener->isEnabled() && listener->*handler) {
                (listener->*handler)(&touch_);
            }
        }
    }
    purge();
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    observe(Input::KeyReleased, {}, key);
    {
        DispatchGuard guard(dispatching_);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto* listener = liveListener<EventListenerKeyboard>(entries_[i]);
            if (!listener || !listener->isEnabled() || !listener->onKeyReleased) {
                continue;
            }
            listener->retain();
            listener->onKeyReleased(key);
            // Read before the release, which may free the listener, and after the handler, so a
            // change made there counts for this key. Unlike with touches, a listener that has just
            // removed itself still swallows.
            const bool swallowed = listener->isSwallowKeys();
            listener->release();
            if (swallowed) {
                break;
            }
        }
    }
    purge();
}

}  // namespace engine
