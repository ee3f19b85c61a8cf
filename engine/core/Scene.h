#pragma once
#include "core/Node.h"

namespace engine {

// Root of a tree the director runs. Spans the window, anchored at the lower left.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getTypeName() const override { return "Scene"; }
};

}  // namespace engine
