// Every frame the game looks up is in the sheet it is loaded from, and nothing else is.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace assettest {
namespace {

struct FrameGroup {
    const char* stem;
    int count;  // frames stem_01 .. stem_NN; 0 for the single frame "stem@1920.png"
};

// One sheet and all the frames it must hold. Each row of kSheets becomes one parameter of the
// SheetContents tests, and the cross-sheet tests loop over the same table, so a sheet is covered
// by all of them once it is listed.
struct SheetRow {
    const char* plist;
    std::vector<FrameGroup> groups;
};

// The expected contents of the 22 sheets, in load order.
const std::vector<SheetRow> kSheets = {
    {"res/ui/logo/logo_aliases.plist", {{"logo_bg_01", 0}, {"logo_name_01", 0}, {"logo_tazel_img_01", 0}}},
    {"res/ui/start/start_aliases.plist",
     {{"game_start_bg_01", 0}, {"game_title_en", 0}, {"game_title_kr", 0}, {"game_start_01", 0}}},
    {"res/ui/pause/ui_pause_aliases.plist",
     {{"btn_pause_01", 0},
      {"win_pause_01", 0},
      {"win_pause_02", 0},
      {"btn_play_01", 0},
      {"btn_rank_01", 0},
      {"btn_achievement_01", 0},
      {"btn_sound_01", 0},
      {"btn_sound_02", 0},
      {"btn_sfx_01", 0},
      {"btn_sfx_02", 0},
      {"btn_reset_01", 0},
      {"fnt_play", 0},
      {"fnt_rank", 0},
      {"fnt_achievement", 0},
      {"fnt_music", 0},
      {"fnt_sfx", 0},
      {"fnt_reset", 0}}},
    {"res/ui/retry/retry_aliases.plist", {{"game_retry_bg_01", 0}, {"game_retry_01", 0}}},
    {"res/ui/reset/ui_reset_aliases.plist", {{"rs_win_resetmenu", 0}, {"rs_btn_reset", 0}, {"rs_btn_cancel", 0}}},
    {"res/ui/exit/ui_exit_aliases.plist",
     {{"exit_win_01", 0}, {"exit_win_02", 0}, {"exit_btn_ex_01", 0}, {"exit_btn_ca_01", 0}}},
    {"res/background/ring/s_ani/b_r_s_a_aliases.plist",
     {{"b_r_01", 0}, {"b_r_s_a01", 3}, {"b_r_s_a02", 3}, {"b_r_s_a03", 3}, {"b_r_s_a04", 3}, {"b_r_s_a05", 5}}},
    {"res/background/ring/f_ani/b_r_f_a_aliases.plist",
     {{"b_r_f_a01", 3}, {"b_r_f_a02", 2}, {"b_r_f_a03", 3}, {"b_r_f_a04", 5}, {"b_r_f_a05", 2}}},
    {"res/objects/shooter/sh_st_aliases.plist", {{"sh_st", 1}}},
    {"res/objects/shooter/sh_bo_aliases.plist", {{"sh_bo", 7}}},
    {"res/objects/shooter/sh_ju_aliases.plist", {{"sh_ju", 6}}},
    {"res/objects/shooter/sh_mp_aliases.plist", {{"sh_mp", 5}}},
    {"res/objects/shooter/sh_pa_aliases.plist", {{"sh_pa", 3}}},
    {"res/objects/shooter/sh_fa_aliases.plist", {{"sh_fa", 3}, {"sh_re", 3}}},
    {"res/objects/passman/pm_ani_aliases.plist", {{"pm_ani", 15}}},
    {"res/objects/effects/smoke/smoke_aliases.plist", {{"smoke", 15}}},
    {"res/objects/event/ev04/ev04_aliases.plist", {{"ev04", 0}}},
    {"res/objects/event/ev08/ev08_aliases.plist",
     {{"bird_fly", 4},
      {"bird_land", 3},
      {"bird_jump", 3},
      {"bird_eat", 3},
      {"bird_stand", 2},
      {"bird_shadow", 0},
      {"cloud", 17}}},
    {"res/objects/event/ev09/cat_walk_aliases.plist", {{"cat_walk", 8}}},
    {"res/objects/event/ev09/cat_sit_aliases.plist", {{"cat_sit", 10}}},
    {"res/objects/event/ev09/cat_wash_aliases.plist", {{"cat_wash", 11}}},
    {"res/objects/event/ev10/cheerer01_aliases.plist", {{"cheerer01_walk", 9}, {"cheerer01_stand", 19}}},
};

// Expands a group into full frame names, in animation order. The result has at least one name for
// a count of 0 or more, so names[0] is valid for the groups that AnimationFramesShareOneCanvas
// looks at.
std::vector<std::string> namesOf(const FrameGroup& g) {
    if (g.count == 0) return {std::string(g.stem) + "@1920.png"};
    std::vector<std::string> names;
    for (int i = 1; i <= g.count; ++i) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "_%02d@1920.png", i);
        names.push_back(g.stem + std::string(suffix));
    }
    return names;
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// SheetRow. Without it a failing parameter would be printed as raw bytes instead of its plist
// path.
void PrintTo(const SheetRow& row, std::ostream* os) { *os << row.plist; }

class SheetContents : public ::testing::TestWithParam<SheetRow> {};

TEST_P(SheetContents, HoldsExactlyItsFramesInsideItsTexture) {
    const SheetRow& row = GetParam();
    auto sheet = readSheet(row.plist);
    // The assertion leaves the test here, because the optional is dereferenced below.
    ASSERT_TRUE(sheet) << row.plist << " is missing or not a sprite sheet";
    std::set<std::string> expected;
    for (const FrameGroup& g : row.groups)
        for (const std::string& name : namesOf(g))
            expected.insert(name);
    std::set<std::string> actual;
    for (const auto& [name, frame] : sheet->frames)
        actual.insert(name);
    // Comparing whole sets catches both directions: a frame missing from the sheet and a stray one
    // that the table does not list.
    EXPECT_EQ(actual, expected);

    std::string plist = row.plist;
    // The plist names its texture relative to its own directory. For
    // "res/ui/logo/logo_aliases.plist" the prefix kept is "res/ui/logo/", including the slash.
    std::string texture = plist.substr(0, plist.rfind('/') + 1) + sheet->textureFileName;
    auto size = pngSize(assetPath(texture));
    ASSERT_TRUE(size) << texture << " is missing or not a PNG";
    // The size the plist claims must match the PNG's header; the bounds below are then checked
    // against the real picture.
    EXPECT_EQ(*size, std::pair(sheet->textureWidth, sheet->textureHeight)) << texture;
    EXPECT_LE(size->first, 4096);
    EXPECT_LE(size->second, 4096);
    for (const auto& [name, frame] : sheet->frames) {
        const Rect& r = frame.rect;
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        // The right and bottom edges are exclusive, so equality is allowed: x 90 with width 10
        // fills texels 90 to 99 of a texture 100 wide.
        EXPECT_LE(r.x + r.width, size->first) << name;
        EXPECT_LE(r.y + r.height, size->second) << name;
    }
}

// A trimmed frame must draw each kept texel where the whole canvas had it: the kept part
// lies inside the canvas, has the size of the texture rectangle, and the offset places
// its centre there (y up); and trimming cut no visible texel off: every side of the kept
// part that is not the canvas's own edge is a clear border.
TEST_P(SheetContents, TrimmedFramesKeepEveryVisibleTexelInPlace) {
    const std::string plist = GetParam().plist;
    auto sheet = readSheet(plist);
    ASSERT_TRUE(sheet);
    const std::string path = assetPath(plist.substr(0, plist.rfind('/') + 1) + sheet->textureFileName);
    cairo_surface_t* texture = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(texture), CAIRO_STATUS_SUCCESS) << path;
    const unsigned char* pixels = cairo_image_surface_get_data(texture);
    const int stride = cairo_image_surface_get_stride(texture);
    // Takes coordinates within the frame's texture rectangle, not the canvas. Alpha is the high
    // byte of cairo's native-order ARGB32, which is byte 3 on a little-endian machine.
    auto alphaAt = [&](const Rect& r, int x, int y) { return pixels[(r.y + y) * stride + (r.x + x) * 4 + 3]; };
    for (const auto& [name, f] : sheet->frames) {
        const Rect& kept = f.kept;
        // The border loops below run over the size of kept but read through rect, so the two sizes
        // must agree before any texel is read.
        ASSERT_EQ(kept.width, f.rect.width) << name;
        ASSERT_EQ(kept.height, f.rect.height) << name;
        ASSERT_TRUE(kept.x >= 0 && kept.y >= 0 && kept.x + kept.width <= f.canvas.width &&
                    kept.y + kept.height <= f.canvas.height)
            << name;
        // With a canvas 100 wide and a kept part 40 wide at x 10, the offset is 10 + 20 - 50 =
        // -20, left of the centre. Halves are exact in a double, so an exact comparison works.
        EXPECT_DOUBLE_EQ(f.offsetX, kept.x + kept.width / 2.0 - f.canvas.width / 2.0) << name;
        // The terms are swapped against the line above because kept.y counts down and the offset
        // counts up: canvas height 80, kept.y 10 and height 30 give 40 - 10 - 15 = 15, above the
        // centre.
        EXPECT_DOUBLE_EQ(f.offsetY, f.canvas.height / 2.0 - kept.y - kept.height / 2.0) << name;
        int visibleOnCutSides = 0;
        for (int x = 0; x < kept.width; ++x) {
            // A side counts only if something was cut beyond it. With kept.y at 0 the top row is
            // the canvas's own edge and may be visible. Corner texels can be counted twice, which
            // does not matter as the sum must be zero.
            visibleOnCutSides += kept.y > 0 && alphaAt(f.rect, x, 0) != 0;
            visibleOnCutSides += kept.y + kept.height < f.canvas.height && alphaAt(f.rect, x, kept.height - 1) != 0;
        }
        for (int y = 0; y < kept.height; ++y) {
            visibleOnCutSides += kept.x > 0 && alphaAt(f.rect, 0, y) != 0;
            visibleOnCutSides += kept.x + kept.width < f.canvas.width && alphaAt(f.rect, kept.width - 1, y) != 0;
        }
        EXPECT_EQ(visibleOnCutSides, 0) << name;
    }
    cairo_surface_destroy(texture);
}

// A frame animation swaps pictures on one sprite: a canvas that changed size would
// move the anchor, and the figure would jump.
TEST_P(SheetContents, AnimationFramesShareOneCanvas) {
    auto sheet = readSheet(GetParam().plist);
    ASSERT_TRUE(sheet);
    for (const FrameGroup& g : GetParam().groups) {
        // A single frame has nothing to be compared with, and the cloud frames are exempt from the
        // shared canvas.
        if (g.count < 2 || std::string(g.stem) == "cloud") continue;
        auto names = namesOf(g);
        // Indexing the map creates a 0 x 0 canvas for a name the sheet lacks, so one missing frame
        // among real ones shows up here as a size mismatch.
        const Size first = sheet->frames[names[0]].canvas;
        for (const std::string& name : names)
            EXPECT_EQ(sheet->frames[name].canvas, first) << name;
    }
}

// Names each case after its file: "res/ui/logo/logo_aliases.plist" becomes "logo_aliases".
// GoogleTest wants unique names of letters, digits and underscores, so two sheets in different
// directories must not share a file name.
INSTANTIATE_TEST_SUITE_P(AllSheets, SheetContents, ::testing::ValuesIn(kSheets), [](const auto& info) {
    std::string plist = info.param.plist;
    std::string stem = plist.substr(plist.rfind('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    return stem;
});

// Two sheets with one frame name would let unloading one sheet take the other's frame.
TEST(SheetContentsAcrossSheets, NoFrameNameIsInTwoSheets) {
    std::map<std::string, std::string> owner;
    for (const SheetRow& row : kSheets) {
        auto sheet = readSheet(row.plist);
        ASSERT_TRUE(sheet) << row.plist;
        for (const auto& [name, frame] : sheet->frames) {
            // emplace leaves an existing entry alone, so on a clash the iterator still points to
            // the first sheet that held the name, and the message can give both.
            auto [it, fresh] = owner.emplace(name, row.plist);
            EXPECT_TRUE(fresh) << name << " is in " << it->second << " and " << row.plist;
        }
    }
}

// The shooter's animations replace each other on the same anchor.
TEST(SheetContentsAcrossSheets, ShooterFramesShareOneCanvas) {
    // Stays empty until the first shooter frame is read; that frame's canvas is then the measure
    // for the rest, across all the shooter sheets and not just within one.
    std::optional<Size> canvas;
    for (const SheetRow& row : kSheets) {
        // Sheets are picked by directory, so a new shooter sheet is included as soon as kSheets
        // lists it.
        if (std::string(row.plist).find("/shooter/") == std::string::npos) continue;
        auto sheet = readSheet(row.plist);
        ASSERT_TRUE(sheet);
        for (const auto& [name, frame] : sheet->frames) {
            if (!canvas) canvas = frame.canvas;
            EXPECT_EQ(frame.canvas, *canvas) << name;
        }
    }
}

}  // namespace
}  // namespace assettest
