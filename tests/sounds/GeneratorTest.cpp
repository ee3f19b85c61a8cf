/*
 * Runs the sound and font writers against a scratch folder. One test writes all sounds afresh and
 * compares them with the files in the assets folder; the other gives both writers a root they
 * cannot use and reads the error text. The fixture creates the folder before each test and removes
 * it afterwards.
 */
#include "DecodedAudio.h"
#include "Fonts.h"
#include "Sounds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

class GeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs from other checkouts on the same machine out of our folder.
        root = std::filesystem::temp_directory_path() /
               ("sketch-sounds-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        // Files left under the same name by an aborted run would otherwise be compared and counted
        // as fresh output.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Same source, same bytes: a fresh run matches what the build wrote.
TEST_F(GeneratorTest, SoundsComeOutByteForByteAsInTheBuild) {
    std::string error;
    ASSERT_TRUE(writeSounds(root.string(), error)) << error;
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const auto relative = std::filesystem::relative(entry.path(), root);
        // The walk follows the fresh files; one that is absent from the assets reads as empty and
        // so differs from any file with content.
        EXPECT_EQ(contents(entry.path()), contents(assetsDir() / relative)) << relative;
        ++compared;
    }
    // Without this count the test would pass when nothing was written, since the loop would have
    // nothing to compare. It must change when a sound is added or removed.
    EXPECT_EQ(compared, 10);
}

TEST_F(GeneratorTest, UnwritableRootIsReportedWithItsPath) {
    const std::filesystem::path blocker = root / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // writers run. A regular file cannot hold subfolders, whatever rights the user has.
    std::ofstream(blocker) << "x";
    for (const auto write : {writeSounds, installFonts}) {
        std::string error;
        EXPECT_FALSE(write(blocker.string(), error));
        EXPECT_NE(error.find(blocker.string()), std::string::npos) << error;
    }
}

}  // namespace
