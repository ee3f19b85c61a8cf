#include "core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

void Ref::release() {
    if (--refCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

// Two lists swap roles at each drain so that objects autoreleased by destructors
// running during the drain wait for the next one, and neither list gives back its
// storage.
struct AutoreleasePool::Impl {
    std::vector<Ref*> pending;
    std::vector<Ref*> draining;
};

AutoreleasePool::AutoreleasePool() : impl_(new Impl) {}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) { impl_->pending.push_back(object); }

void AutoreleasePool::drain() {
    std::swap(impl_->pending, impl_->draining);
    for (Ref* object : impl_->draining) {
        object->release();
    }
    impl_->draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(impl_->pending.begin(), impl_->pending.end(), object) != impl_->pending.end();
}

}  // namespace engine
