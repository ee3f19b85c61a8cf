#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FakeGraphicsDevice.h"
#include "core/Engine.h"
#include "support/TemporaryFolder.h"

namespace engine_test {

// One frame of the fixed 60 Hz clock, as a float the way the runner passes it.
constexpr float kFrame = 0.016666668f;

// A director with a fake device and a fresh asset folder, the log captured, and
// everything reset afterwards.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return engine::Director::instance(); }
    void runFrames(int count);
    // A scene run and switched to, so that nodes added to it are running.
    engine::Scene* startScene();
    void writeAsset(const std::string& relativePath, const std::string& contents) const;
    std::size_t logLinesWith(const std::string& fragment) const;

    std::optional<test_support::TemporaryFolder> temporary_;
    std::filesystem::path assetRoot_;
    FakeGraphicsDevice device_;
    std::vector<std::string> logLines_;
};

}  // namespace engine_test
