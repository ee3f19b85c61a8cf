#pragma once
#include <string>

#include "core/FrameTransform.h"

namespace engine {

class Node;

// The tree below `root` as one JSON object: each node with its type, name, picture
// (frame or file), text, geometry, opacity, visibility, mirroring, z-order, running
// actions, size and its children in draw order. `world` is where the node's anchor is
// shown in the window, through `frame`; `pos` stays in its parent.
std::string dumpSceneJson(const Node& root, const FrameTransform& frame = {});
// The director's running scene, shown through its frame transform; "null" without one.
std::string dumpRunningScene();

}  // namespace engine
