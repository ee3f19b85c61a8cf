#pragma once
#include <string>

namespace engine {

class Node;

// The tree below `root` as one JSON object: each node with its type, name, picture
// (frame or file), text, geometry, opacity, visibility, mirroring, z-order, running
// actions, size and its children in draw order.
std::string dumpSceneJson(const Node& root);

}  // namespace engine
