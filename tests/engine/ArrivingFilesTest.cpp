/*
 * Checks what the engine does with pictures that have been announced but are not there yet. A test
 * announces a path to files_, asks the engine for the picture, and may later write the file and
 * report its arrival; the frames run in between show when the texture is filled in. The fake
 * device records what was loaded or prefetched, and files_ records what was hurried.
 */
#include "EngineTest.h"
#include "support/FakeArrivingFiles.h"

namespace engine_test {
namespace {

// Pictures whose files are still on their way when the game asks for them.
class ArrivingFilesTest : public EngineTest {
protected:
    // The fakes compare full paths, while the engine is asked with paths relative to the asset
    // root.
    std::string full(const std::string& path) const { return (assetRoot_ / path).string(); }
    // The file written as it comes: the platform then says it is here.
    void arrive(const std::string& path, int width, int height) {
        // The file has to be complete before its arrival is told, because the engine may read it
        // from then on.
        writeAsset(path, pngHeader(width, height));
        files_.arrive(full(path));
    }

    test_support::FakeArrivingFiles files_;
};

TEST_F(ArrivingFilesTest, APictureOnItsWayHasItsSizeAndIsFilledInOnTheFrameAfterItComes) {
    files_.expect(full("res/far.png"), 64, 32);
    engine::Scene* scene = startScene();
    engine::Sprite* sprite = engine::Sprite::create("res/far.png");
    scene->addChild(sprite);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // Handle 0 marks a texture with no picture loaded yet; the fake device counts its handles from
    // 1.
    EXPECT_EQ(sprite->getTexture()->getHandle(), 0u);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{64, 32}));
    runFrames(2);
    EXPECT_EQ(sprite->getTexture()->getHandle(), 0u);
    arrive("res/far.png", 64, 32);
    runFrames(1);
    EXPECT_NE(sprite->getTexture()->getHandle(), 0u);
    EXPECT_EQ(device_.loadedPaths, std::vector<std::string>{full("res/far.png")});
    // The streamed part is evaluated only when the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

TEST_F(ArrivingFilesTest, WhatIsDrawnEmptyIsHurriedOnceAndWhatIsNotDrawnIsNot) {
    files_.expect(full("res/drawn.png"), 8, 8);
    files_.expect(full("res/unused.png"), 8, 8);
    engine::Scene* scene = startScene();
    scene->addChild(engine::Sprite::create("res/drawn.png"));
    // Made but not added to the scene, so it is not drawn.
    engine::Sprite::create("res/unused.png");
    // Drawn empty in three frames, yet the list below holds the path once.
    runFrames(3);
    EXPECT_EQ(files_.hurried, std::vector<std::string>{full("res/drawn.png")});
}

TEST_F(ArrivingFilesTest, NoFrameDecodesMoreThanOnePicture) {
    files_.expect(full("res/a.png"), 4, 4);
    files_.expect(full("res/b.png"), 4, 4);
    startScene();
    engine::Texture* a = engine::TextureCache::instance().addImage("res/a.png");
    engine::Texture* b = engine::TextureCache::instance().addImage("res/b.png");
    arrive("res/a.png", 4, 4);
    arrive("res/b.png", 4, 4);
    runFrames(1);
    // Both files are here, but only one is loaded in this frame. The test does not say which, and
    // looks at the handles after the second frame.
    EXPECT_EQ(device_.loadedPaths.size(), 1u);
    runFrames(1);
    EXPECT_NE(a->getHandle(), 0u);
    EXPECT_NE(b->getHandle(), 0u);
}

TEST_F(ArrivingFilesTest, APictureOfUnknownSizeOrMissingForGoodIsNamed) {
    files_.expect(full("res/sizeless.png"));
    // With no size there is nothing to lay a sprite out with, so no texture is given and the log
    // says why.
    EXPECT_EQ(engine::TextureCache::instance().addImage("res/sizeless.png"), nullptr);
    EXPECT_EQ(logLinesWith("\"res/sizeless.png\": it is on its way and its size is not known"), 1u);
    EXPECT_EQ(engine::TextureCache::instance().addImage("res/never.png"), nullptr);
    EXPECT_EQ(logLinesWith("\"res/never.png\": no such file"), 1u);
}

TEST_F(ArrivingFilesTest, ASheetWhosePictureIsComingHasItsFramesAndIsNotDecodedAhead) {
    writeAsset("res/sheet.plist",
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>one.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string></dict></dict>"
               "<key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
    files_.expect(full("res/sheet.png"), 32, 16);
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFiles({"res/sheet.plist"}));
    // A prefetch would ask the device to read a file that does not exist yet.
    EXPECT_TRUE(device_.prefetchedPaths.empty());
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName("one.png");
    ASSERT_NE(frame, nullptr);
    // The width comes from the announcement, as no sheet.png has been written.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 32);
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

}  // namespace
}  // namespace engine_test
