#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "headless/HeadlessRunner.h"
#include "support/FileText.h"
#include "support/TemporaryFolder.h"

namespace runner_test {

using test_support::readFile;
using test_support::writeFile;

// A fresh temporary folder with the demo's assets and a data folder; the runner is
// built on demand, so that a test may adjust the options first.
class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::RunOptions defaultOptions() const;
    engine::HeadlessRunner& start(engine::RunOptions options);
    engine::HeadlessRunner& start() { return start(defaultOptions()); }
    engine::HeadlessRunner& runner() { return *runner_; }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::optional<test_support::TemporaryFolder> temporary_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace runner_test
