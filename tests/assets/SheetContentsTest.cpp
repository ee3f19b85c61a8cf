// Every frame the game looks up is in the sheet it is loaded from, and nothing else is.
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

void PrintTo(const SheetRow& row, std::ostream* os) { *os << row.plist; }

class SheetContents : public ::testing::TestWithParam<SheetRow> {};

TEST_P(SheetContents, HoldsExactlyItsFramesInsideItsTexture) {
    const SheetRow& row = GetParam();
    auto sheet = readSheet(row.plist);
    ASSERT_TRUE(sheet) << row.plist << " is missing or not a sprite sheet";
    std::set<std::string> expected;
    for (const FrameGroup& g : row.groups)
        for (const std::string& name : namesOf(g))
            expected.insert(name);
    std::set<std::string> actual;
    for (const auto& [name, rect] : sheet->frames)
        actual.insert(name);
    EXPECT_EQ(actual, expected);

    std::string plist = row.plist;
    std::string texture = plist.substr(0, plist.rfind('/') + 1) + sheet->textureFileName;
    auto size = pngSize(assetPath(texture));
    ASSERT_TRUE(size) << texture << " is missing or not a PNG";
    EXPECT_EQ(*size, std::pair(sheet->textureWidth, sheet->textureHeight)) << texture;
    EXPECT_LE(size->first, 4096);
    EXPECT_LE(size->second, 4096);
    for (const auto& [name, r] : sheet->frames) {
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.x + r.width, size->first) << name;
        EXPECT_LE(r.y + r.height, size->second) << name;
    }
}

// A frame animation swaps pictures on one sprite: a canvas that changed size would
// move the anchor, and the figure would jump.
TEST_P(SheetContents, AnimationFramesShareOneCanvas) {
    auto sheet = readSheet(GetParam().plist);
    ASSERT_TRUE(sheet);
    for (const FrameGroup& g : GetParam().groups) {
        if (g.count < 2 || std::string(g.stem) == "cloud") continue;
        auto names = namesOf(g);
        const Rect& first = sheet->frames[names[0]];
        for (const std::string& name : names) {
            EXPECT_EQ(sheet->frames[name].width, first.width) << name;
            EXPECT_EQ(sheet->frames[name].height, first.height) << name;
        }
    }
}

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
        for (const auto& [name, rect] : sheet->frames) {
            auto [it, fresh] = owner.emplace(name, row.plist);
            EXPECT_TRUE(fresh) << name << " is in " << it->second << " and " << row.plist;
        }
    }
}

// The shooter's animations replace each other on the same anchor.
TEST(SheetContentsAcrossSheets, ShooterFramesShareOneCanvas) {
    std::optional<Rect> canvas;
    for (const SheetRow& row : kSheets) {
        if (std::string(row.plist).find("/shooter/") == std::string::npos) continue;
        auto sheet = readSheet(row.plist);
        ASSERT_TRUE(sheet);
        for (const auto& [name, r] : sheet->frames) {
            if (!canvas) canvas = r;
            EXPECT_EQ(r.width, canvas->width) << name;
            EXPECT_EQ(r.height, canvas->height) << name;
        }
    }
}

}  // namespace
}  // namespace assettest
