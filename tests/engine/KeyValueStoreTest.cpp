/*
 * Checks the key-value store against real files: what it writes, what it reads back and what it
 * does with files it cannot use. Most tests put a store file in place, open the store, then look
 * at the values, the folder and the log together. Files with bad contents are moved aside and
 * kept, while things that are not plain files stay where they are. The store is a singleton, so
 * the fixture clears it before and after each test, and tests clear it again to prove that values
 * come from disk.
 */
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "EngineTest.h"
#include "core/QuotedExcerpt.h"

namespace engine_test {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Only named here, not created, so a test can see what open does with a missing folder.
        dataDir_ = assetRoot_ / "data";
        store().clearForTests();
    }
    void TearDown() override {
        // Values left in the singleton would otherwise be seen by the next test.
        store().clearForTests();
        EngineTest::TearDown();
    }
    engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
    fs::path storeFile() const { return dataDir_ / "store.xml"; }
    void writeStoreFile(const std::string& contents) const {
        fs::create_directories(dataDir_);
        std::ofstream(storeFile()) << contents;
    }
    std::string readStoreFile() const {
        std::ifstream in(storeFile());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The files open has moved out of the way, in the order the folder lists them, which is not
    // fixed. The data folder must exist, or the listing throws.
    std::vector<fs::path> filesSetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dataDir_)) {
            if (entry.path().filename().string().starts_with("store.xml.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    fs::path dataDir_;
};

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefaults) {
    store().open(dataDir_.string());
    EXPECT_EQ(store().getIntegerForKey("bestscore", 7), 7);
    EXPECT_TRUE(store().getBoolForKey("b_SFX", true));
    // The folder is made on open, but the file only appears with a save.
    EXPECT_FALSE(fs::exists(storeFile())) << "opening writes nothing";
    EXPECT_TRUE(fs::is_directory(dataDir_));
}

TEST_F(KeyValueStoreTest, FlushWritesTheDocumentedFormatAndReadsItBack) {
    store().open(dataDir_.string());
    store().setIntegerForKey("bestscore", 15);
    store().setBoolForKey("b_SFX", false);
    ASSERT_TRUE(store().flush());
    // Entries are written in key order, not in the order they were set: bestscore was set first,
    // but an underscore sorts before the letter e, so b_SFX leads.
    EXPECT_EQ(readStoreFile(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<store>\n"
              "  <entry key=\"b_SFX\" type=\"bool\" value=\"false\"/>\n"
              "  <entry key=\"bestscore\" type=\"int\" value=\"15\"/>\n"
              "</store>\n");
    EXPECT_FALSE(fs::exists(dataDir_ / "store.xml.tmp"));
    // Drops the values in memory, so the checks that follow can be met only from the file.
    store().clearForTests();
    store().open(dataDir_.string());
    EXPECT_EQ(store().getIntegerForKey("bestscore", 0), 15);
    EXPECT_FALSE(store().getBoolForKey("b_SFX", true));
    EXPECT_EQ(store().getFilePath(), storeFile().string());
}

struct StoredValueCase {
    const char* name;
    const char* entries;
    // A result of -1 is the default the test passes, meaning no usable integer was stored; the
    // negative row uses -3 to stay apart from it.
    int expectedScore;
};

class StoredValue : public KeyValueStoreTest, public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValue, ReadsTypedValues) {
    writeStoreFile(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<store>") + GetParam().entries +
                   "</store>");
    store().open(dataDir_.string());
    EXPECT_EQ(store().getIntegerForKey("bestscore", -1), GetParam().expectedScore);
    // A value of another type is a good entry that does not answer this question, so the file is
    // not treated as damaged.
    EXPECT_TRUE(filesSetAside().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValue,
    ::testing::Values(StoredValueCase{"int", "<entry key=\"bestscore\" type=\"int\" value=\"42\"/>", 42},
                      StoredValueCase{"negative", "<entry key=\"bestscore\" type=\"int\" value=\"-3\"/>", -3},
                      StoredValueCase{"other_type_gives_default",
                                      "<entry key=\"bestscore\" type=\"bool\" value=\"true\"/>", -1},
                      StoredValueCase{"empty_store", "", -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    const char* contents;
};

class DamagedStore : public KeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStore, IsSetAsideAndTheStoreStartsFromDefaults) {
    writeStoreFile(GetParam().contents);
    store().open(dataDir_.string());
    EXPECT_EQ(store().getIntegerForKey("bestscore", 0), 0);
    // Moved, not copied: no store file is left until something is saved again.
    EXPECT_FALSE(fs::exists(storeFile()));
    const std::vector<fs::path> aside = filesSetAside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), GetParam().contents)
        << "the damaged file is kept as it was";
    // One line for the whole event, naming the file, rather than one for each problem in it.
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find(storeFile().string()), std::string::npos) << logLines_[0];
}

// The last two rows are sound XML whose only entry is bad. No good entry remains to be saved
// again, so they end like the unreadable ones, with no store file.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(DamagedCase{"truncated", "<?xml version=\"1.0\"?><store><entry key=\"bestscore\" ty"},
                      DamagedCase{"not_xml", "\x01\x02garbage"}, DamagedCase{"wrong_root", "<settings/>"},
                      DamagedCase{"bad_number", "<store><entry key=\"bestscore\" type=\"int\" value=\"1x\"/></store>"},
                      DamagedCase{"unknown_type",
                                  "<store><entry key=\"bestscore\" type=\"float\" value=\"1\"/></store>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadValueCase {
    const char* name;
    const char* badEntry;
    // The key as read from the file, with character references resolved.
    const char* badKey;
};

class StoreWithABadValue : public KeyValueStoreTest, public ::testing::WithParamInterface<BadValueCase> {};

// The player's best score and flags stay in play: only the bad key takes its default, the
// file as it was is kept aside, and the good entries are saved again at once.
TEST_P(StoreWithABadValue, KeepsEveryGoodEntry) {
    const std::string contents = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<store>\n") +
                                 "  <entry key=\"b_BgSound\" type=\"bool\" value=\"false\"/>\n" +
                                 "  <entry key=\"b_ach_courtLine\" type=\"bool\" value=\"true\"/>\n" +
                                 "  <entry key=\"bestscore\" type=\"int\" value=\"20\"/>\n  " + GetParam().badEntry +
                                 "\n</store>\n";
    writeStoreFile(contents);
    store().open(dataDir_.string());
    const std::string badKey = GetParam().badKey;
    // When the bad entry is a second bestscore, the good 20 earlier in the file is given up too:
    // the key takes its default, not the other value.
    EXPECT_EQ(store().getIntegerForKey("bestscore", -1), badKey == "bestscore" ? -1 : 20);
    EXPECT_TRUE(store().getBoolForKey("b_ach_courtLine", false));
    EXPECT_FALSE(store().getBoolForKey("b_BgSound", true));
    // Holds in every row: b_SFX is either the bad key or not in the file at all.
    EXPECT_TRUE(store().getBoolForKey("b_SFX", true)) << "the bad value gives the default";
    const std::vector<fs::path> aside = filesSetAside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), contents)
        << "the file as it was is kept";
    ASSERT_EQ(logLines_.size(), 1u);
    // The key is quoted the way the log quotes it, since one row's key holds a control character.
    EXPECT_NE(logLines_[0].find(engine::quotedExcerpt(badKey)), std::string::npos) << logLines_[0];
    EXPECT_NE(logLines_[0].find(aside[0].string()), std::string::npos) << logLines_[0];

    // From here on the file read is the one the store wrote itself. It holds no bad entry, so this
    // second open sets nothing more aside.
    store().clearForTests();
    store().open(dataDir_.string());
    EXPECT_TRUE(store().getBoolForKey("b_ach_courtLine", false)) << "the good entries were saved again";
    EXPECT_EQ(store().getIntegerForKey("bestscore", -1), badKey == "bestscore" ? -1 : 20);
    EXPECT_EQ(filesSetAside().size(), 1u);
}

// Numbers must be read whole and fit an int: 12.5 must not pass as 12, and 5000000000 is above
// 2147483647. The bad key is split in two literals because a hex escape would otherwise take in
// the b after it.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreWithABadValue,
    ::testing::Values(BadValueCase{"maybe", "<entry key=\"b_SFX\" type=\"bool\" value=\"maybe\"/>", "b_SFX"},
                      BadValueCase{"letters", "<entry key=\"bestscore\" type=\"int\" value=\"abc\"/>", "bestscore"},
                      BadValueCase{"fraction", "<entry key=\"bestscore\" type=\"int\" value=\"12.5\"/>", "bestscore"},
                      BadValueCase{"too_large", "<entry key=\"bestscore\" type=\"int\" value=\"5000000000\"/>",
                                   "bestscore"},
                      BadValueCase{"no_type", "<entry key=\"b_SFX\" value=\"true\"/>", "b_SFX"},
                      BadValueCase{"bad_key", "<entry key=\"a&#1;b\" type=\"int\" value=\"1\"/>",
                                   "a\x01"
                                   "b"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain file where the folder was: no one, not even root, can write below it.
TEST_F(KeyValueStoreTest, UnwritableFolderFailsTheFlushAndKeepsTheValues) {
    // Opened while the folder is still good, so the failure comes at the flush and not before.
    store().open(dataDir_.string());
    fs::remove_all(dataDir_);
    std::ofstream(dataDir_) << "in the way";
    store().setIntegerForKey("bestscore", 9);
    EXPECT_FALSE(store().flush());
    // A failed save must not cost the player the value of the running game.
    EXPECT_EQ(store().getIntegerForKey("bestscore", 0), 9);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find(storeFile().string()), std::string::npos) << logLines_[0];
}

TEST_F(KeyValueStoreTest, ObserverSeesEveryWriteAndFlush) {
    store().open(dataDir_.string());
    std::vector<std::string> seen;
    // Values reach the observer as text, in the form the file uses, such as true or 3.
    store().setObserver([&](const std::string& key, const std::string& value) { seen.push_back(key + "=" + value); },
                        [&] { seen.emplace_back("flush"); });
    store().setBoolForKey("b_BgSound", true);
    store().setIntegerForKey("bestscore", 3);
    store().flush();
    // Order counts as well: the flush is reported after the writes before it.
    EXPECT_EQ(seen, (std::vector<std::string>{"b_BgSound=true", "bestscore=3", "flush"}));
}

// Two damaged stores within one second: the second set aside must not replace the first.
TEST_F(KeyValueStoreTest, EveryDamagedStoreSetAsideIsKept) {
    // The store is opened again without being cleared, so the second file is moved aside while the
    // first one already lies there.
    for (const char* contents : {"<store><entry key=\"bestscore\" type=\"int\" value=\"500", "<broken"}) {
        writeStoreFile(contents);
        store().open(dataDir_.string());
    }
    std::vector<std::string> kept;
    for (const fs::path& aside : filesSetAside()) {
        std::ifstream in(aside);
        kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Sorted by contents, because the names and the listing order are not what is tested.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"<broken", "<store><entry key=\"bestscore\" type=\"int\" value=\"500"}));
}

struct UnreadableCase {
    const char* name;
    // Puts something other than a plain file at the store's path before it is opened.
    void (*make)(const fs::path& storeFile);
    const char* named;  // in the log line
};

class UnreadableStore : public KeyValueStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Not a matter of its contents: named, left where it is, never written over, and quick
// (a FIFO without a writer, a device without an end).
TEST_P(UnreadableStore, IsNamedAndLeftAsItIs) {
    fs::create_directories(dataDir_);
    GetParam().make(storeFile());
    const auto started = std::chrono::steady_clock::now();
    store().open(dataDir_.string());
    // Reading the device to its end would not finish, and a plain open of a FIFO waits for a
    // writer, so the kind of file has to be known before any reading.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(store().getIntegerForKey("bestscore", 0), 0);
    EXPECT_TRUE(filesSetAside().empty());
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find(storeFile().string()), std::string::npos) << logLines_[0];
    EXPECT_NE(logLines_[0].find(GetParam().named), std::string::npos) << logLines_[0];
    // symlink_status looks at the link itself; following it would report the device behind it and
    // miss a link replaced by a file.
    const fs::file_status before = fs::symlink_status(storeFile());
    store().setIntegerForKey("bestscore", 3);
    // The flush must fail here. A save that renames a new file into place would quietly replace
    // the FIFO or the link.
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(fs::symlink_status(storeFile()).type(), before.type()) << "it is not written over";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStore,
    ::testing::Values(UnreadableCase{"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
                      UnreadableCase{"fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "FIFO"},
                      UnreadableCase{"endless_device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                                     "device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, AStoreFileFarTooLargeIsSetAside) {
    // Well-formed and without entries, so its size is the only reason to refuse it.
    writeStoreFile("<store>" + std::string(2 * 1024 * 1024, ' ') + "</store>");
    store().open(dataDir_.string());
    EXPECT_EQ(filesSetAside().size(), 1u);
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("larger than"), std::string::npos) << logLines_[0];
}

// Whatever keys were stored, the file written reads back to the same entries.
TEST_F(KeyValueStoreTest, OddKeysComeBackAsTheyWere) {
    // XML turns a raw tab or line break in an attribute into a space. Unless these are written as
    // character references, "a\tb" and "a\nb" would come back as "a b", which is a key of its own
    // in this list.
    const std::vector<std::string> keys = {
        "a b", "a\tb", "a\nb", "a\rb", "a\r\nb", "<&\"'>", "\xEC\xBD\x94\xED\x8A\xB8", " "};
    store().open(dataDir_.string());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Every key gets a different number, so two keys that merge on the way show up as a wrong
        // value and not just a missing one.
        store().setIntegerForKey(keys[i], static_cast<int>(i));
    }
    ASSERT_TRUE(store().flush());
    store().clearForTests();
    store().open(dataDir_.string());
    // The entries must also read back without complaint, not merely with the right values.
    EXPECT_TRUE(logLines_.empty()) << logLines_[0];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store().getIntegerForKey(keys[i], -1), static_cast<int>(i)) << "key " << i;
    }
}

TEST_F(KeyValueStoreTest, KeysAFileCannotHoldAreRefused) {
    store().open(dataDir_.string());
    // The control character has no place in XML 1.0, even as a reference, and the last three are
    // not valid UTF-8. Saving any of them would make a file the store itself could not read back
    // whole.
    for (const char* key : {"", "a\x01b", "\xFF", "\xC0\xAF", "\xED\xA0\x80"}) {
        store().setIntegerForKey(key, 1);
        EXPECT_EQ(store().getIntegerForKey(key, 0), 0) << key;
    }
    // One line for each refused write; the reads in the loop add none.
    EXPECT_EQ(logLines_.size(), 5u);
    std::string reason;
    // The refused keys left nothing behind: what the store would write now still loads.
    EXPECT_TRUE(store().loadFromText(store().serialize(), reason)) << reason;
}

}  // namespace
}  // namespace engine_test
