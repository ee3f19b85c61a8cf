// The durable write and the data folder's lock, against what another process or a planted
// link in the folder could do to them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/DataFolderLock.h"
#include "core/DurableFile.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DurableFileTest : public ::testing::Test {
protected:
    DurableFileTest() {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~DurableFileTest() override { fs::remove_all(dir_); }
    fs::path dir_ = fs::path(::testing::TempDir()) / ("durable-" + std::to_string(::getpid()));
};

// A link where the old writer put its temporary file, aimed at a file of someone else's.
TEST_F(DurableFileTest, AFileLinkedFromTheFolderIsNeverWritten) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    for (const char* planted : {"store.xml.tmp", "store.xml.tmp.0"}) {
        fs::create_symlink(victim, dir_ / planted);
    }
    std::string error;
    ASSERT_TRUE(engine::writeDurably(dir_.string(), (dir_ / "store.xml").string(), "new", error)) << error;
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_EQ(readFile(dir_ / "store.xml"), "new");
    EXPECT_TRUE(fs::is_symlink(dir_ / "store.xml.tmp"));
}

TEST_F(DurableFileTest, WritesLeaveNoTemporaryFileBehind) {
    std::string error;
    for (const char* contents : {"one", "two"}) {
        ASSERT_TRUE(engine::writeDurably(dir_.string(), (dir_ / "a.xml").string(), contents, error)) << error;
    }
    EXPECT_EQ(readFile(dir_ / "a.xml"), "two");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DurableFileTest, OneHolderOfTheDataFolderAtATime) {
    const fs::path data = dir_ / "data";
    {
        engine::DataFolderLock first(data.string());
        try {
            engine::DataFolderLock second(data.string());
            ADD_FAILURE() << "a second lock was granted";
        } catch (const std::runtime_error& held) {
            EXPECT_NE(std::string(held.what()).find(data.string()), std::string::npos) << held.what();
        }
    }
    EXPECT_NO_THROW(engine::DataFolderLock again(data.string())) << "the lock goes with its holder";
}

}  // namespace
