#pragma once
#include "core/Engine.h"

// The play layers hand out a bare stand-in from getInstance() until the real layer exists.
// The stand-in is in no scene and held by nobody else, so the real layer lets it go when it
// takes its place.
template <class LayerType>
void gl_takeOverInstance(LayerType*& instance, LayerType* real) {
    if (instance && instance != real) {
        static_cast<engine::Ref*>(instance)->release();
    }
    instance = real;
}
