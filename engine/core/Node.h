#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace engine {

class Action;
class Renderer;

// A node of the scene graph. Children are ordered by local z-order, then by order of
// addition; they are drawn in that order, depth first, after their parent.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    virtual bool init() { return true; }
    virtual const char* getTypeName() const { return "Node"; }

    // Tree
    void addChild(Node* child, int localZOrder = 0);
    // Stops the child's actions and scheduled work when cleanup is true.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const;  // in draw order
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    bool isRunning() const { return running_; }  // part of the running scene

    // Geometry; positions are in the parent's space, window pixels.
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float getRotation() const { return rotation_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // Local transform: anchor, scale, rotation, position.
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    // The anchor point in window pixels.
    Vec2 getWorldAnchorPosition() const;

    // Actions (run by the director's action manager)
    Action* runAction(Action* action);
    // Whether this node's actions go on while the director is paused: a note that shows
    // for its time over a menu that paused the game.
    void setActionsRunWhilePaused(bool run) { actionsRunWhilePaused_ = run; }
    bool actionsRunWhilePaused() const { return actionsRunWhilePaused_; }
    void stopAllActions();
    int getNumberOfRunningActions() const;

    // Scheduled work. update() is called with the elapsed time whenever `interval`
    // seconds have passed (every frame for an interval of one frame or less).
    void scheduleUpdate(float interval = 0.0f);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    // Stops actions and scheduled work of this node and all its descendants.
    void cleanup();

    // Scene membership; overrides must call the base.
    virtual void onEnter();
    virtual void onExit();

    // Drawing
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*transform*/) {}

    // Total number of live nodes, for leak checks.
    static long liveCount();

protected:
    Node();

private:
    void sortChildrenIfNeeded() const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    Size contentSize_;
    bool visible_ = true;
    bool actionsRunWhilePaused_ = false;
    bool running_ = false;
    std::uint8_t opacity_ = 255;
    std::string name_;
};

}  // namespace engine
