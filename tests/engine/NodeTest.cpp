/*
 * Checks how nodes order their children, draw, map points to the window and learn that they are
 * running. The geometry tests build small trees and query them directly, while the drawing tests
 * attach sprites to the scene from startScene(), call drawScene() and read the renderer's recorded
 * commands or quad count. Textures made with new carry a reference of the test's own, which has to
 * be released at the end.
 */
#include "EngineTest.h"

namespace engine_test {
namespace {

using engine::Vec2;

class NodeTest : public EngineTest {};

// Joins the child names in stored order. The names are single letters, so the result reads as the
// order itself.
std::string namesOf(const engine::Node* parent) {
    std::string names;
    for (const engine::Node* child : parent->getChildren()) {
        names += child->getName();
    }
    return names;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    engine::Node* parent = engine::Node::create();
    const std::pair<const char*, int> children[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
    for (const auto& [name, z] : children) {
        engine::Node* child = engine::Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    // Lowest z first, ties in order of adding: d(-1), b(0), e(0), a(1), c(1).
    EXPECT_EQ(namesOf(parent), "dbeac");
    // Child 0 is d here. Going from -1 to 5 moves it behind c, and the other four keep their
    // order.
    parent->getChildren()[0]->setLocalZOrder(5);
    EXPECT_EQ(namesOf(parent), "beacd");
}

// Quads record draw order: each sprite has its own texture, so each is one command.
TEST_F(NodeTest, DrawOrderIsDepthFirstInChildOrder) {
    engine::Scene* scene = startScene();
    std::vector<engine::Texture*> textures;
    auto addSprite = [&](engine::Node* parent, unsigned handle, int z) {
        auto* texture = new engine::Texture(handle, 4, 4, "");
        textures.push_back(texture);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, {{0, 0}, {4, 4}});
        parent->addChild(sprite, z);
        return sprite;
    };
    engine::Sprite* back = addSprite(scene, 1, 0);
    addSprite(scene, 4, 1);
    // Handles are numbered in the expected draw order. z compares siblings alone: 3 has z 5 yet is
    // drawn before 4 with z 1, and 2 with z -5 still follows its parent 1.
    addSprite(back, 3, 5);
    addSprite(back, 2, -5);
    director().drawScene();
    std::vector<unsigned> order;
    for (const engine::DrawCommand& command : director().getRenderer().commands()) {
        order.push_back(command.texture);
    }
    EXPECT_EQ(order, (std::vector<unsigned>{1, 2, 3, 4}));
    for (engine::Texture* texture : textures) {
        texture->release();
    }
}

// position is in the parent's space and local in the node's own, counted from its lower left
// corner. Rotation is in degrees, clockwise when positive.
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scaleX, scaleY;
    float rotation;
    Vec2 local;
    Vec2 expectedWorld;
};

class NodeTransform : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

// A 100 x 50 node inside a parent moved to (1000, 500).
TEST_P(NodeTransform, MapsLocalPointsToTheWindow) {
    const TransformCase& c = GetParam();
    engine::Node* parent = engine::Node::create();
    parent->setPosition(1000, 500);
    engine::Node* node = engine::Node::create();
    node->setContentSize({100, 50});
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);
    // Expected values follow from parent + position + rotate(scale * (local - anchor * size)). For
    // scaled_about_anchor: (100, 50) - (50, 25) = (50, 25), scaled by (2, 3) to (100, 75), which
    // lands on (1100, 575). For the quarter turn (100, 0) becomes (0, -100), hence (1000, 400).
    const Vec2 world = node->getNodeToWorldTransform().apply(c.local);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3f);
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, NodeTransform,
    ::testing::Values(TransformCase{"plain", {10, 20}, {0, 0}, 1, 1, 0, {0, 0}, {1010, 520}},
                      TransformCase{"centre_anchor", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {50, 25}, {1010, 520}},
                      TransformCase{"scaled_about_anchor", {0, 0}, {0.5f, 0.5f}, 2, 3, 0, {100, 50}, {1100, 575}},
                      TransformCase{"mirrored", {0, 0}, {0, 0}, -1, 1, 0, {100, 0}, {900, 500}},
                      TransformCase{"quarter_turn_clockwise", {0, 0}, {0, 0}, 1, 1, 90, {100, 0}, {1000, 400}},
                      TransformCase{"half_turn_about_centre", {0, 0}, {0.5f, 0.5f}, 1, 1, 180, {100, 50}, {950, 475}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldAnchorPositionIsTheAnchorInTheWindow) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    engine::Node* node = engine::Node::create();
    node->setContentSize({10, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(5, 5);
    parent->addChild(node);
    // The anchor sits at the node's position whatever its size, so this is 100 + 2 * 5 on both
    // axes.
    EXPECT_EQ(node->getWorldAnchorPosition(), Vec2(110, 110));
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    engine::Scene* scene = startScene();
    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // The extra reference keeps the parent, and with it the child, alive after the removal so that
    // the child can still be asked.
    parent->retain();
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    parent->release();
}

TEST_F(NodeTest, InvisibleNodeDrawsNeitherItselfNorItsChildren) {
    engine::Scene* scene = startScene();
    auto* texture = new engine::Texture(7, 4, 4, "");
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, {{0, 0}, {4, 4}});
    // The child is never hidden itself, so a count of zero shows that the parent's flag stops the
    // whole subtree.
    sprite->addChild(engine::Sprite::createWithTexture(texture, {{0, 0}, {4, 4}}));
    scene->addChild(sprite);
    sprite->setVisible(false);
    director().drawScene();
    EXPECT_EQ(director().getRenderer().quadCount(), 0u);
    texture->release();
}

}  // namespace
}  // namespace engine_test
