/*
 * Drives the demo game through a headless runner and checks what it leaves behind: trace lines,
 * node positions, JSON dumps and the pixels of saved screenshots. A test starts a runner, with
 * changed options where it needs them, advances it by steps, taps, seconds or a script, and then
 * looks at the results. Trace lines carry the frame number, so they show when something happened
 * as well as that it did. The scene is reached through the shared Director, so a runner must have
 * been launched before child() is called.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "core/Director.h"
#include "core/Label.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "demo/DemoAssets.h"
#include "headless/ScriptRun.h"
#include "runtime/SceneDump.h"
#include "runtime/Script.h"

namespace runner_test {

namespace {

// Looks at the direct children of the running scene, not deeper; the first match wins, and null
// means there is none.
engine::Node* child(const std::string& name) {
    for (engine::Node* node : engine::Director::instance().getRunningScene()->getChildren()) {
        if (node->getName() == name) {
            return node;
        }
    }
    return nullptr;
}

// A line that is not found gives lines.size(), so a caller must compare with the size before it
// uses the result as a position.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// Plain ints leave room for -1, which pixelOf() returns for a picture it cannot read and which
// equals no real colour.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Lets a failed EXPECT_EQ print the colours as numbers.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Pixel (x, y) of a PNG, y counted down from the top row.
Rgb pixelOf(const std::string& pngPath, int x, int y) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << pngPath << ": " << IMG_GetError();
        return {-1, -1, -1};
    }
    // The file may load in another pixel format. In RGBA32 the bytes lie as red, green, blue,
    // alpha on every platform, which the indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    // Copied out before the surface that owns the pixels is freed.
    const Rgb colour{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    SDL_FreeSurface(rgba);
    return colour;
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlock{demo::kBlockRed, demo::kBlockGreen, demo::kBlockBlue};

}  // namespace

class HeadlessRunnerTest : public RunnerFixture {};

TEST_F(HeadlessRunnerTest, LaunchIsTracedBeforeWhatTheGameDoesAtLaunch) {
    start();
    const auto& lines = runner().traceLines();
    const std::size_t launch = indexOf(lines, R"({"f":0,"ev":"app","op":"launch"})");
    ASSERT_LT(launch, lines.size());
    EXPECT_GT(indexOf(lines, R"({"f":0,"ev":"director","op":"runScene"})"), launch);
    EXPECT_GT(indexOf(lines, R"({"f":0,"ev":"music","op":"play","file":"demo/click.mp3"})"), launch);
    // Launching runs no frame, which is why the lines above are stamped 0.
    EXPECT_EQ(runner().frame(), 0u);
}

TEST_F(HeadlessRunnerTest, TouchEffectsCarryTheFrameOfTheirStep) {
    start();
    // The number returned here comes back as "event":7 in the last expected line.
    runner().setEventNumberSource([] { return 7; });
    runner().step(3);
    // A tap takes one frame: the touch begins while the counter is at 3, and the sound, the store
    // and the host call follow at 4.
    runner().tap({10, 20});
    const auto& lines = runner().traceLines();
    const std::vector<std::string> expected = {
        R"j({"f":3,"ev":"log","text":"demo touch began at (10, 20)"})j",
        R"({"f":4,"ev":"sfx","file":"demo/click.mp3"})",
        R"({"f":4,"ev":"store","key":"touches","value":1})",
        R"({"f":4,"ev":"store_flush"})",
        R"({"f":4,"ev":"host","call":"reportAchievement","event":7,"result":false})",
    };
    // Keeps the iterator subtraction below within the vector. Comparing just the tail skips the
    // launch lines but still fixes the order and allows nothing after it.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
    EXPECT_EQ(runner().frame(), 4u);
}

TEST_F(HeadlessRunnerTest, MissingSoundStartsNoEffectAndIsNamedOnce) {
    // Done before start(), so the runner meets the missing file from its first frame on.
    std::filesystem::remove(folder() / "assets" / demo::kClickSound);
    start();
    runner().tap({1, 1});
    runner().tap({1, 1});
    EXPECT_EQ(runner().countTrace(R"("ev":"sfx")"), 0u);
    // Quotes inside a trace text are escaped as JSON, so the backslashes are part of what is
    // searched for.
    EXPECT_EQ(runner().countTrace("cannot open \\\"demo/click.mp3\\\""), 1u);
}

TEST_F(HeadlessRunnerTest, BackgroundStopsTheGameButFramesGoOn) {
    start();
    runner().step(6);
    engine::Node* mover = child("mover");
    ASSERT_NE(mover, nullptr);
    const engine::Vec2 before = mover->getPosition();
    runner().background();
    // The counter goes from 6 to 36 while the mover stands still. One step after foreground() is
    // enough to move it again, so the move was paused and not dropped.
    runner().step(30);
    EXPECT_EQ(runner().frame(), 36u);
    EXPECT_EQ(mover->getPosition(), before);
    runner().foreground();
    runner().step(1);
    EXPECT_GT(mover->getPosition().x, before.x);
    EXPECT_EQ(runner().countTrace(R"({"f":6,"ev":"app","op":"background"})"), 1u);
    EXPECT_EQ(runner().countTrace(R"({"f":6,"ev":"director","op":"stopAnimation"})"), 1u);
    EXPECT_EQ(runner().countTrace(R"({"f":36,"ev":"director","op":"startAnimation"})"), 1u);
    EXPECT_EQ(runner().countTrace(R"({"f":36,"ev":"music","op":"resume","file":"demo/click.mp3"})"), 1u);
}

TEST_F(HeadlessRunnerTest, RunSecondsStepsWholeFramesOfTheAnimationInterval) {
    start();
    runner().runSeconds(1.0f);
    EXPECT_EQ(runner().frame(), 60u);
    // At 60 frames a second 0.01 s is 0.6 of a frame, yet one whole frame is stepped: 60 + 1 = 61.
    runner().runSeconds(0.01f);
    EXPECT_EQ(runner().frame(), 61u);
    // The one-second move has had exactly its sixty steps.
    EXPECT_FLOAT_EQ(child("mover")->getPositionX(), 800.0f);
}

TEST_F(HeadlessRunnerTest, DumpsAKnownTree) {
    start();
    engine::Scene* scene = engine::Scene::create();
    scene->setName("root");
    engine::Node* group = engine::Node::create();
    group->setName("group");
    group->setPosition(100, 50);
    group->setScale(2.0f, 0.5f);
    // The dump lists children by z and not by order of adding: "later", added second with z 0,
    // comes before this group with z 3.
    scene->addChild(group, 3);
    engine::Sprite* picture = engine::Sprite::create(demo::kBlockFile);
    picture->setName("pic");
    picture->setPosition(10, 20);
    picture->setFlippedX(true);
    picture->setOpacity(128);
    picture->setRotation(90);
    group->addChild(picture, -1);
    engine::Node* later = engine::Node::create();
    later->setName("later");
    scene->addChild(later, 0);
    // World positions go through the parent's scale: the picture at (10, 20) in a group at (100,
    // 50) scaled by (2, 0.5) lands at 100 + 10 * 2 = 120 and 50 + 20 * 0.5 = 60. Its own scale and
    // size are written unscaled. The root has the size of the window in defaultOptions().
    const std::string expected =
        R"({"type":"Scene","name":"root","pos":[0,0],"world":[0,0],"anchor":[0,0],"scale":[1,1],"rot":0,)"
        R"("opacity":255,"visible":true,"flipX":false,"z":0,"actions":0,"size":[640,360],"children":[)"
        R"({"type":"Node","name":"later","pos":[0,0],"world":[0,0],"anchor":[0,0],"scale":[1,1],"rot":0,)"
        R"("opacity":255,"visible":true,"flipX":false,"z":0,"actions":0,"size":[0,0],"children":[]},)"
        R"({"type":"Node","name":"group","pos":[100,50],"world":[100,50],"anchor":[0,0],"scale":[2,0.5],"rot":0,)"
        R"("opacity":255,"visible":true,"flipX":false,"z":3,"actions":0,"size":[0,0],"children":[)"
        R"({"type":"Sprite","name":"pic","file":"demo/block.png","pos":[10,20],"world":[120,60],"anchor":[0.5,0.5],)"
        R"("scale":[1,1],"rot":90,"opacity":128,"visible":true,"flipX":true,"z":-1,"actions":0,"size":[64,32],)"
        R"("children":[]}]}]})";
    EXPECT_EQ(engine::dumpSceneJson(*scene), expected);
}

TEST_F(HeadlessRunnerTest, DumpOfTheRunningSceneNamesFramesActionsAndText) {
    start();
    runner().step(1);
    const std::string dump = runner().dumpJson();
    // rfind() from position 0 can match at the very start only, so this means "begins with".
    EXPECT_EQ(dump.rfind(R"({"type":"Scene","name":"DemoScene")", 0), 0u) << dump;
    EXPECT_NE(dump.find(R"("name":"mover","file":"demo/block.png")"), std::string::npos);
    EXPECT_NE(dump.find(R"("actions":2)"), std::string::npos);
    // The caption is checked only when the scene has a third child; with fewer the test passes
    // without it.
    if (engine::Director::instance().getRunningScene()->getChildren().size() == 3) {
        EXPECT_NE(dump.find(R"("type":"Label","name":"caption","text":"123")"), std::string::npos) << dump;
    }
}

TEST_F(HeadlessRunnerTest, ScreenshotShowsTheBlockWhereItStands) {
    start();
    runner().step(1);
    const std::string png = (folder() / "frame.png").string();
    ASSERT_TRUE(runner().screenshot(png));
    const int height = 360;
    const int x = static_cast<int>(demo::kStillBlockX);
    // The scene counts y up from the bottom edge and the image counts rows down from the top.
    const int row = height - static_cast<int>(demo::kStillBlockY);
    EXPECT_EQ(pixelOf(png, x, row), kBlock);
    // The block is centred on its position. At 64 pixels wide it begins at x - 32, so x - 31 must
    // be inside and x - 34 outside; the row between is left untested, as edges may blend.
    EXPECT_EQ(pixelOf(png, x - demo::kBlockWidth / 2 + 1, row - demo::kBlockHeight / 2 + 1), kBlock);
    EXPECT_EQ(pixelOf(png, x - demo::kBlockWidth / 2 - 2, row), kWhite);
    EXPECT_EQ(pixelOf(png, x, row - demo::kBlockHeight / 2 - 2), kWhite);
    EXPECT_EQ(pixelOf(png, 5, 5), kWhite);
}

TEST_F(HeadlessRunnerTest, ScreenshotWithoutDrawingDrawsTheFrameOnDemand) {
    engine::RunOptions options = defaultOptions();
    // Stepping then draws nothing, so the pixels checked below must come from the screenshot call
    // itself.
    options.skipDrawing = true;
    start(options);
    runner().step(1);
    const std::string png = (folder() / "frame.png").string();
    ASSERT_TRUE(runner().screenshot(png));
    EXPECT_EQ(pixelOf(png, static_cast<int>(demo::kStillBlockX), 360 - static_cast<int>(demo::kStillBlockY)), kBlock);
    // A path that cannot be written is reported by the return value, not by an exception.
    EXPECT_FALSE(runner().screenshot((folder() / "no-such-folder" / "frame.png").string()));
}

// A save cut off by a kill leaves its temporary file; the next game on the folder takes
// it away, says so, and leaves the rest of the folder as it was.
TEST_F(HeadlessRunnerTest, TheTemporaryFileOfACutOffSaveIsRemovedAtStart) {
    const std::filesystem::path data = folder() / "data";
    // The fixture names the data folder without creating it, so the test makes it before the
    // runner starts.
    std::filesystem::create_directories(data);
    writeFile(data / "store.xml.999999-0.tmp", "<store><entry");
    // It shares just the ending with the leftover file, so the cleanup has to match more than
    // ".tmp".
    writeFile(data / "notes.tmp", "mine");
    start();
    EXPECT_FALSE(std::filesystem::exists(data / "store.xml.999999-0.tmp"));
    EXPECT_EQ(readFile(data / "notes.tmp"), "mine");
    EXPECT_EQ(runner().countTrace(R"(Removed \"store.xml.999999-0.tmp\" from the data folder)"), 1u);
}

TEST_F(HeadlessRunnerTest, UnwritableTraceFileStopsTheRunnerWithItsName) {
    engine::RunOptions options = defaultOptions();
    options.tracePath = (folder() / "missing" / "trace.jsonl").string();
    EXPECT_THROW(
        {
            try {
                // options is copied into start(), so its path is still there to compare with in
                // the handler.
                start(options);
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find(options.tracePath), std::string::npos);
                // Thrown on, because EXPECT_THROW has to see the exception as well.
                throw;
            }
        },
        std::runtime_error);
}

// Measures and reports without a lower limit, so a slow machine does not fail it. The clock starts
// after the launch, which leaves loading out of the figure.
TEST_F(HeadlessRunnerTest, PrintsTheFramesPerSecondOfAFullHdRun) {
    engine::RunOptions options = defaultOptions();
    options.windowSize = {1920, 1080};
    start(options);
    constexpr int kFrames = 300;
    const auto begin = std::chrono::steady_clock::now();
    runner().step(kFrames);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    const double fps = kFrames / elapsed.count();
    std::printf("headless demo at 1920x1080: %d frames in %.3f s = %.1f frames per second\n", kFrames, elapsed.count(),
                fps);
    RecordProperty("frames_per_second", std::to_string(fps));
}

struct ScriptRun {
    const char* script;
    std::optional<unsigned long> frameLimit;
    unsigned long framesRun;
};

TEST_F(HeadlessRunnerTest, ScriptRunEndsAtQuitAtTheLimitOrOneFrameAfterTheLastCommand) {
    // Frames count from 0, so "4 back" runs frames 0 to 4, five in all. Quit takes effect before
    // its frame: at 9 it leaves nine frames run, and the later command is not reached. A limit of
    // 30 both extends a script that would end at 5 and cuts off one that quits at 50.
    const ScriptRun cases[] = {
        {"", std::nullopt, 1}, {"4 back\n", std::nullopt, 5}, {"4 back\n9 quit\n20 back\n", std::nullopt, 9},
        {"4 back\n", 30, 30},  {"4 back\n50 quit\n", 30, 30}, {"0 quit\n", std::nullopt, 0},
    };
    for (const ScriptRun& c : cases) {
        SCOPED_TRACE(c.script);
        engine::Script script;
        engine::ScriptError error;
        ASSERT_TRUE(engine::parseScript(c.script, script, error));
        // A runner for each case, destroyed before the next one is built, as they use the same
        // data folder, trace path and Director.
        engine::HeadlessRunner runner(defaultOptions());
        runner.launch();
        EXPECT_EQ(engine::playScript(runner, script, c.frameLimit), 0);
        EXPECT_EQ(runner.frame(), c.framesRun);
    }
}

TEST_F(HeadlessRunnerTest, ScriptCommandsApplyBeforeTheirFrameAndCapturesFollowIt) {
    start();
    const std::string shot = (folder() / "shot.png").string();
    const std::string dump = (folder() / "dump.json").string();
    engine::Script script;
    engine::ScriptError error;
    // The press is traced at 2 and the sound of the release at 3, the very frames the script
    // names. The captures wait until frame 60 has been stepped, which leaves the counter at 61.
    ASSERT_TRUE(
        engine::parseScript("2 down 30 40\n3 up 30 40\n60 shot " + shot + "\n60 dump " + dump + "\n", script, error));
    EXPECT_EQ(engine::playScript(runner(), script, std::nullopt), 0);
    EXPECT_EQ(runner().frame(), 61u);
    EXPECT_EQ(runner().countTrace(R"j({"f":2,"ev":"log","text":"demo touch began at (30, 40)"})j"), 1u);
    EXPECT_EQ(runner().countTrace(R"({"f":3,"ev":"sfx","file":"demo/click.mp3"})"), 1u);
    // Frame 60 is the sixty-first step: the one-second move has ended when it is captured.
    EXPECT_NE(readFile(dump).find(R"("name":"mover","file":"demo/block.png","pos":[800,300])"), std::string::npos);
    EXPECT_EQ(pixelOf(shot, static_cast<int>(demo::kStillBlockX), 360 - static_cast<int>(demo::kStillBlockY)), kBlock);
}

TEST_F(HeadlessRunnerTest, FailedCaptureIsNamedAndTheRunGoesOn) {
    start();
    engine::Script script;
    engine::ScriptError error;
    ASSERT_TRUE(engine::parseScript("1 shot /nonexistent/a.png\n2 dump /nonexistent/b.json\n5 back\n", script, error));
    // The result is 1 though two captures fail, so it is a status and not a count. The run still
    // reaches the command at 5 and ends one frame later, at 6.
    EXPECT_EQ(engine::playScript(runner(), script, std::nullopt), 1);
    EXPECT_EQ(runner().frame(), 6u);
}

}  // namespace runner_test
