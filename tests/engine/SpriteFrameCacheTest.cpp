/*
 * Writes small plist sheets and PNG headers as asset files, loads them through the sprite frame
 * cache and checks the frames, the log lines and the pictures the fake graphics device was asked
 * for. Frame entries and a metadata block are built as strings, wrapped by plistDocument and
 * stored by writeSheet next to one shared picture. Several tests expect exact totals of log lines
 * or device loads, so an added step that logs or loads changes what they count. The later tests
 * reach the same device and log through sprites, the texture cache's preload queue and labels.
 */
#include "EngineTest.h"

namespace engine_test {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// Both arguments are pasted in as they are, so they must already be well-formed key and value
// pairs; a name holding & or < would break the XML.
std::string plistDocument(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames +
           "</dict>"
           "<key>metadata</key><dict>" +
           metadata + "</dict></dict></plist>\n";
}

// The rect is text of the form {{x,y},{width,height}}. An empty sourceSize leaves its key out of
// the entry altogether, which is how a test asks for a frame without one.
std::string format2Frame(const std::string& name, const std::string& rect, bool rotated,
                         const std::string& offset = "{0,0}", const std::string& sourceSize = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string>"
           "<key>offset</key><string>" +
           offset +
           "</string>"
           "<key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") +
           (sourceSize.empty() ? "" : "<key>sourceSize</key><string>" + sourceSize + "</string>") + "</dict>";
}

// The size entry is fixed at {256,128}, also for the sheets below whose picture is 64 by 64.
std::string metadata(int format, const std::string& texture) {
    return "<key>format</key><integer>" + std::to_string(format) +
           "</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string><key>size</key><string>{256,128}</string>";
}

class SpriteFrameCacheTest : public EngineTest {
protected:
    engine::SpriteFrameCache& cache() { return engine::SpriteFrameCache::instance(); }
    // Each call writes the same res/sheet.png again, so sheets made here share one picture. The
    // metadata names it without its folder, and the cache has to find it in res/ where the plists
    // lie.
    void writeSheet(const std::string& plist, const std::string& frames, int format = 2) {
        writeAsset("res/sheet.png", pngHeader(256, 128));
        writeAsset(plist, plistDocument(frames, metadata(format, "sheet.png")));
    }
};

TEST_F(SpriteFrameCacheTest, ReadsFormat2Frames) {
    writeSheet("res/sheet.plist", format2Frame("plain.png", "{{2,4},{30,20}}", false) +
                                      format2Frame("turned.png", "{{40,0},{50,10}}", true) +
                                      format2Frame("trimmed.png", "{{100,0},{20,20}}", false, "{3,-2}", "{40,30}"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/sheet.plist"));
    engine::SpriteFrame* plain = cache().getSpriteFrameByName("plain.png");
    // ASSERT rather than EXPECT, because the lines below go through the pointer and would crash on
    // null.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect(), (Rect{{2, 4}, {30, 20}}));
    // plain.png has no sourceSize, so its original size has to come from the rect, 30 by 20.
    // trimmed.png has a rect of 20 by 20 but must report its sourceSize, 40 by 30.
    EXPECT_EQ(plain->getOriginalSize(), (Size{30, 20}));
    EXPECT_EQ(plain->getName(), "plain.png");
    EXPECT_EQ(plain->getTexture()->getPixelsWide(), 256);
    ASSERT_NE(cache().getSpriteFrameByName("turned.png"), nullptr);
    EXPECT_TRUE(cache().getSpriteFrameByName("turned.png")->isRotated());
    engine::SpriteFrame* trimmed = cache().getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getOffset(), Vec2(3, -2));
    EXPECT_EQ(trimmed->getOriginalSize(), (Size{40, 30}));
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(SpriteFrameCacheTest, ReadsFormat3FramesAndAliases) {
    // Format 3 has its own key names for the offset, sizes, rect and rotation, and a list of
    // aliases, so the entry is written out here instead of coming from format2Frame.
    writeSheet("res/sheet.plist",
               "<key>run01.png</key><dict><key>aliases</key><array><string>idle01.png</string></array>"
               "<key>spriteOffset</key><string>{1,1}</string><key>spriteSize</key><string>{10,12}</string>"
               "<key>spriteSourceSize</key><string>{14,16}</string>"
               "<key>textureRect</key><string>{{5,6},{10,12}}</string><key>textureRotated</key><true/></dict>",
               3);
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/sheet.plist"));
    engine::SpriteFrame* frame = cache().getSpriteFrameByName("run01.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), (Rect{{5, 6}, {10, 12}}));
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getOffset(), Vec2(1, 1));
    EXPECT_EQ(frame->getOriginalSize(), (Size{14, 16}));
    // Compared by pointer: the alias must lead to the very same frame object, not to an equal
    // copy.
    EXPECT_EQ(cache().getSpriteFrameByName("idle01.png"), frame);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetRemovesExactlyItsFrames) {
    // Both sheets use the one picture writeSheet stores, so a removal that went by texture instead
    // of by sheet would take b.png along and fail below.
    writeSheet("res/a.plist", format2Frame("a.png", "{{0,0},{8,8}}", false));
    writeSheet("res/b.plist", format2Frame("b.png", "{{0,0},{8,8}}", false));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/a.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/b.plist"));
    cache().removeSpriteFramesFromFile("res/a.plist");
    EXPECT_EQ(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_NE(cache().getSpriteFrameByName("b.png"), nullptr);
    EXPECT_FALSE(cache().isSheetLoaded("res/a.plist"));
    EXPECT_TRUE(cache().isSheetLoaded("res/b.plist"));
}

TEST_F(SpriteFrameCacheTest, FrameOutsideItsTextureIsSkippedWithALogLine) {
    // The edges are inclusive: inside.png fills the 256 by 128 texture exactly. wide.png reaches
    // 250 + 10 = 260, past 256. turned_too_tall.png would fit unturned, but rotated it takes 10
    // across and 129 down, one more than the height of 128.
    writeSheet("res/sheet.plist", format2Frame("inside.png", "{{0,0},{256,128}}", false) +
                                      format2Frame("wide.png", "{{250,0},{10,10}}", false) +
                                      format2Frame("turned_too_tall.png", "{{0,0},{129,10}}", true));
    // A bad frame costs only itself: the sheet still counts as loaded and its good frame can be
    // found.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/sheet.plist"));
    EXPECT_NE(cache().getSpriteFrameByName("inside.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("wide.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("turned_too_tall.png"), nullptr);
    EXPECT_EQ(logLinesWith("\"wide.png\" in \"res/sheet.plist\""), 1u);
    EXPECT_EQ(logLinesWith("\"turned_too_tall.png\" in \"res/sheet.plist\""), 1u);
    EXPECT_EQ(logLines_.size(), 2u);
}

// One way for a sheet to fail. The pointers own nothing; they refer to literals or to the
// constants below, which last until the program ends.
struct BadSheetCase {
    const char* name;
    const char* plist;  // null: no file
    bool writeTexture;
    const char* texture;  // contents when written
    const char* reason;   // in the one log line
};

// Adds the parameter to the sheet fixture, so every case runs as a separate test with the same
// asset and log helpers.
class BadSheet : public SpriteFrameCacheTest, public ::testing::WithParamInterface<BadSheetCase> {};

TEST_P(BadSheet, FailsWithOneLineNamingTheFileAndTheReason) {
    const BadSheetCase& c = GetParam();
    if (c.plist) {
        writeAsset("res/bad.plist", c.plist);
    }
    if (c.writeTexture) {
        writeAsset("res/bad.png", c.texture);
    }
    EXPECT_FALSE(cache().addSpriteFramesWithFile("res/bad.plist"));
    // Must stop the test on failure, since the next lines index the first log line.
    ASSERT_EQ(logLines_.size(), 1u);
    // The name ends at the dot because the fault may lie in bad.plist or in bad.png, and either
    // may be the file named.
    EXPECT_NE(logLines_[0].find("res/bad."), std::string::npos) << logLines_[0];
    EXPECT_NE(logLines_[0].find(c.reason), std::string::npos) << logLines_[0];
    EXPECT_FALSE(cache().isSheetLoaded("res/bad.plist"));
}

// Order matters here: constants of one file are initialised from top to bottom, so kGoodFrames has
// to stand above the documents built from it.
const std::string kGoodFrames = format2Frame("x.png", "{{0,0},{4,4}}", false);
// Ends inside open elements, so the parser itself fails; kNoFrames parses well and fails only when
// the frames are looked up.
const std::string kMalformed = "<plist><dict><key>frames</key><dict>";
const std::string kNoFrames = "<plist><dict><key>metadata</key><dict/></dict></plist>";
const std::string kGoodSheet = plistDocument(kGoodFrames, metadata(2, "bad.png"));
const std::string kFormat9 = plistDocument(kGoodFrames, metadata(9, "bad.png"));
const std::string kPng = pngHeader(64, 64);

// The first four cases fail on the plist, the last two on the picture of a good plist. GoogleTest
// takes the case name as part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSheet,
    ::testing::Values(BadSheetCase{"missing_plist", nullptr, false, "", "No such file"},
                      BadSheetCase{"malformed_xml", kMalformed.c_str(), true, kPng.c_str(), "at byte"},
                      BadSheetCase{"no_frames", kNoFrames.c_str(), true, kPng.c_str(), "\"frames\""},
                      BadSheetCase{"unknown_format", kFormat9.c_str(), true, kPng.c_str(), "format 9"},
                      BadSheetCase{"missing_texture", kGoodSheet.c_str(), false, "", "missing"},
                      BadSheetCase{"undecodable_texture", kGoodSheet.c_str(), true, "GIF89a", "not a PNG"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sheets loaded together give what they give one by one, in the same order, while the
// device is told about every picture before the first is loaded.
TEST_F(SpriteFrameCacheTest, SheetsLoadedTogetherLoadAsOneByOne) {
    // shared.png is in both good sheets with different rects, 8 by 8 and 4 by 4, so the frame that
    // is left shows whether the batch settles a repeated name as single loads do.
    writeSheet("res/first.plist", format2Frame("shared.png", "{{0,0},{8,8}}", false) +
                                      format2Frame("outside.png", "{{250,0},{8,8}}", false));
    writeAsset("res/malformed.plist", kMalformed);
    writeAsset("res/second.png", pngHeader(64, 64));
    writeAsset("res/second.plist", plistDocument(format2Frame("shared.png", "{{0,0},{4,4}}", false) +
                                                     format2Frame("own.png", "{{8,8},{4,4}}", false),
                                                 metadata(2, "second.png")));
    // A missing sheet, a malformed one and a repeat of the first stand among the good ones: the
    // batch has to go on past failures, and the repeat must not log the outside frame again.
    const std::vector<std::string> sheets = {"res/first.plist", "res/none.plist", "res/malformed.plist",
                                             "res/second.plist", "res/first.plist"};
    for (const std::string& sheet : sheets) {
        cache().addSpriteFramesWithFile(sheet);
    }
    // Log and rect are copied now because the caches and the log are emptied before the second
    // round.
    const std::vector<std::string> oneByOneLog = logLines_;
    const Rect oneByOneShared = cache().getSpriteFrameByName("shared.png")->getRect();
    cache().removeAll();
    // The textures have to go as well; ones still held would be reused, and the device would see
    // no loads in the second round.
    engine::TextureCache::instance().removeAll();
    logLines_.clear();
    device_.loadedPaths.clear();

    // False because two sheets fail, although the others are loaded and their frames can be used.
    EXPECT_FALSE(cache().addSpriteFramesWithFiles(sheets));
    EXPECT_EQ(logLines_, oneByOneLog);
    ASSERT_EQ(logLines_.size(), 3u) << "the frame outside, the missing sheet, the malformed one";
    ASSERT_NE(cache().getSpriteFrameByName("shared.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("shared.png")->getRect(), oneByOneShared);
    EXPECT_NE(cache().getSpriteFrameByName("own.png"), nullptr);
    // Equal lists mean each picture was announced once and loaded once, in the same order. The
    // prefetch list was not cleared above, so a size of 2 also shows that the single loads
    // announced nothing.
    EXPECT_EQ(device_.loadedPaths, device_.prefetchedPaths);
    ASSERT_EQ(device_.prefetchedPaths.size(), 2u);
    EXPECT_NE(device_.prefetchedPaths[1].find("res/second.png"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, LoadedSheetsAreNeitherPrefetchedNorLoadedAgain) {
    writeSheet("res/sheet.plist", kGoodFrames);
    ASSERT_TRUE(cache().addSpriteFramesWithFile("res/sheet.plist"));
    EXPECT_TRUE(cache().addSpriteFramesWithFiles({"res/sheet.plist"}));
    EXPECT_TRUE(device_.prefetchedPaths.empty());
    // The one load is from the first call; the batch call succeeds without touching the device.
    EXPECT_EQ(device_.loadedPaths.size(), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingPictureIsLoggedOnceAndGivesAnEmptySprite) {
    engine::Scene* scene = startScene();
    engine::Sprite* first = engine::Sprite::create("res/none.png");
    engine::Sprite* second = engine::Sprite::create("res/none.png");
    EXPECT_EQ(first->getContentSize(), (Size{0, 0}));
    // The sprite keeps the file name it was asked for, even though nothing was loaded.
    EXPECT_EQ(second->getFileName(), "res/none.png");
    EXPECT_EQ(logLinesWith("res/none.png"), 1u);
    scene->addChild(first);
    director().drawScene();
    EXPECT_EQ(director().getRenderer().quadCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, MissingFrameNameIsLoggedOnce) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("ghost.png");
    engine::Sprite::createWithSpriteFrameName("ghost.png");
    ASSERT_NE(sprite, nullptr);
    // Unlike the file name of a missing picture, the name of a missing frame is not kept; the
    // sprite itself is still created.
    EXPECT_EQ(sprite->getFrameName(), "");
    EXPECT_EQ(logLinesWith("ghost.png"), 1u);
}

TEST_F(SpriteFrameCacheTest, TexturesAreSharedByPath) {
    writeAsset("res/ball.png", pngHeader(32, 16));
    engine::Sprite* a = engine::Sprite::create("res/ball.png");
    engine::Sprite* b = engine::Sprite::create("res/ball.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(device_.loadedPaths.size(), 1u);
    EXPECT_EQ(a->getContentSize(), (Size{32, 16}));
}

// Preloaded pictures are loaded one a frame, in the order asked for, each once the device
// has it ready; one asked for before its turn is loaded then, and only then.
TEST_F(SpriteFrameCacheTest, PreloadedPicturesLoadOneAFrameWhenReady) {
    for (const char* name : {"res/a.png", "res/b.png", "res/c.png", "res/d.png"}) {
        writeAsset(name, pngHeader(8, 8));
    }
    engine::TextureCache& textures = engine::TextureCache::instance();
    // The bounds check makes a load that has not happened yet count as false instead of reading
    // past the end.
    const auto loaded = [&](std::size_t i, const char* name) {
        return i < device_.loadedPaths.size() && device_.loadedPaths[i].find(name) != std::string::npos;
    };
    // a.png heads the queue, so while it is still decoding it holds back b, c and d too.
    device_.stillDecoding = {"res/a.png"};
    textures.preload({"res/a.png", "res/b.png", "res/c.png", "res/d.png"});
    // All four are announced at once; only the loading is spread over frames.
    EXPECT_EQ(device_.prefetchedPaths.size(), 4u);
    runFrames(2);
    EXPECT_TRUE(device_.loadedPaths.empty()) << "a is not ready yet, and comes first";
    // This makes d.png load number 0, so a, b and c are expected at 1, 2 and 3.
    engine::Sprite::create("res/d.png");  // wanted before its turn
    device_.stillDecoding.clear();
    runFrames(1);
    EXPECT_TRUE(loaded(1, "res/a.png"));
    runFrames(1);
    EXPECT_TRUE(loaded(2, "res/b.png"));
    // More frames than pictures left: only c remains, and the queue must pass over d, so the total
    // stops at 4.
    runFrames(3);
    ASSERT_EQ(device_.loadedPaths.size(), 4u) << "each once";
    EXPECT_TRUE(loaded(3, "res/c.png"));
    textures.preload({"res/a.png"});
    runFrames(1);
    EXPECT_EQ(device_.loadedPaths.size(), 4u) << "a loaded picture is not preloaded again";
}

TEST_F(SpriteFrameCacheTest, LabelTakesTheSizeOfItsText) {
    writeAsset("fonts/led.ttf", "font");
    engine::Label* label = engine::Label::createWithTTF("12", "fonts/led.ttf", 40);
    // The fake device gives each character the same width, so two characters are two glyph widths
    // wide, and the height is the font size of 40.
    EXPECT_EQ(label->getContentSize(), (Size{2 * FakeGraphicsDevice::kGlyphWidth, 40}));
    label->setString("123");
    EXPECT_EQ(label->getContentSize(), (Size{3 * FakeGraphicsDevice::kGlyphWidth, 40}));
    // A font that cannot be loaded still gives a label, with no size and one log line.
    engine::Label* broken = engine::Label::createWithTTF("12", "fonts/none.ttf", 40);
    EXPECT_EQ(broken->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(logLinesWith("fonts/none.ttf"), 1u);
}

}  // namespace
}  // namespace engine_test
