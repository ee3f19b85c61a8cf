// The game in a browser page: the window runner stepped by the browser's frame callback,
// with the page's options (a script on a fixed step, the trace on the console), progress
// in IndexedDB (read into /data by the page before main runs), the assets as the page's
// loader streams them under /assets (PageFiles) and a closing screen at Exit.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "App/StartHook.h"
#include "Browser.h"
#include "GameOverBoard.h"
#include "PageFiles.h"
#include "PageReplay.h"
#include "PageSession.h"
#include "WebScript.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/Host.h"
#include "host/LocalHost.h"
#include "runtime/Script.h"
#include "runtime/SessionTrace.h"
#include "runtime/TextWords.h"
#include "sdl/WindowRunner.h"

namespace {

constexpr const char* kDataDir = "/data";
constexpr const char* kAssetsDir = "/assets";
constexpr const char* kReplaysDir = "/data/replays";
constexpr double kScriptStep = 1.0 / 60.0;
// A watched game that ends elsewhere than on the board offers a way on this long after its
// last input.
constexpr unsigned long kStepsToWayOn = 120;

// The page passes its query as words: "script FILE", "trace", "seed N", "lang CODE",
// "size WxH", and from its fragment a shared game as "replay CODE" or the newest kept one
// as "replay-newest".
struct PageOptions {
    std::string scriptPath;
    std::optional<std::string> replayCode;
    bool replayNewest = false;
    bool trace = false;
    std::optional<std::uint32_t> seed;
    std::string language = "en";
    engine::Size size{1280, 720};
};

PageOptions pageOptionsOf(int argc, char** argv) {
    PageOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (word == "trace") {
            options.trace = true;
        } else if (word == "script" && *value) {
            options.scriptPath = argv[++i];
        } else if (word == "replay" && i + 1 < argc) {
            options.replayCode = argv[++i];
        } else if (word == "replay-newest") {
            options.replayNewest = true;
        } else if (word == "seed" && *value) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (word == "lang" && *value) {
            options.language = argv[++i];
        } else if (word == "size" && *value) {
            engine::Size size;
            if (engine::parseWindowSize(argv[++i], size)) {
                options.size = size;
            }
        }
    }
    return options;
}

host::InputKind inputKindOfPage() {
    return web::touchScreen() ? host::InputKind::Touch : host::InputKind::MouseAndKeys;
}

// A scripted run's clock: exactly one step a frame, whatever the browser's pace.
struct FixedClock {
    double now = 0;
};

class WebGame {
public:
    WebGame(const PageOptions& page, std::optional<engine::Script> script, std::optional<web::PageReplay> replay) :
        host_({.dataDir = replay ? replay->dataDir : kDataDir,
               .quit = engine::WindowRunner::requestQuit,
               .inputKind = inputKindOfPage,
               .worldBoard = std::make_shared<host::WorldBoardElsewhere>(host::WorldBoardState::OnThePage)}) {
        if (page.trace || script) {
            trace_.emplace("", true);
        }
        watching_ = replay.has_value();
        runner_.emplace(runOptionsOf(page, script.has_value(), std::move(replay)));
        if (trace_) {
            trace_->tapAudio(engine::AudioEngine::instance());
            trace_->tapHost(host_, host::currentEventNumber);
        } else {
            engine::Host::set(&host_);
        }
        if (script) {
            script_.emplace(std::move(*script), trace_->trace(),
                            static_cast<float>(emscripten_get_device_pixel_ratio()));
        } else if (!watching_) {
            session_.emplace(*runner_, kReplaysDir);
        }
    }

    ~WebGame() {
        runner_.reset();
        trace_.reset();
        engine::Host::set(nullptr);
    }

    void launch() {
        runner_->launch();
        printTrace();
    }

    bool scripted() const { return script_.has_value(); }
    void keepSession() {
        if (session_) session_->keep();
    }
    unsigned long frameNumber() const { return frame_; }
    unsigned long stepNumber() const { return runner_->steps(); }

    // False once the game has ended.
    bool frame() {
        countFrame();
        if (script_ && !script_->applyFrame(frame_)) {
            engine::WindowRunner::requestQuit();
        }
        clock_.now += kScriptStep;
        const bool running = runner_->stepFrame();
        ++frame_;
        if (session_) session_->afterFrame(frame_);
        if (watching_) offerWayOnOncePlayedOut();
        countFrame();
        printTrace();
        if (script_) script_->printDumps();
        return running;
    }

private:
    engine::WindowRunOptions runOptionsOf(const PageOptions& page, bool scripted,
                                          std::optional<web::PageReplay> replay) {
        engine::WindowRunOptions options;
        options.createApplication = createApplication;
        options.windowSize = page.size;
        options.assetRoot = kAssetsDir;
        options.dataDir = kDataDir;
        options.language = page.language;
        options.seed = page.seed;
        options.version = SKETCH_VERSION;
        if (replay) {
            options.dataDir = replay->dataDir;
            options.language = replay->header.language;
            options.seed = replay->header.seed;
            options.replay.emplace();
            options.replay->script = std::move(replay->script);
            options.replay->recordedWindow = replay->header.windowSize;
        }
        if (scripted) {
            options.clock = [this] { return clock_.now; };
        }
        if (trace_) {
            options.launching = [this] { trace_->trace().app("launch"); };
        }
        // A replay plays on the real clock, at its own pace on any display; its trace counts
        // game steps and has its lifecycle lines, as the headless runner's does.
        if (trace_ && watching_) {
            options.stepping = [this](unsigned long step) { trace_->trace().setFrame(step); };
            options.lifecycle = [this](const char* op) { trace_->trace().app(op); };
        }
        return options;
    }

    // The viewer's touches do not reach a watched game, the board's Retry neither: the page
    // offers its own way on once the game has played out.
    void offerWayOnOncePlayedOut() {
        if (wayOnOffered_ || !runner_->replayFinished()) return;
        if (!playedOutAt_) playedOutAt_ = runner_->steps();
        if (web::gameOverShown() || runner_->steps() >= *playedOutAt_ + kStepsToWayOn) {
            wayOnOffered_ = true;
            web::showReplayEnd();
        }
    }

    // Elsewhere the trace counts the page's frames (a script's are steps, one a frame).
    void countFrame() {
        if (trace_ && !watching_) trace_->trace().setFrame(frame_);
    }

    void printTrace() {
        if (trace_) trace_->printNewLines();
    }

    host::LocalHost host_;
    std::optional<engine::SessionTrace> trace_;
    FixedClock clock_;
    std::optional<engine::WindowRunner> runner_;
    std::optional<web::WebScript> script_;
    std::optional<web::PageSession> session_;   // a game the player plays: kept, and shared once over
    bool watching_ = false;                     // a shared game plays in place of the player
    std::optional<unsigned long> playedOutAt_;  // the step its last input went in
    bool wayOnOffered_ = false;
    unsigned long frame_ = 0;
};

std::unique_ptr<WebGame> game;
web::PageFiles pageFiles;

// At Exit, at a script's end, and when the page ends the game (another tab takes over, a
// shared link opens in this tab).
void endGame() {
    if (game) {
        emscripten_cancel_main_loop();
        game->keepSession();
        game.reset();  // the store's last flush happens here
    }
    web::gameEnded();
}

void browserFrame() {
    if (!game->frame()) {
        endGame();
    }
}

std::optional<engine::Script> loadPageScript(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    engine::Script script;
    engine::ScriptError error;
    if (!engine::loadScript(path, script, error)) {
        std::fprintf(stderr, "%s\n", engine::describeScriptError(path, error).c_str());
        return std::nullopt;
    }
    return script;
}

}  // namespace

// The page's way to run the game's event handling while the tab gets no frames.
extern "C" EMSCRIPTEN_KEEPALIVE void sketch_pump() {
    if (game && !game->scripted()) {
        browserFrame();
    }
}

// The page is being left or hidden: the session so far goes to the shelf (the page then saves).
extern "C" EMSCRIPTEN_KEEPALIVE void sketch_keep_session() {
    if (game) game->keepSession();
}

// The page ends the game: what has been played is kept and saved before the page moves on.
extern "C" EMSCRIPTEN_KEEPALIVE void sketch_end() { endGame(); }

// How many frames have run: what a test waits on.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned long sketch_frame() { return game ? game->frameNumber() : 0; }

// How many game steps have run (on the real clock, one frame may hold none or several).
extern "C" EMSCRIPTEN_KEEPALIVE unsigned long sketch_step() { return game ? game->stepNumber() : 0; }

// A shared game that cannot be played is said on the page; no game starts.
bool openReplayOf(const PageOptions& page, std::optional<web::PageReplay>& replay) {
    if (!page.replayCode && !page.replayNewest) {
        return true;
    }
    std::string problem;
    const bool opened = page.replayCode ? web::openPageReplay(*page.replayCode, replay.emplace(), problem)
                                        : web::openNewestSession(kReplaysDir, replay.emplace(), problem);
    if (!opened) {
        web::showReplayProblem(problem);
        return false;
    }
    web::showWatching();
    return true;
}

int main(int argc, char** argv) {
    const PageOptions page = pageOptionsOf(argc, argv);
    engine::ArrivingFiles::set(&pageFiles);
    try {
        std::optional<web::PageReplay> replay;
        if (!openReplayOf(page, replay)) {
            return 0;
        }
        game = std::make_unique<WebGame>(page, loadPageScript(page.scriptPath), std::move(replay));
        game->launch();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-hoops: %s\n", failure.what());
        return 1;
    }
    emscripten_set_main_loop(browserFrame, 0, false);
    return 0;
}
