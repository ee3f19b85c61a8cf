/*
 * Keeps a tree in which a parent owns one reference to each child and the child points back by
 * plain pointer. Entering and leaving the running scene pass from parent to children, and drawing
 * walks the same tree, composing transforms on the way down. Sorting is put off until the child
 * list is read or drawn. Actions and timed work are held by the director's managers under the
 * node's address, so teardown has to clear them there.
 */
#include "core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/CallbackScope.h"
#include "core/Director.h"
#include "core/Log.h"

namespace engine {

namespace {

long liveNodes = 0;
unsigned nextOrderOfArrival = 0;
const std::string kUpdateKey = "Node::update";

}  // namespace

Node* Node::create() { return autoreleased(new Node()); }

Node::Node() { ++liveNodes; }

Node::~Node() {
    // Whatever still refers to this node by plain pointer must forget it.
    Director& director = Director::instance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, and its removeFromParent would otherwise
        // follow a dangling pointer.
        child->parent_ = nullptr;
        child->release();
    }
    --liveNodes;
}

long Node::liveCount() { return liveNodes; }

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) {
        return;
    }
    // To move a node, remove it first while holding a reference of your own, because removal gives
    // up the parent's.
    if (child->parent_) {
        log("Node \"%s\" already has a parent; not added again", child->name_.c_str());
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    // The counter is shared by all nodes and breaks ties: two children at z-order 0 draw in the
    // order they were added.
    child->orderOfArrival_ = nextOrderOfArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
    // Under a running parent the child enters at once; otherwise it waits for the parent's
    // onEnter.
    if (running_) {
        child->onEnter();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;
    }
    // Erased before the handlers run, so an onExit that removes the same child again finds nothing
    // and returns. The child's parent_ stays set until they are done.
    children_.erase(it);
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    // The reference taken by addChild goes to CallbackScope instead of being released here, since
    // the child itself may be the caller.
    CallbackScope::releaseWhenSafe(child);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // The list is tested afresh at each turn because onExit handlers may change it.
    while (!children_.empty()) {
        removeChild(children_.back(), cleanup);
    }
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    if (parent_) {
        // Only marks the parent's list, so many changes in one frame cost a single sort.
        parent_->childrenDirty_ = true;
    }
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) {
        return;
    }
    // Orders of arrival are unique, so the order is total and std::sort is stable enough.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        if (l->localZOrder_ != r->localZOrder_) {
            return l->localZOrder_ < r->localZOrder_;
        }
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenDirty_ = false;
}

Affine Node::getNodeToParentTransform() const {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Affine t;
    // Clockwise in a y-up space.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    const Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Shifts the result so that the anchor lands on the position. With size 100x50, anchor (0.5,
    // 0.5), scale 2, no rotation and position (200, 100), the anchor is (50, 25) and the
    // translation (100, 50); the centre then maps to 2 * 50 + 100 = 200 and 2 * 25 + 50 = 100.
    t.tx = position_.x - (t.a * anchorInPoints.x + t.c * anchorInPoints.y);
    t.ty = position_.y - (t.b * anchorInPoints.x + t.d * anchorInPoints.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Applies the ancestors from the nearest up to the root. Nothing is cached, so the cost grows
    // with depth.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = t.then(p->getNodeToParentTransform());
    }
    return t;
}

Vec2 Node::getWorldAnchorPosition() const {
    return getNodeToWorldTransform().apply({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
}

Action* Node::runAction(Action* action) {
    if (action) {
        Director::instance().getActionManager().addAction(action, this);
    }
    return action;
}

void Node::stopAllActions() { Director::instance().getActionManager().removeAllActionsFromTarget(this); }

int Node::getNumberOfRunningActions() const {
    return Director::instance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate(float interval) {
    // The fixed key is what unscheduleUpdate looks up. The lambda holds a plain pointer, which is
    // why the destructor unschedules this target.
    Director::instance().getScheduler().schedule(this, kUpdateKey, interval, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::instance().getScheduler().schedule(this, key, interval, std::move(callback));
}

void Node::unschedule(const std::string& key) { Director::instance().getScheduler().unschedule(this, key); }

void Node::unscheduleAll() { Director::instance().getScheduler().unscheduleAllForTarget(this); }

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) {
        child->cleanup();
    }
}

// Index loops: handlers may add children while the walk is under way.
void Node::onEnter() {
    running_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onEnter();
    }
}

void Node::onExit() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onExit();
    }
    // Cleared last, so the node still counts as running while its children leave.
    running_ = false;
}

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!visible_) {
        return;
    }
    const Affine transform = getNodeToParentTransform().then(parentTransform);
    draw(renderer, transform);
    // Sorting after draw() lets children added or reordered there take their place in this frame.
    sortChildrenIfNeeded();
    for (Node* child : children_) {
        child->visit(renderer, transform);
    }
}

}  // namespace engine
