#pragma once
#include "core/SmallObjectPool.h"

namespace engine {

// Intrusive reference count. Objects start with one reference owned by whoever created
// them; autorelease() hands that reference to the pool, which drops it at the end of the
// frame. A node removed inside its own callback therefore stays alive until then.
// Sprites, actions and animations come and go at every animation change: they are pooled
// objects, recycled instead of asking the heap each time.
class Ref : public PooledObject {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();  // deletes the object when the count reaches zero
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

private:
    int refCount_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();  // the main loop calls this once per frame
    bool contains(const Ref* object) const;

private:
    AutoreleasePool();
    struct Impl;
    Impl* impl_;
};

// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// The last step of every create(): hands the new object's reference to the pool and
// returns it as its own type.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// create() helper: constructs, initialises and autoreleases; null if init() fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    return autoreleased(object);
}

}  // namespace engine
