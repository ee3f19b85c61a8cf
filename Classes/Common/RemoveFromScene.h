#pragma once
#include "core/Engine.h"

// Removes a node the caller made (with clean-up of its actions and scheduled work) and
// forgets it; does nothing when there is none.
template <class NodeType>
void gl_removeFromScene(NodeType*& node) {
    if (node) {
        node->removeFromParent(true);
        node = nullptr;
    }
}
