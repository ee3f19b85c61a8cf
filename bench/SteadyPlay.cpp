#include "SteadyPlay.h"

namespace bench {

namespace {

constexpr const char* kAllSceneryStore = R"(<entry key="bestscore" type="int" value="999"/>)";
constexpr float kDesignWidth = 1920.0f;
constexpr engine::Vec2 kStartButtonDesign{960.0f, 280.0f};

// Logo, then the start button's fly-in, each with a little slack.
constexpr float kLogoSeconds = 4.1f;
constexpr float kStartFlyInSeconds = 1.1f;
// The play layers and the scenery come 0.8 s after the tap; then the cat and the child
// walk for 6 s, the first bird comes at once and the second 15 s later.
constexpr float kSceneryUnderWaySeconds = 0.9f + 16.0f;
// Drawn frames before any measurement: caches and the draw lists reach their size.
constexpr float kDrawnWarmUpSeconds = 0.5f;

}  // namespace

GameSetup steadyPlaySetup(std::optional<RendererKind> renderer, bool skipDrawing) {
    GameSetup setup;
    setup.renderer = renderer;
    setup.skipDrawing = skipDrawing;
    setup.storeEntries = kAllSceneryStore;
    return setup;
}

std::unique_ptr<BenchGame> startSteadyPlay(const GameSetup& setup) {
    auto game = std::make_unique<BenchGame>(setup);
    game->launch();
    game->runSeconds(kLogoSeconds + kStartFlyInSeconds, false);
    const float scale = setup.windowSize.width / kDesignWidth;
    game->tap({kStartButtonDesign.x * scale, kStartButtonDesign.y * scale});
    // Nothing on the way there depends on drawing, which only costs time.
    game->runSeconds(kSceneryUnderWaySeconds, false);
    game->runSeconds(kDrawnWarmUpSeconds);
    return game;
}

}  // namespace bench
