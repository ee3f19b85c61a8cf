// The window runner driven one frame at a time, as a loop it does not own would drive it:
// SDL's offscreen video driver gives a real window and renderer without a display.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "core/Clipboard.h"
#include "core/Director.h"
#include "core/Log.h"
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
        open(windowOptions());
    }

    engine::WindowRunOptions windowOptions() {
        engine::WindowRunOptions options;
        options.createApplication = demo::createApplication;
        options.windowSize = {320, 180};
        options.assetRoot = (folder() / "assets").string();
        options.dataDir = (folder() / "data").string();
        options.mute = true;
        options.clock = [this] { return now_; };
        options.lifecycle = [this](const char* op) {
            if (lifecycleSeen_) lifecycleSeen_->push_back(std::to_string(window_->steps()) + " " + op);
        };
        return options;
    }

    void open(engine::WindowRunOptions options) {
        window_.reset();
        window_ = std::make_unique<engine::WindowRunner>(std::move(options));
        window_->launch();
    }

    // The same window with a replay of a script made for a window of `recorded` pixels.
    void openReplay(const std::string& scriptText, engine::Size windowSize, engine::Size recorded) {
        engine::Script script;
        engine::ScriptError error;
        ASSERT_TRUE(engine::parseScript(scriptText, script, error)) << error.reason;
        engine::WindowRunOptions options = windowOptions();
        options.windowSize = windowSize;
        options.replay = engine::WindowReplay{
            .script = std::move(script),
            .recordedWindow = recorded,
            .titleNote = "Replay",
            .capture = [this](const engine::ScriptCommand& c) { capture(c); },
        };
        open(std::move(options));
    }

    // A shot is the window's picture; each capture is noted with the step it was taken at.
    void capture(const engine::ScriptCommand& command) {
        captured_.push_back(std::to_string(window_->steps()) + " " + command.file);
        if (command.action == engine::ScriptAction::Shot) {
            std::string error;
            EXPECT_TRUE(window_->screenshot((folder() / command.file).string(), error)) << error;
        }
    }

    // What the recording holds after its header.
    std::string recordedBody() const {
        const std::string& text = window_->recordedInputs();
        std::size_t start = 0;
        while (start < text.size() && text[start] == '#') {
            start = text.find('\n', start) + 1;
        }
        return text.substr(start);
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

    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    static void pushKeyUp(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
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
    std::vector<std::string> captured_;
    std::vector<std::string>* lifecycleSeen_ = nullptr;
    void checkFadingDot();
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
    pushKeyUp(SDLK_ESCAPE);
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

// Closing the window ends the recorded session with a quit at its last step, so that a
// replay runs as long as the session did, past its last input; nothing follows it.
TEST_F(WindowStepTest, TheRecordingEndsWhereTheSessionClosed) {
    engine::WindowRunOptions options = windowOptions();
    options.recordPath = (folder() / "session.replay").string();
    open(std::move(options));
    step(2);
    pushKeyUp(SDLK_ESCAPE);
    step(7);
    window_.reset();
    std::ifstream file(folder() / "session.replay");
    const std::string recorded{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(recorded.ends_with("\n2 back\n9 quit\n")) << recorded;
}

// While the window runs, the clipboard is the system's (SDL's); then the default again.
TEST_F(WindowStepTest, TheWindowLendsTheSystemsClipboard) {
    std::string error;
    ASSERT_TRUE(engine::Clipboard::instance().setText("https://hoops.example/#replay=AbC", error)) << error;
    EXPECT_EQ(engine::Clipboard::instance().text(), "https://hoops.example/#replay=AbC");
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "https://hoops.example/#replay=AbC");
    SDL_free(system);
    window_.reset();
    EXPECT_NE(engine::Clipboard::instance().text(), "https://hoops.example/#replay=AbC");
}

TEST_F(WindowStepTest, AQuitRequestEndsTheSteps) {
    step(1);
    engine::WindowRunner::requestQuit();
    EXPECT_FALSE(window_->stepFrame());
}

}  // namespace

namespace {

// Played into a window four times the recorded size, the session goes in at the very steps
// and frame points it was recorded with: its recording again is the same text. The player's
// clicks meanwhile reach nothing.
TEST_F(WindowStepTest, AReplayGoesInByStepOnTheRecordedFrame) {
    const std::string inputs = "2 down 100 50\n4 move 110.5 60\n6 up 120 70\n8 back\n9 background\n12 foreground\n";
    std::vector<std::string> lifecycle;
    lifecycleSeen_ = &lifecycle;
    openReplay(inputs, {1280, 720}, {320, 180});
    EXPECT_EQ(engine::Director::instance().getWinSize(), (engine::Size{320, 180}));
    EXPECT_NE(window_->recordedInputs().find("# size 320x180\n"), std::string::npos) << window_->recordedInputs();
    pushMouse(SDL_MOUSEBUTTONDOWN, 600, 300);
    pushMouse(SDL_MOUSEBUTTONUP, 600, 300);
    step(20);
    EXPECT_EQ(recordedBody(), inputs);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"9 background", "12 foreground"}));
    EXPECT_EQ(window_->steps(), 20u);
    EXPECT_TRUE(window_->replayFinished());
}

// A window of another shape shows the recorded frame with margins; the layout stays.
TEST_F(WindowStepTest, AReplayLaysOutOnTheRecordedFrameInAWindowOfAnotherShape) {
    openReplay("1 down 10 20\n2 up 10 20\n", {400, 400}, {320, 180});
    step(3);
    const engine::FrameTransform& shown = engine::Director::instance().getFrameTransform();
    EXPECT_EQ(shown.frame, (engine::Size{320, 180}));
    EXPECT_EQ(shown.window, (engine::Size{400, 400}));
    EXPECT_EQ(recordedBody(), "1 down 10 20\n2 up 10 20\n");
}

// A point counts in the recorded window: a wide one held the frame with margins beside it.
TEST_F(WindowStepTest, AReplaysPointsReachTheGameThroughTheRecordedWindowsFrame) {
    std::vector<std::string> logged;
    engine::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    openReplay("1 down 200 50\n2 up 200 50\n", {320, 180}, {640, 180});
    step(3);
    engine::setLogSink(nullptr);
    EXPECT_EQ(engine::Director::instance().getWinSize(), (engine::Size{320, 180}));
    EXPECT_NE(std::find(logged.begin(), logged.end(), "demo touch began at (40, 50)"), logged.end());
    EXPECT_EQ(recordedBody(), "1 down 200 50\n2 up 200 50\n");
}

TEST_F(WindowStepTest, AReplaysShotsAreTakenOnceTheirStepIsDrawn) {
    openReplay("3 shot a.png\n3 dump b.json\n5 shot c.png\n", {320, 180}, {320, 180});
    step(8);
    EXPECT_EQ(captured_, (std::vector<std::string>{"4 a.png", "4 b.json", "6 c.png"}));
}

TEST_F(WindowStepTest, AReplayEndsAtItsQuitOrAtEscape) {
    openReplay("3 quit\n5 back\n", {320, 180}, {320, 180});
    for (int frame = 0; frame < 3; ++frame) {
        now_ += engine::Director::instance().getAnimationInterval();
        ASSERT_TRUE(window_->stepFrame());
    }
    now_ += engine::Director::instance().getAnimationInterval();
    window_->stepFrame();  // the quit is met in this frame's steps
    EXPECT_FALSE(window_->stepFrame());
    EXPECT_EQ(recordedBody(), "");

    openReplay("", {320, 180}, {320, 180});
    step(2);
    pushKeyUp(SDLK_ESCAPE);
    EXPECT_FALSE(window_->stepFrame());
    EXPECT_EQ(recordedBody(), "");  // the game heard no back key
}

// The grey of a shot's pixel, 255 where the paper is white.
int greyAt(const std::filesystem::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << png << ": " << IMG_GetError();
        return -1;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const Uint8* at = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
    const int grey = (at[0] + at[1] + at[2]) / 3;
    SDL_FreeSurface(pixels);
    return grey;
}

// The replay's touch shows as a dot over the scene while it is held, following its moves,
// and fades out once it is lifted; nothing stays of it, also where the software renderer
// redraws only what changed.
TEST_F(WindowStepTest, AReplaysTouchIsDrawnAsADotThatFades) {
    for (const char* renderer : {"", "software"}) {
        SCOPED_TRACE(std::string("renderer: ") + renderer);
        setenv("SDL_RENDER_DRIVER", renderer, 1);
        checkFadingDot();
    }
    unsetenv("SDL_RENDER_DRIVER");
}

void WindowStepTest::checkFadingDot() {
    openReplay(
        "1 shot before.png\n2 down 100 90\n4 move 160 90\n6 shot held.png\n8 up 160 90\n"
        "9 shot lifted.png\n20 shot fading.png\n40 shot gone.png\n",
        {640, 360}, {320, 180});
    step(42);
    const auto grey = [&](const char* shot) { return greyAt(folder() / shot, 320, 180); };
    EXPECT_GT(grey("before.png"), 245);
    EXPECT_LT(grey("held.png"), 180);
    EXPECT_GT(greyAt(folder() / "held.png", 200, 180), 245) << "the dot follows the move";
    EXPECT_LT(grey("lifted.png"), 190);
    EXPECT_GT(grey("fading.png"), grey("lifted.png"));
    EXPECT_LT(grey("fading.png"), 245);
    EXPECT_GT(grey("gone.png"), 245);
}

// Once the script is played out the game goes on by itself.
TEST_F(WindowStepTest, AfterTheReplayTheGameRunsOn) {
    openReplay("1 down 10 20\n", {320, 180}, {320, 180});
    step(3);
    const float before = moverX();
    step(kSteps);
    EXPECT_GT(moverX(), before);
}

}  // namespace
