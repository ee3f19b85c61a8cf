/*
 * Drives the engine's actions one frame at a time and checks in which frame each effect shows. The
 * fixtures put sprites into a running scene, start actions on them and step the director, mostly
 * by 60 Hz frames and in two tests by steps of 0.1 s, where the time left over matters. Expected
 * frames come from duration times 60. The later tests cover actions that are started, stopped or
 * removed from inside a callback, and a paused director.
 */
#include "EngineTest.h"

namespace engine_test {
namespace {

using engine::Vec2;

class ActionTest : public EngineTest {
protected:
    // The sprite has no picture, which is enough for tests that look only at position, opacity and
    // running actions. It must be in the running scene for its actions to advance.
    engine::Sprite* addSprite() {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(nullptr);
        scene_->addChild(sprite);
        return sprite;
    }
    // The 1-based frame after which the node runs no action; 0 if it never stops.
    int framesUntilIdle(engine::Node* node, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            runFrames(1);
            if (node->getNumberOfRunningActions() == 0) {
                return frame;
            }
        }
        return 0;
    }
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = startScene();
        // Read after startScene, which runs a frame of its own; read earlier, frame numbers would
        // come out one too high. While a frame is under way the director has not counted it yet,
        // hence the + 1 in currentFrame.
        framesBefore_ = director().getFrameCount();
    }
    // The 1-based number of the frame under way, counted from the end of SetUp.
    unsigned long currentFrame() const { return engine::Director::instance().getFrameCount() - framesBefore_ + 1; }
    engine::Scene* scene_ = nullptr;
    unsigned long framesBefore_ = 0;
};

struct DurationCase {
    float seconds;
    // The 1-based frame in which the move ends.
    int lastFrame;
};

class MoveDuration : public ActionTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(MoveDuration, EndsInTheFrameWhoseSummedTimeReachesTheDuration) {
    engine::Sprite* sprite = addSprite();
    sprite->runAction(engine::MoveTo::create(GetParam().seconds, {100, 50}));
    // Stops one frame short of the end, so a move that finishes early is caught too. For lastFrame
    // 1 the body does not run.
    for (int frame = 1; frame < GetParam().lastFrame; ++frame) {
        runFrames(1);
        ASSERT_EQ(sprite->getNumberOfRunningActions(), 1) << "frame " << frame;
        ASSERT_NE(sprite->getPosition(), Vec2(100, 50)) << "frame " << frame;
    }
    runFrames(1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 50));
}

// Sixty steps of 0.016666668 s add up to 1.00000008 s, just enough to end a one-second move in
// frame 60 and not 61. Likewise 0.7 s takes 42 frames. A duration of zero still needs one frame,
// because nothing is applied before the first update.
INSTANTIATE_TEST_SUITE_P(Durations, MoveDuration,
                         ::testing::Values(DurationCase{1.0f, 60}, DurationCase{0.5f, 30}, DurationCase{0.7f, 42},
                                           DurationCase{0.1f, 6}, DurationCase{0.0f, 1}));

TEST_F(ActionTest, MoveGoesLinearlyFromWhereTheNodeWasWhenStarted) {
    engine::Sprite* sprite = addSprite();
    sprite->setPosition(100, 0);
    sprite->runAction(engine::MoveTo::create(1.0f, {200, 60}));
    // Half of the second has passed: x = 100 + 100 / 2 and y = 60 / 2.
    runFrames(30);
    EXPECT_NEAR(sprite->getPositionX(), 150, 0.01);
    EXPECT_NEAR(sprite->getPositionY(), 30, 0.01);
}

TEST_F(ActionTest, FadesEndAtTheirOpacity) {
    engine::Sprite* fadingOut = addSprite();
    engine::Sprite* fadingIn = addSprite();
    // Starts transparent, so that the final 255 can come only from the fade.
    fadingIn->setOpacity(0);
    fadingOut->runAction(engine::FadeOut::create(0.5f));
    fadingIn->runAction(engine::FadeIn::create(0.5f));
    runFrames(15);
    // Half of 255 is 127.5, so the tolerance of 1 admits rounding either way.
    EXPECT_NEAR(fadingOut->getOpacity(), 127, 1);
    runFrames(15);
    EXPECT_EQ(fadingOut->getOpacity(), 0);
    EXPECT_EQ(fadingIn->getOpacity(), 255);
}

struct CallCase {
    const char* name;
    float delay;
    // The 1-based frame the callback is due in: 1.2 s * 60 = 72, and 1 when there is no delay.
    int callFrame;
};

class CallAfterDelay : public ActionTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallAfterDelay, RunsInTheFirstFrameWhoseSummedTimeReachesTheDelay) {
    engine::Sprite* sprite = addSprite();
    // Frame numbers start at 1, so 0 left here means the callback did not run; -1 below serves the
    // same way.
    unsigned long calledInFrame = 0;
    int runningDuringCall = -1;
    sprite->runAction(
        engine::Sequence::create({engine::DelayTime::create(GetParam().delay), engine::CallFunc::create([&] {
                                      calledInFrame = currentFrame();
                                      runningDuringCall = sprite->getNumberOfRunningActions();
                                  })}));
    // The five extra frames let a late callback report its real frame, and a second call would
    // overwrite the number and fail the test.
    runFrames(GetParam().callFrame + 5);
    EXPECT_EQ(calledInFrame, static_cast<unsigned long>(GetParam().callFrame));
    EXPECT_EQ(runningDuringCall, 1) << "the sequence counts as running until its last step is applied";
}

INSTANTIATE_TEST_SUITE_P(Delays, CallAfterDelay,
                         ::testing::Values(CallCase{"none", 0.0f, 1}, CallCase{"tenth", 0.1f, 6},
                                           CallCase{"pass_ball", 0.4f, 24}, CallCase{"gate", 1.2f, 72}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, CallAfterMoveRunsInTheFrameTheMoveEnds) {
    engine::Sprite* sprite = addSprite();
    Vec2 positionAtCall;
    unsigned long calledInFrame = 0;
    sprite->runAction(engine::Sequence::create({engine::MoveTo::create(1.0f, {10, 20}), engine::CallFunc::create([&] {
                                                    positionAtCall = sprite->getPosition();
                                                    calledInFrame = currentFrame();
                                                })}));
    // One frame more than the move needs: a callback put off to the next frame would report 61.
    runFrames(61);
    EXPECT_EQ(calledInFrame, 60u);
    EXPECT_EQ(positionAtCall, Vec2(10, 20));
}

TEST_F(ActionTest, SequenceCarriesLeftoverTimeIntoTheNextAction) {
    engine::Sprite* sprite = addSprite();
    sprite->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.15f), engine::MoveTo::create(1.0f, {100, 0})}));
    // Two steps make 0.2 s, of which the delay uses 0.15 s. The remaining 0.05 s of a one-second
    // move over 100 gives x = 5; a sequence that dropped it would leave x at 0.
    director().mainLoop(0.1f);
    director().mainLoop(0.1f);  // 0.05 s of this step belongs to the move
    EXPECT_NEAR(sprite->getPositionX(), 5.0f, 0.01f);
}

TEST_F(ActionTest, RepeatForeverCarriesTheOvershootIntoTheNextRound) {
    engine::Sprite* sprite = addSprite();
    int calls = 0;
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(0.25f), engine::CallFunc::create([&] { ++calls; })})));
    // The calls fall in steps 3, 5, 8 and 10. If each round began from zero it would take three
    // whole steps, and ten steps would give only three calls.
    for (int i = 0; i < 10; ++i) {
        director().mainLoop(0.1f);
    }
    // Rounds end at 0.25, 0.5, 0.75 and 1.0 s of summed time, not at 0.3, 0.6, 0.9 s.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
}

// Adds a sheet of four pictures named f1 to f4, so a test can tell from the frame name which one
// is shown.
class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        texture_ = new engine::Texture(99, 400, 100, "sheet.png");
        for (int i = 0; i < 4; ++i) {
            // The 100 by 100 cuts lie side by side and together fill the 400 by 100 texture.
            engine::SpriteFrame* frame = engine::SpriteFrame::create(texture_, {{100.0f * float(i), 0}, {100, 100}});
            frame->setName("f" + std::to_string(i + 1));
            frames_.push_back(frame);
        }
    }
    void TearDown() override {
        frames_.clear();
        // Gives back the reference held since new. The frames are plain pointers the fixture does
        // not delete; clearing the list only forgets them.
        texture_->release();
        ActionTest::TearDown();
    }
    engine::Texture* texture_ = nullptr;
    std::vector<engine::SpriteFrame*> frames_;
};

struct ShownCase {
    unsigned loops;
    int frame;
    // The name expected after that many 60 Hz frames.
    const char* shown;
    bool running;
};

class AnimateShows : public AnimateTest, public ::testing::WithParamInterface<ShownCase> {};

// Four frames of 0.1 s: frame k is due from (k - 1) * 0.1 s, i.e. from 60 Hz frame 6 (k - 1).
TEST_P(AnimateShows, FrameKFromItsStartTime) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames_[0]);
    scene_->addChild(sprite);
    sprite->runAction(engine::Animate::create(engine::Animation::create(frames_, 0.1f, GetParam().loops)));
    runFrames(GetParam().frame);
    EXPECT_EQ(sprite->getFrameName(), GetParam().shown);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), GetParam().running ? 1 : 0);
}

// The rows sit on both sides of each change: frame 5 is at 0.083 s and still shows f1, frame 6
// reaches 0.1 s and shows f2. One loop ends at frame 24 and leaves f4 standing; with two loops
// frame 24 is f1 again and the end comes at 48.
INSTANTIATE_TEST_SUITE_P(Frames, AnimateShows,
                         ::testing::Values(ShownCase{1, 1, "f1", true}, ShownCase{1, 5, "f1", true},
                                           ShownCase{1, 6, "f2", true}, ShownCase{1, 12, "f3", true},
                                           ShownCase{1, 18, "f4", true}, ShownCase{1, 23, "f4", true},
                                           ShownCase{1, 24, "f4", false}, ShownCase{1, 40, "f4", false},
                                           ShownCase{2, 24, "f1", true}, ShownCase{2, 47, "f4", true},
                                           ShownCase{2, 48, "f4", false}));

TEST_F(AnimateTest, RepeatedAnimationStartsOverWithFrameOne) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames_[0]);
    scene_->addChild(sprite);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames_, 0.1f))));
    // 24 frames are 0.4 s, one full round, so the first picture is back; six more bring the
    // second.
    runFrames(24);
    EXPECT_EQ(sprite->getFrameName(), "f1");
    runFrames(6);
    EXPECT_EQ(sprite->getFrameName(), "f2");
}

struct StartCase {
    const char* name;
    bool startedInsideUpdate;
    int firstMovedFrame;
};

class ActionStart : public ActionTest, public ::testing::WithParamInterface<StartCase> {};

// An action started by a touch (before the frame's update) moves in that frame; one started
// by a timer or an action callback only in the next.
TEST_P(ActionStart, FirstStepIsInTheNextUpdateThatBeginsAfterIt) {
    engine::Sprite* sprite = addSprite();
    auto start = [sprite] { sprite->runAction(engine::MoveTo::create(1.0f, {60, 0})); };
    if (GetParam().startedInsideUpdate) {
        // The callback runs during the update of frame 1, so the move is added while actions are
        // being stepped and has to wait for frame 2.
        sprite->runAction(engine::CallFunc::create(start));
    } else {
        start();
    }
    int firstMovedFrame = 0;
    // Ends at the first movement. The move covers about 1 unit a frame, so a single step is enough
    // to see; 0 after three frames means it did not start.
    for (int frame = 1; frame <= 3 && firstMovedFrame == 0; ++frame) {
        runFrames(1);
        firstMovedFrame = sprite->getPositionX() > 0 ? frame : 0;
    }
    EXPECT_EQ(firstMovedFrame, GetParam().firstMovedFrame);
}

INSTANTIATE_TEST_SUITE_P(Starts, ActionStart,
                         ::testing::Values(StartCase{"outside_update", false, 1}, StartCase{"inside_update", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, NodeRemovedByItsOwnCallbackTakesItsOtherActionsWithIt) {
    // Taken before the two sprites exist but with the scene already counted, so equality at the
    // end means both sprites are gone.
    const long before = engine::Node::liveCount();
    engine::Sprite* sprite = addSprite();
    engine::Sprite* other = addSprite();
    bool callerStillAlive = false;
    sprite->runAction(engine::CallFunc::create([&] {
        sprite->removeFromParent();
        other->removeFromParent();
        // The sprite has left its parent but must still be alive here, since the callback belongs
        // to an action running on it. Freeing it at once would pull the action away under its own
        // call.
        callerStillAlive = sprite->getParent() == nullptr && sprite->getReferenceCount() > 0;
    }));
    sprite->runAction(engine::MoveTo::create(1.0f, {10, 10}));
    other->runAction(engine::MoveTo::create(1.0f, {10, 10}));
    runFrames(2);
    EXPECT_TRUE(callerStillAlive);
    EXPECT_EQ(engine::Node::liveCount(), before);
    EXPECT_EQ(director().getActionManager().size(), 0u);
}

TEST_F(ActionTest, StoppingASequenceFromItsOwnCallbackRunsNothingAfterIt) {
    engine::Sprite* sprite = addSprite();
    bool laterCallRan = false;
    sprite->runAction(engine::Sequence::create({engine::CallFunc::create([&] { sprite->stopAllActions(); }),
                                                engine::CallFunc::create([&] { laterCallRan = true; })}));
    // The second frame would show a later step that was merely put off.
    runFrames(2);
    EXPECT_FALSE(laterCallRan);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, PausedDirectorAdvancesOnlyTheActionsOfNodesThatRunWhilePaused) {
    engine::Sprite* game = addSprite();
    engine::Sprite* note = addSprite();
    note->setActionsRunWhilePaused(true);
    game->runAction(engine::MoveTo::create(0.5f, {100, 0}));
    note->runAction(engine::MoveTo::create(0.5f, {100, 0}));
    director().pause();
    // Thirty frames are the whole 0.5 s, so the flagged sprite finishes while the other has not
    // moved at all.
    runFrames(30);
    EXPECT_EQ(game->getPositionX(), 0);
    EXPECT_EQ(note->getPositionX(), 100);
    EXPECT_EQ(note->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, PausedDirectorAdvancesNoAction) {
    engine::Sprite* sprite = addSprite();
    sprite->runAction(engine::MoveTo::create(0.5f, {100, 0}));
    director().pause();
    // Twice the move's duration, so any time let through would show as movement. After resume the
    // usual 30 frames are enough to finish.
    runFrames(60);
    EXPECT_EQ(sprite->getPositionX(), 0);
    director().resume();
    runFrames(30);
    EXPECT_EQ(sprite->getPositionX(), 100);
}

}  // namespace
}  // namespace engine_test
