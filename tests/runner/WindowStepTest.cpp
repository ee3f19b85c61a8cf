// The window runner driven one frame at a time, as a loop it does not own would drive it:
// SDL's offscreen video driver gives a real window and renderer without a display.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "RunnerFixture.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "demo/DemoApplication.h"
#include "sdl/WindowRunner.h"

namespace {

constexpr int kSteps = 10;

class WindowStepTest : public runner_test::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::WindowRunOptions options;
        options.createApplication = demo::createApplication;
        options.windowSize = {320, 180};
        options.assetRoot = (folder() / "assets").string();
        options.dataDir = (folder() / "data").string();
        options.mute = true;
        options.clock = [this] { return now_; };
        window_ = std::make_unique<engine::WindowRunner>(options);
        window_->launch();
    }

    void TearDown() override {
        window_.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        RunnerFixture::TearDown();
    }

    static float moverX() {
        for (const engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (child->getName() == "mover") {
                return child->getPositionX();
            }
        }
        ADD_FAILURE() << "the demo scene has no mover";
        return 0.0f;
    }

    static void push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    // A display of the game's own rate (by default): one interval passes before each frame.
    void step(int frames, double seconds = engine::Director::instance().getAnimationInterval()) {
        for (int i = 0; i < frames; ++i) {
            now_ += seconds;
            ASSERT_TRUE(window_->stepFrame());
        }
    }

    double now_ = 0;
    std::unique_ptr<engine::WindowRunner> window_;
};

TEST_F(WindowStepTest, EachStepRunsOneFrameOfTheGame) {
    step(1);  // the first scene takes the stage in the first frame
    const float before = moverX();
    const unsigned long framesBefore = engine::Director::instance().getFrameCount();
    step(kSteps);
    EXPECT_EQ(engine::Director::instance().getFrameCount(), framesBefore + kSteps);
    EXPECT_GT(moverX(), before);
}

// A 144 Hz display shows more frames than the game takes steps: a second of them is the
// game's sixty steps, as on a display of its own rate.
TEST_F(WindowStepTest, AFastDisplayRunsTheGamesOwnNumberOfSteps) {
    step(1);
    const unsigned long framesBefore = engine::Director::instance().getFrameCount();
    step(144, 1.0 / 144);
    EXPECT_NEAR(static_cast<double>(engine::Director::instance().getFrameCount() - framesBefore), 60.0, 1.0);
}

TEST_F(WindowStepTest, InTheBackgroundAStepOnlyHandlesEvents) {
    step(1);
    push(SDL_APP_WILLENTERBACKGROUND);
    step(1);  // the frame whose events stop the animation is still drawn
    const float stopped = moverX();
    const unsigned long frames = engine::Director::instance().getFrameCount();
    step(kSteps);
    EXPECT_EQ(engine::Director::instance().getFrameCount(), frames);
    EXPECT_EQ(moverX(), stopped);
    push(SDL_APP_DIDENTERFOREGROUND);
    step(2);
    EXPECT_GT(moverX(), stopped);
}

// The session's inputs are kept by game step, under a header naming what it began with.
TEST_F(WindowStepTest, TheSessionIsRecordedByGameStep) {
    step(3);
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    step(1);
    push(SDL_APP_WILLENTERBACKGROUND);
    step(5);
    push(SDL_APP_DIDENTERFOREGROUND);
    step(1);
    const std::string& recorded = window_->recordedInputs();
    EXPECT_TRUE(recorded.starts_with("# sketch-hoops replay 1\n")) << recorded;
    EXPECT_NE(recorded.find("# size 320x180\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("# seed "), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\n3 back\n4 background\n5 foreground\n"), std::string::npos) << recorded;
}

TEST_F(WindowStepTest, AQuitRequestEndsTheSteps) {
    step(1);
    engine::WindowRunner::requestQuit();
    EXPECT_FALSE(window_->stepFrame());
}

}  // namespace
