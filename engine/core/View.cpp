/*
 * Holds the view factory and the context attributes for the whole process: create() calls
 * whichever factory was set last, while the attributes are merely stored here to be read back.
 */
#include "core/View.h"

namespace engine {

namespace {

std::function<View*(const std::string&)>& factory() {
    static auto* f = new std::function<View*(const std::string&)>();
    return *f;
}

ContextAttributes contextAttributes;

}  // namespace

View* View::create(const std::string& title) { return factory() ? factory()(title) : nullptr; }

void View::setFactory(std::function<View*(const std::string& title)> f) { factory() = std::move(f); }

void View::setContextAttributes(const ContextAttributes& attributes) { contextAttributes = attributes; }

ContextAttributes View::getContextAttributes() { return contextAttributes; }

}  // namespace engine
