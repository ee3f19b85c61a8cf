/*
 * Checks when timers fire and what the director does with frames, scenes and pauses. Tests
 * schedule callbacks on nodes, advance time with runFrames() and compare call counts, with an
 * interval of 0 meaning once per frame. Several tests also look at the number of entries left in
 * the scheduler, since a stopped timer must be gone and not merely silent. The director tests
 * record operation names through an observer and count renders on the device.
 */
#include "EngineTest.h"

namespace engine_test {
namespace {

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = startScene();
    }
    // The scene is already running, so a timer on the returned node is live from the next frame.
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }
    engine::Scene* scene_ = nullptr;
};

// frames should be a whole number of intervals. The test also sums the elapsed times, and time
// gathered since the last call would be missing from that sum.
struct IntervalCase {
    const char* name;
    float interval;
    int frames;
    int expectedCalls;
};

class SchedulerInterval : public SchedulerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(SchedulerInterval, FiresOnceTheAccumulatedTimeReachesTheInterval) {
    engine::Node* node = addNode();
    int calls = 0;
    float summed = 0;
    node->schedule(
        [&](float dt) {
            ++calls;
            summed += dt;
        },
        GetParam().interval, "tick");
    runFrames(GetParam().frames);
    EXPECT_EQ(calls, GetParam().expectedCalls);
    EXPECT_NEAR(summed, kFrame * float(GetParam().frames), 1e-3f) << "each call gets the time since the last";
}

// Sixty frames of 1/60 s make one second, so quarter_second fires four times, 15 frames apart.
// Adding up 1/60 in float can end just short of the interval, so these exact multiples also check
// that rounding costs no call.
INSTANTIATE_TEST_SUITE_P(Intervals, SchedulerInterval,
                         ::testing::Values(IntervalCase{"every_frame", 0.0f, 10, 10},
                                           IntervalCase{"one_frame", 1.0f / 60, 60, 60},
                                           IntervalCase{"quarter_second", 0.25f, 60, 4},
                                           IntervalCase{"one_second", 1.0f, 60, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, TimersRunInTheOrderTheyWereScheduled) {
    std::string order;
    engine::Node* first = addNode();
    engine::Node* second = addNode();
    // The second node schedules first, which tells order of scheduling apart from order in the
    // tree.
    second->schedule([&](float) { order += "a"; }, 0, "a");
    first->schedule([&](float) { order += "b"; }, 0, "b");
    second->schedule([&](float) { order += "c"; }, 0, "c");
    runFrames(1);
    EXPECT_EQ(order, "abc");
}

struct UpdateNode : engine::Node {
    int updates = 0;
    void update(float) override { ++updates; }
};

TEST_F(SchedulerTest, ScheduleUpdateCallsTheVirtualUpdateUntilUnscheduled) {
    // There is no create() for this type, so the object is handed to the pool by hand. addChild()
    // then keeps it alive beyond the frame.
    auto* node = new UpdateNode();
    node->autorelease();
    scene_->addChild(node);
    node->scheduleUpdate();
    runFrames(3);
    node->unscheduleUpdate();
    runFrames(3);
    EXPECT_EQ(node->updates, 3);
}

TEST_F(SchedulerTest, TimersAddedOrRemovedDuringAnUpdateTakeEffectSafely) {
    engine::Node* node = addNode();
    int added = 0;
    int removed = 0;
    // This timer is scheduled ahead of the one it removes, so it runs first in the frame. In the
    // second frame it schedules "added" again under the same name, and the expected count of 1
    // means that this neither delays nor doubles the timer already there.
    node->schedule(
        [&](float) {
            node->unschedule("removed");
            node->schedule([&](float) { ++added; }, 0, "added");
        },
        0, "adder");
    node->schedule([&](float) { ++removed; }, 0, "removed");
    runFrames(1);
    EXPECT_EQ(removed, 0) << "a timer removed earlier in the same update never fires";
    EXPECT_EQ(added, 0) << "a timer added during an update first fires in the next";
    runFrames(1);
    EXPECT_EQ(added, 1);
}

TEST_F(SchedulerTest, TimerMayUnscheduleItself) {
    engine::Node* node = addNode();
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            // The timer is dropped while its own callback is running. The three frames show that
            // it does not come back, and the size check that no entry stays behind.
            node->unschedule("once");
        },
        0, "once");
    runFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director().getScheduler().size(), 0u);
}

TEST_F(SchedulerTest, PausedDirectorRunsNoTimer) {
    engine::Node* node = addNode();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0, "tick");
    director().pause();
    runFrames(5);
    director().resume();
    // The five paused frames are not made up for: the first frame after resume() brings a single
    // call.
    runFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RemovalWithCleanupStopsTheWorkOfTheWholeSubtree) {
    engine::Node* parent = addNode();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, 0, "tick");
    // The move lasts one second, far longer than the two frames below, so an empty action manager
    // can only come from the cleanup and not from the action finishing.
    child->runAction(engine::MoveTo::create(1.0f, {10, 0}));
    parent->removeFromParent(true);
    runFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director().getActionManager().size(), 0u);
    EXPECT_EQ(director().getScheduler().size(), 0u);
}

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, ReplacedSceneSwitchesAtTheStartOfTheNextFrame) {
    std::vector<std::string> ops;
    // Installed before startScene() so that its runScene is recorded too.
    director().setOperationObserver([&](const char* op) { ops.emplace_back(op); });
    engine::Scene* first = startScene();
    engine::Node* oldChild = engine::Node::create();
    first->addChild(oldChild);
    // The callback does nothing. It exists to put an entry into the scheduler that the scene
    // change has to remove.
    oldChild->schedule([](float) {}, 0, "tick");
    engine::Scene* second = engine::Scene::create();
    director().replaceScene(second);
    // replaceScene() only notes the new scene. The old one stays current and running until the
    // next frame begins.
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(director().getScheduler().size(), 0u) << "the old scene was cleaned up";
    EXPECT_EQ(ops, (std::vector<std::string>{"runScene", "replaceScene"}));
}

TEST_F(DirectorTest, ReportsItsOperationsAndHandsOutOneClockReset) {
    std::vector<std::string> ops;
    director().setOperationObserver([&](const char* op) { ops.emplace_back(op); });
    director().pause();
    director().resume();
    director().stopAnimation();
    director().startAnimation();
    // Reading the request clears it, so the second call finds nothing, even though the clock was
    // interrupted twice before.
    EXPECT_TRUE(director().consumeClockReset());
    EXPECT_FALSE(director().consumeClockReset());
    EXPECT_EQ(ops, (std::vector<std::string>{"pause", "resume", "stopAnimation", "startAnimation"}));
}

TEST_F(DirectorTest, DrawsEveryFrameUnlessToldToSkip) {
    startScene();
    runFrames(2);
    // startScene() accounts for one render and the two frames for the others.
    EXPECT_EQ(device_.renderCount, 3);
    director().setSkipDrawing(true);
    runFrames(2);
    EXPECT_EQ(device_.renderCount, 3);
}

TEST_F(DirectorTest, ResetEndsTheSceneAndFreesEveryNode) {
    // Taken before startScene(), so the scene has to be freed as well for the count to return
    // here.
    const long before = engine::Node::liveCount();
    engine::Scene* scene = startScene();
    scene->addChild(engine::Sprite::createWithSpriteFrame(nullptr));
    // No frame has run since the sprite was made, so the reset must also get rid of the reference
    // the autorelease pool still holds.
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(engine::Node::liveCount(), before);
}

}  // namespace
}  // namespace engine_test
