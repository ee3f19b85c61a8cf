/*
 * Checks object lifetimes first and platform services second. The lifetime tests compare
 * Node::liveCount() with a count taken at the start, and use runFrames() to let the autorelease
 * pool drop its references at the end of a frame. The platform tests cover language codes, the
 * seeded random source, log and message box output, and reading asset files.
 */
#include <random>

#include "EngineTest.h"

namespace engine_test {
namespace {

class RefTest : public EngineTest {};

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheFrameEndsUnlessRetained) {
    // Nodes may already exist at this point, so the test works with differences from this count
    // and not with absolute numbers.
    const long before = engine::Node::liveCount();
    engine::Node* dropped = engine::Node::create();
    engine::Node* kept = engine::Node::create();
    // kept now has two references, the pool's and this one. The frame takes the pool's away from
    // both nodes: dropped falls to zero and is freed, kept falls to one.
    kept->retain();
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(dropped));
    EXPECT_EQ(engine::Node::liveCount(), before + 2);
    runFrames(1);
    EXPECT_EQ(engine::Node::liveCount(), before + 1);
    EXPECT_EQ(kept->getReferenceCount(), 1);
    EXPECT_FALSE(engine::AutoreleasePool::instance().contains(kept));
    kept->release();
    EXPECT_EQ(engine::Node::liveCount(), before);
}

TEST_F(RefTest, RemovedChildIsFreedWithItsSubtree) {
    engine::Scene* scene = startScene();
    // Taken after startScene(), so the scene itself is part of the baseline.
    const long before = engine::Node::liveCount();
    engine::Node* parent = engine::Node::create();
    parent->addChild(engine::Node::create());
    scene->addChild(parent);
    // This frame makes the pool let go, leaving the tree as the sole owner. Without it both nodes
    // would outlive removeFromParent() and the last check would fail.
    runFrames(1);
    EXPECT_EQ(engine::Node::liveCount(), before + 2);
    parent->removeFromParent();
    EXPECT_EQ(engine::Node::liveCount(), before);
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
    engine::Node* node = engine::Node::create();
    {
        engine::RefPtr<engine::Node> held(node);
        engine::RefPtr<engine::Node> copy = held;
        // One reference belongs to the pool, one to held and one to copy. Leaving the block gives
        // back the last two.
        EXPECT_EQ(node->getReferenceCount(), 3);
    }
    EXPECT_EQ(node->getReferenceCount(), 1);
}

TEST_F(RefTest, TimerRemovingItsOwnNodeFinishesSafely) {
    engine::Scene* scene = startScene();
    const long before = engine::Node::liveCount();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // Once the pool has let go, the scene's reference is the one that keeps the node, so the
    // removal inside the callback really puts its life at stake.
    runFrames(1);
    bool aliveInCallback = false;
    node->schedule(
        [&](float) {
            node->removeFromParent();
            // Reading the node after its removal requires that it stays alive until the callback
            // returns. The checks after the frame then require that it is freed and its timer
            // gone.
            aliveInCallback = node->getReferenceCount() > 0 && !node->isRunning();
        },
        0, "close");
    runFrames(1);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_EQ(engine::Node::liveCount(), before);
    EXPECT_EQ(director().getScheduler().size(), 0u);
}

class PlatformTest : public EngineTest {};

struct LanguageCase {
    const char* code;
    engine::LanguageType language;
};

class ApplicationLanguage : public PlatformTest, public ::testing::WithParamInterface<LanguageCase> {};

// Fills in the lifecycle hooks with empty bodies so that an application object can be made without
// launching anything.
struct NoOpApplication : engine::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_P(ApplicationLanguage, MapsTheCodeToALanguage) {
    NoOpApplication app;
    app.setCurrentLanguageCode(GetParam().code);
    // Constructing the object is enough to make it the current instance.
    EXPECT_EQ(engine::Application::getInstance(), &app);
    EXPECT_EQ(app.getCurrentLanguage(), GetParam().language);
}

// A region and encoding after the code make no difference: ko_KR.UTF-8 gives the same as ko. A
// code without a language of its own, such as pt, gives Other.
INSTANTIATE_TEST_SUITE_P(Codes, ApplicationLanguage,
                         ::testing::Values(LanguageCase{"ko", engine::LanguageType::Korean},
                                           LanguageCase{"ko_KR.UTF-8", engine::LanguageType::Korean},
                                           LanguageCase{"en", engine::LanguageType::English},
                                           LanguageCase{"fr", engine::LanguageType::French},
                                           LanguageCase{"ja", engine::LanguageType::Japanese},
                                           LanguageCase{"pt", engine::LanguageType::Other},
                                           LanguageCase{"", engine::LanguageType::Other}));

TEST_F(PlatformTest, SeededRandomDeviceRepeatsTheMersenneTwisterSequence) {
    engine::setRandomSeed(1234u);
    // The standard fixes the sequence of mt19937 for a given seed, so an independent generator can
    // serve as reference. Each turn draws one value from both to keep them in step.
    std::mt19937 reference(1234u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine::randomDeviceValue(), reference());
    }
    // The seed is set through a free function and not on an object of this test, so it is taken
    // back for the tests that follow.
    engine::setRandomSeed(std::nullopt);
}

TEST_F(PlatformTest, LogFormatsOneLineAndMessageBoxFallsBackToTheLog) {
    engine::log("score %d of %s", 15, "best");
    engine::messageBox("text", "title");
    // The arguments come as text, then title, but the logged line puts the title first.
    EXPECT_EQ(logLines_, (std::vector<std::string>{"score 15 of best", "title: text"}));
}

TEST_F(PlatformTest, FileUtilsResolvesAssetPaths) {
    writeAsset("res/a.txt", "abc");
    std::string contents;
    std::string error;
    EXPECT_TRUE(engine::FileUtils::instance().readFile("res/a.txt", contents, error));
    EXPECT_EQ(contents, "abc");
    // An absolute path comes back unchanged, while the relative one above is found among the
    // assets.
    EXPECT_EQ(engine::FileUtils::instance().fullPath("/abs/x"), "/abs/x");
    EXPECT_FALSE(engine::FileUtils::instance().readFile("res/none.txt", contents, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine_test
