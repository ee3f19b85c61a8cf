/*
 * Gives each runner test a temporary folder with the demo's assets and launches a headless runner
 * that works inside it. The folder has to exist before the default options are built, because
 * their asset, data and trace paths are derived from it.
 */
#include "RunnerFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "demo/DemoApplication.h"
#include "demo/DemoAssets.h"

namespace runner_test {

void RunnerFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "runner-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern must be writable and afterwards holds the real
    // path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::string error;
    ASSERT_TRUE(demo::writeDemoAssets((folder_ / "assets").string(), error)) << error;
    engine::setLogQuiet(true);
}

void RunnerFixture::TearDown() {
    // The runner goes first, so that it is destroyed while the folder its options point to still
    // exists.
    runner_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

engine::RunOptions RunnerFixture::defaultOptions() const {
    engine::RunOptions options;
    options.createApplication = demo::createApplication;
    options.windowSize = {640, 360};
    options.assetRoot = (folder_ / "assets").string();
    options.dataDir = (folder_ / "data").string();
    options.tracePath = (folder_ / "trace.jsonl").string();
    return options;
}

engine::HeadlessRunner& RunnerFixture::start(engine::RunOptions options) {
    // On a second start, the new runner is built before the old one is destroyed.
    runner_ = std::make_unique<engine::HeadlessRunner>(std::move(options));
    runner_->launch();
    return *runner_;
}

std::string RunnerFixture::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace runner_test
