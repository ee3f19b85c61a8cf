#include "core/CallbackScope.h"

#include <vector>

#include "core/Ref.h"

namespace engine {

namespace {

int depth = 0;

std::vector<Ref*>& deferredReleases() {
    static std::vector<Ref*>* list = new std::vector<Ref*>();
    return *list;
}

}  // namespace

CallbackScope::CallbackScope() { ++depth; }

CallbackScope::~CallbackScope() {
    if (--depth > 0) {
        return;
    }
    // Taken one at a time: a destructor run by a release may open and close a scope
    // of its own, which then works on the same list.
    std::vector<Ref*>& list = deferredReleases();
    while (!list.empty()) {
        Ref* object = list.back();
        list.pop_back();
        object->release();
    }
}

void CallbackScope::releaseWhenSafe(Ref* object) {
    if (depth > 0) {
        deferredReleases().push_back(object);
    } else {
        object->release();
    }
}

}  // namespace engine
