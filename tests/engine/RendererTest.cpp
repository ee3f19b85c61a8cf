/*
 * Checks how sprites become textured quads and how the renderer gathers quads into draw commands.
 * Most tests put sprites into a running scene, draw through the director and inspect the resulting
 * vertices; the batching test feeds a renderer of its own directly. Corner order is bottom-left,
 * bottom-right, top-right, top-left throughout, with positions counted upwards and texture
 * coordinates downwards.
 */
#include "EngineTest.h"

namespace engine_test {
namespace {

using engine::Vec2;

class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture has to be ready before startScene() can be used.
        EngineTest::SetUp();
        scene_ = startScene();
        // The size matters: texture coordinates are pixels divided by 200 across and by 100 down.
        texture_ = new engine::Texture(5, 200, 100, "sheet.png");
    }
    void TearDown() override {
        // Gives back the reference from new while the engine is still set up.
        texture_->release();
        EngineTest::TearDown();
    }
    engine::Sprite* addSprite(engine::SpriteFrame* frame) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        scene_->addChild(sprite);
        return sprite;
    }
    // Draws a frame and returns the four corners of its quad, or null unless the frame holds
    // exactly one, so callers must check before indexing. The pointer leads into the renderer's
    // own storage and is good until the next draw.
    const engine::Vertex* drawnQuad() {
        director().drawScene();
        const engine::Renderer& renderer = director().getRenderer();
        return renderer.quadCount() == 1 ? &renderer.vertices()[0] : nullptr;
    }
    engine::Scene* scene_ = nullptr;
    engine::Texture* texture_ = nullptr;
};

// Texture coordinates get the tighter tolerance because they run from 0 to 1: one pixel of a 200
// pixel wide texture is only 0.005.
void expectCorner(const engine::Vertex& v, Vec2 position, Vec2 uv) {
    EXPECT_NEAR(v.x, position.x, 1e-3f);
    EXPECT_NEAR(v.y, position.y, 1e-3f);
    EXPECT_NEAR(v.u, uv.x, 1e-5f);
    EXPECT_NEAR(v.v, uv.y, 1e-5f);
}

// Corner i of positions belongs to corner i of uvs. A flip therefore shows as swapped positions
// with unchanged texture coordinates.
struct QuadCase {
    const char* name;
    bool rotated;
    bool flipped;
    Vec2 offset;
    Vec2 positions[4];  // bottom-left, bottom-right, top-right, top-left
    Vec2 uvs[4];
};

class SpriteQuad : public RendererTest, public ::testing::WithParamInterface<QuadCase> {};

// A 20 x 10 picture at (40, 20) of the 200 x 100 texture, trimmed from 40 x 30, drawn
// with its lower left corner at the window origin.
TEST_P(SpriteQuad, PlacesThePictureUprightAtItsOffset) {
    const QuadCase& c = GetParam();
    // The picture is centred in its untrimmed 40 x 30 box and then moved by the offset. Its left
    // edge is (40 - 20) / 2 = 10 and its lower edge (30 - 10) / 2 = 10, so offset (5, -3) gives a
    // lower left corner of (15, 7).
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture_, {{40, 20}, {20, 10}}, c.rotated, c.offset, {40, 30});
    engine::Sprite* sprite = addSprite(frame);
    sprite->setAnchorPoint({0, 0});
    sprite->setFlippedX(c.flipped);
    // The size is that of the untrimmed picture, also for a frame stored turned, so trimming does
    // not change layout.
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{40, 30}));
    const engine::Vertex* quad = drawnQuad();
    ASSERT_NE(quad, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectCorner(quad[i], c.positions[i], c.uvs[i]);
    }
}

// The unturned picture covers u from 40/200 to 60/200 and v from 20/100 to 30/100, with the larger
// v at the bottom corners. Flipping mirrors x within the whole 40 wide box, offset included: the
// edges 15 and 35 become 25 and 5.
INSTANTIATE_TEST_SUITE_P(Frames, SpriteQuad,
                         ::testing::Values(QuadCase{"centred",
                                                    false,
                                                    false,
                                                    {0, 0},
                                                    {{10, 10}, {30, 10}, {30, 20}, {10, 20}},
                                                    {{0.2f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.2f}, {0.2f, 0.2f}}},
                                           QuadCase{"offset",
                                                    false,
                                                    false,
                                                    {5, -3},
                                                    {{15, 7}, {35, 7}, {35, 17}, {15, 17}},
                                                    {{0.2f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.2f}, {0.2f, 0.2f}}},
                                           QuadCase{"flipped_offset",
                                                    false,
                                                    true,
                                                    {5, -3},
                                                    {{25, 7}, {5, 7}, {5, 17}, {25, 17}},
                                                    {{0.2f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.2f}, {0.2f, 0.2f}}},
                                           // Stored turned clockwise it spans (40, 20)-(50, 40) of the texture; its
                                           // top-left corner lies at the top right of that place.
                                           QuadCase{"rotated",
                                                    true,
                                                    false,
                                                    {0, 0},
                                                    {{10, 10}, {30, 10}, {30, 20}, {10, 20}},
                                                    {{0.2f, 0.2f}, {0.2f, 0.4f}, {0.25f, 0.4f}, {0.25f, 0.2f}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, QuadCarriesColourAndOpacity) {
    engine::Sprite* sprite = addSprite(engine::SpriteFrame::create(texture_, {{0, 0}, {10, 10}}));
    sprite->setColor({0, 10, 20});
    sprite->setOpacity(128);
    const engine::Vertex* quad = drawnQuad();
    ASSERT_NE(quad, nullptr);
    // Opacity goes into alpha alone. The colour channels are not scaled by it, so 10 and 20 arrive
    // unchanged at opacity 128.
    EXPECT_EQ(std::vector<int>({quad[2].r, quad[2].g, quad[2].b, quad[2].a}), std::vector<int>({0, 10, 20, 128}));
}

TEST_F(RendererTest, SubRectangleOfATextureCountsYDownFromTheTop) {
    // The upper half of the texture: 50 of its 100 rows, so v runs from 0 at the top corners to
    // 0.5 at the bottom ones.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture_, {{0, 0}, {200, 50}});
    scene_->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{200, 50}));
    const engine::Vertex* quad = drawnQuad();
    ASSERT_NE(quad, nullptr);
    EXPECT_FLOAT_EQ(quad[3].v, 0.0f);  // top-left corner: top of the texture
    EXPECT_FLOAT_EQ(quad[0].v, 0.5f);
}

TEST_F(RendererTest, BatchesRunsOfOneTextureAndKeepsCustomCommandsApart) {
    engine::CustomCommand scissorOn;
    engine::Renderer renderer;
    const engine::Vertex quad[4]{};
    renderer.addQuad(5, quad);
    renderer.addQuad(5, quad);
    // A custom command ends the current batch, so the quad after it starts a new one although the
    // texture is still 5.
    renderer.addCustomCommand(&scissorOn);
    renderer.addQuad(5, quad);
    renderer.addQuad(6, quad);
    renderer.addQuad(6, quad);
    using Kind = engine::DrawCommand::Kind;
    std::vector<std::tuple<Kind, unsigned, std::size_t, std::size_t>> commands;
    for (const engine::DrawCommand& c : renderer.commands()) {
        commands.emplace_back(c.kind, c.texture, c.firstVertex, c.quadCount);
    }
    // Every quad adds four vertices. The first two fill 0 to 7, so the custom command is recorded
    // at vertex 8 with no quads, the next batch also starts at 8, and the batch for texture 6
    // starts at 12.
    EXPECT_EQ(commands,
              (std::vector<std::tuple<Kind, unsigned, std::size_t, std::size_t>>{
                  {Kind::Quads, 5, 0, 2}, {Kind::Custom, 0, 8, 0}, {Kind::Quads, 5, 8, 1}, {Kind::Quads, 6, 12, 2}}));
    EXPECT_EQ(renderer.commands()[1].custom, &scissorOn);
}

TEST_F(RendererTest, SteadyFramesReuseTheDrawList) {
    for (int i = 0; i < 50; ++i) {
        // Odd turns get the texture and even ones none. A sprite without a texture must leave no
        // trace in the list, as anything it added would split the run and break the single command
        // expected at the end.
        addSprite(engine::SpriteFrame::create(i % 2 ? texture_ : nullptr, {{0, 0}, {10, 10}}));
    }
    // The first frame may grow the storage, so the addresses are taken after it.
    runFrames(1);
    const engine::Renderer& renderer = director().getRenderer();
    const engine::Vertex* vertices = renderer.vertices().data();
    const engine::DrawCommand* commands = renderer.commands().data();
    const std::size_t quads = renderer.quadCount();
    runFrames(10);
    EXPECT_EQ(renderer.quadCount(), quads);
    // An unchanged address after ten more frames shows that the list is emptied and refilled in
    // place.
    EXPECT_EQ(renderer.vertices().data(), vertices) << "vertex storage was reallocated";
    EXPECT_EQ(renderer.commands().data(), commands) << "command storage was reallocated";
    EXPECT_EQ(device_.lastCommandCount, 1u);
}

}  // namespace
}  // namespace engine_test
