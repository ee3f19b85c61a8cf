// The durable write and the data folder's lock, against what another process or a planted
// link in the folder could do to them.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DataFolderLock.h"
#include "core/DurableFile.h"
#include "support/FileText.h"

namespace {

namespace fs = std::filesystem;

using test_support::readFile;

// Gives each test an empty folder of its own. The process id in the name keeps test processes
// running side by side apart.
class DurableFileTest : public ::testing::Test {
protected:
    DurableFileTest() {
        // A killed earlier run with the same process id may have left files here, which would
        // upset the tests that count or list them.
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
    // Opening either name for writing would follow the link and overwrite the victim, so the save
    // must use a temporary name that is not already taken.
    for (const char* planted : {"store.xml.tmp", "store.xml.tmp.0"}) {
        fs::create_symlink(victim, dir_ / planted);
    }
    std::string error;
    ASSERT_TRUE(engine::writeDurably(dir_.string(), (dir_ / "store.xml").string(), "new", error)) << error;
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_EQ(readFile(dir_ / "store.xml"), "new");
    // The planted link is still a link: the save neither replaced it nor cleaned it up.
    EXPECT_TRUE(fs::is_symlink(dir_ / "store.xml.tmp"));
}

TEST_F(DurableFileTest, WritesLeaveNoTemporaryFileBehind) {
    std::string error;
    // The second round writes over an existing file, the first creates it.
    for (const char* contents : {"one", "two"}) {
        ASSERT_TRUE(engine::writeDurably(dir_.string(), (dir_ / "a.xml").string(), contents, error)) << error;
    }
    EXPECT_EQ(readFile(dir_ / "a.xml"), "two");
    // Counts the folder's entries: a.xml alone may be left after two saves.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DurableFileTest, OneHolderOfTheDataFolderAtATime) {
    // Not created beforehand, so taking the lock has to cope with a folder that does not exist
    // yet.
    const fs::path data = dir_ / "data";
    {
        engine::DataFolderLock first(data.string());
        try {
            // Refused although both holders live in the same process. The message must name the
            // folder, so that the player can tell which one is in use.
            engine::DataFolderLock second(data.string());
            ADD_FAILURE() << "a second lock was granted";
        } catch (const std::runtime_error& held) {
            EXPECT_NE(std::string(held.what()).find(data.string()), std::string::npos) << held.what();
        }
    }
    // The first lock went out of scope with the block above. The file it used may remain, but must
    // not count as held.
    EXPECT_NO_THROW(engine::DataFolderLock again(data.string())) << "the lock goes with its holder";
}

// What a killed save leaves is removed; nothing else is, not even under a name of that
// pattern when it is a link or a folder.
TEST_F(DurableFileTest, OnlyTheTemporariesOfCutOffSavesAreRemoved) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    // The pattern is a name, a dot, two numbers joined by a hyphen, then .tmp.
    const std::vector<std::string> stale = {"store.xml.4242-0.tmp", "leaderboard.xml.17-3.tmp",
                                            "achievements.xml.1-12.tmp"};
    for (const std::string& name : stale) {
        std::ofstream(dir_ / name) << "<store><entry";
    }
    // Near misses, one part wrong in each: no numbers, a single number, a letter in place of a
    // number, nothing before the numbers, or something after .tmp. Such files may belong to the
    // user.
    const std::vector<std::string> kept = {
        "store.xml", "store.xml.tmp",         "notes.tmp", "store.xml.12.tmp", "store.xml.a-1.tmp",
        ".1-2.tmp",  "store.xml.1-2.tmp.keep"};
    for (const std::string& name : kept) {
        std::ofstream(dir_ / name) << "mine";
    }
    // This name and the next fit the pattern completely, so only the kind of entry can save them.
    fs::create_symlink(victim, dir_ / "linked.xml.5-5.tmp");
    fs::create_directory(dir_ / "folder.xml.6-6.tmp");

    std::vector<std::string> failures;
    std::vector<std::string> removed = engine::removeStaleTemporaries(dir_.string(), failures);
    // Folder listings come in no fixed order, so both lists are sorted before they are compared.
    std::sort(removed.begin(), removed.end());
    std::vector<std::string> expected = stale;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    EXPECT_TRUE(failures.empty());
    for (const std::string& name : kept) {
        EXPECT_EQ(readFile(dir_ / name), "mine") << name;
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "linked.xml.5-5.tmp"));
    // Neither emptied nor removed through the link that points at it.
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.xml.6-6.tmp"));
}

struct UntakableLockCase {
    const char* name;
    // Puts something that is not a plain file where the lock file belongs. A plain function
    // pointer is enough because the lambdas in the table capture nothing.
    void (*make)(const fs::path& lockFile);
    const char* reason;  // in the message
};

class UntakableLock : public DurableFileTest, public ::testing::WithParamInterface<UntakableLockCase> {};

// Running unlocked would let a second game replace the first one's progress unseen.
TEST_P(UntakableLock, RefusesTheRunWithTheReason) {
    // Made here because the obstacle has to be in place before the lock is tried.
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    GetParam().make(data / ".lock");
    try {
        // Reaching the next line means the lock was granted, which fails the test.
        engine::DataFolderLock lock(data.string());
        ADD_FAILURE() << "a game ran on a data folder it could not lock";
    } catch (const std::runtime_error& refused) {
        const std::string message = refused.what();
        EXPECT_NE(message.find(data.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
}

// The first link leads to something that can be opened, so only refusing to follow links stops it.
// The dangling one would have its target created by an open that follows links and may create
// files.
INSTANTIATE_TEST_SUITE_P(
    Files, UntakableLock,
    ::testing::Values(
        UntakableLockCase{"folder", [](const fs::path& p) { fs::create_directory(p); }, "directory"},
        UntakableLockCase{"link", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "symbolic links"},
        UntakableLockCase{"dangling_link", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
                          "symbolic links"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
