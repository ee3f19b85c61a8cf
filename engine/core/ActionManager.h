#pragma once
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame. Safe against actions added, removed or
// whose target is removed while stepping.
class ActionManager {
public:
    void addAction(Action* action, Node* target);
    void removeAllActionsFromTarget(Node* target);
    int getNumberOfRunningActionsInTarget(const Node* target) const;
    // Paused, only the actions of nodes whose actions run while paused.
    void update(float dt, bool paused = false);
    std::size_t size() const;

private:
    struct Entry {
        Action* action;
        Node* target;
        bool alive;
        bool started;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    bool updating_ = false;
};

}  // namespace engine
