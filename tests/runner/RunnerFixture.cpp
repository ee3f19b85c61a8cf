/*
 * Gives each runner test its own folder with the demo's assets, and a runner whose data and trace
 * files lie in that folder.
 */
#include "RunnerFixture.h"

#include "core/Log.h"
#include "demo/DemoApplication.h"
#include "demo/DemoAssets.h"

namespace runner_test {

void RunnerFixture::SetUp() {
    folder_ = temporary_.emplace("runner-test").path();
    std::string error;
    ASSERT_TRUE(demo::writeDemoAssets((folder_ / "assets").string(), error)) << error;
    engine::setLogQuiet(true);
}

void RunnerFixture::TearDown() {
    // The runner goes first, because its data and trace paths lie in the folder dropped next.
    runner_.reset();
    temporary_.reset();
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
    // The new runner is constructed before an earlier one is destroyed.
    runner_ = std::make_unique<engine::HeadlessRunner>(std::move(options));
    runner_->launch();
    return *runner_;
}

}  // namespace runner_test
