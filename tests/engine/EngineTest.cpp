/*
 * Sets up and clears the shared engine state around each test. SetUp points the engine at a fresh
 * asset folder, the fake device and a captured log; TearDown undoes this, since the director is a
 * singleton that outlives the fixture. The helpers step frames and write assets.
 */
#include "EngineTest.h"

#include <fstream>

namespace engine_test {

void EngineTest::SetUp() {
    assetRoot_ = temporary_.emplace("sketch-engine-test").path();
    engine::FileUtils::instance().setAssetRoot(assetRoot_.string());
    engine::setLogQuiet(true);
    // The sink holds this fixture's address, so TearDown has to remove it before the fixture is
    // destroyed.
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    director().setWinSize({1920, 1080});
    director().setGraphicsDevice(&device_);
}

void EngineTest::TearDown() {
    director().reset();
    director().setGraphicsDevice(nullptr);
    engine::setLogSink(nullptr);
    temporary_.reset();
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        director().mainLoop(kFrame);
    }
}

engine::Scene* EngineTest::startScene() {
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    runFrames(1);
    return scene;
}

void EngineTest::writeAsset(const std::string& relativePath, const std::string& contents) const {
    const std::filesystem::path path = assetRoot_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::size_t EngineTest::logLinesWith(const std::string& fragment) const {
    std::size_t count = 0;
    for (const std::string& line : logLines_) {
        count += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace engine_test
