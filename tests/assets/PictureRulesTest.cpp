// The numbers the game's geometry relies on, read back from the written pictures.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace assettest {
namespace {

const std::vector<std::string> kSinglePictures = {
    "res/ui/ball/ball_ui@1920.png",
    "res/ui/gauge/gauge_bar_01@1920.png",
    "res/ui/gauge/gauge_area_01@1920.png",
    "res/ui/gauge/gauge_01@1920.png",
    "res/objects/ball/ball_01@1920.png",
    "res/objects/shadow/shadow_01@1920.png",
    "res/objects/shadow/shadow_02@1920.png",
    "res/objects/ball_basket/ball_basket_01@1920.png",
    "res/ui/scoreboard/scoreboard_03@1920.png",
    "res/ui/life/life_01@1920.png",
    "res/background/court/bsk_white@1920.png",
    "res/background/goals/bsk_goals@1920.png",
    "res/objects/event/ev01/ev01@1920.png",
    "res/objects/event/ev02/ev02@1920.png",
    "res/objects/event/ev03/ev03@1920.png",
    "res/objects/event/ev05/ev05@1920.png",
    "res/objects/event/ev06/ev06@1920.png",
    "res/objects/event/ev07/ev07@1920.png",
    "res/objects/event/ev11/ev11@1920.png",
};

TEST(SinglePictures, EveryFileIsAPng) {
    for (const std::string& file : kSinglePictures)
        EXPECT_TRUE(pngSize(assetPath(file))) << file;
}

// Backdrops are stretched by (window / 200) in both directions.
TEST(FullScreenBackdrops, Are200By200) {
    const std::vector<std::pair<std::string, std::string>> framesInSheets = {
        {"res/ui/logo/logo_aliases.plist", "logo_bg_01@1920.png"},
        {"res/ui/start/start_aliases.plist", "game_start_bg_01@1920.png"},
        {"res/ui/retry/retry_aliases.plist", "game_retry_bg_01@1920.png"},
        {"res/ui/pause/ui_pause_aliases.plist", "win_pause_01@1920.png"},
        {"res/ui/exit/ui_exit_aliases.plist", "exit_win_01@1920.png"},
    };
    for (const auto& [plist, frame] : framesInSheets) {
        auto sheet = readSheet(plist);
        ASSERT_TRUE(sheet) << plist;
        ASSERT_TRUE(sheet->frames.count(frame)) << frame;
        EXPECT_EQ(sheet->frames[frame].canvas, (Size{200, 200})) << frame;
    }
    EXPECT_EQ(pngSize(assetPath("res/background/court/bsk_white@1920.png")), std::pair(200, 200));
}

// The fill's foot is 7 above the frame's foot and the area's centre 396 above it, so
// the marked 70-75 % of the fill must be centred 389 above the fill's foot.
TEST(Gauge, MarkedAreaSitsOnTheScoringBand) {
    auto fill = pngSize(assetPath("res/ui/gauge/gauge_01@1920.png"));
    auto area = pngSize(assetPath("res/ui/gauge/gauge_area_01@1920.png"));
    auto bar = pngSize(assetPath("res/ui/gauge/gauge_bar_01@1920.png"));
    ASSERT_TRUE(fill && area && bar);
    double fillHeight = fill->second;
    EXPECT_NEAR(fillHeight * 0.725, 389.0, 1.0);
    EXPECT_NEAR(area->second, fillHeight * 0.05, 1.0);
    EXPECT_GE(bar->second, 7 + fill->second) << "the frame must hold the full fill";
    EXPECT_GT(bar->first, fill->first);
}

// The sky is cropped by a texture rectangle that assumes it is whole (untrimmed), alone,
// unrotated, at the top left of its texture, and tall enough to reach from the horizon
// to 1280.
TEST(Sky, IsAloneAtTheTopLeftAndBigEnough) {
    auto sheet = readSheet("res/objects/event/ev04/ev04_aliases.plist");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 1u);
    const Rect& sky = sheet->frames["ev04@1920.png"].rect;
    EXPECT_EQ(sheet->frames["ev04@1920.png"].canvas, (Size{sky.width, sky.height}));
    EXPECT_EQ(sky.x, 0);
    EXPECT_EQ(sky.y, 0);
    EXPECT_GE(sky.width * 8, 1920);
    EXPECT_GE(sky.height, 679);
}

// The trees' picture is 330 high with its top at design 903; the far bushes along its foot
// reach 613. Every crown must end under the top edge, where it would be cut flat, and the row
// must not be one wall of equal trees: the skyline's higher tenth stands 100 or more over its
// lower tenth.
TEST(Trees, CrownsEndUnderThePictureTopAtDifferentHeights) {
    cairo_surface_t* trees =
        cairo_image_surface_create_from_png(assetPath("res/objects/event/ev06/ev06@1920.png").c_str());
    ASSERT_EQ(cairo_surface_status(trees), CAIRO_STATUS_SUCCESS);
    const unsigned char* pixels = cairo_image_surface_get_data(trees);
    const int stride = cairo_image_surface_get_stride(trees), width = cairo_image_surface_get_width(trees);
    auto opaque = [&](int x, int y) { return pixels[y * stride + 4 * x + 3] > 127; };  // alpha, the high byte
    constexpr int kTop = 903, kOverBushes = 903 - 622;
    std::vector<int> skyline;
    for (int x = 0; x < width; ++x) {
        EXPECT_FALSE(opaque(x, 0)) << "a crown touches the top edge at x " << x;
        for (int y = 0; y < kOverBushes; ++y)
            if (opaque(x, y)) {
                skyline.push_back(kTop - y);
                break;
            }
    }
    ASSERT_GT(skyline.size(), static_cast<size_t>(width / 2));
    std::sort(skyline.begin(), skyline.end());
    EXPECT_GE(skyline[skyline.size() * 9 / 10] - skyline[skyline.size() / 10], 100);
    cairo_surface_destroy(trees);
}

// At 2.2 times the X scale the fullest puff must hide a 16:9 and a 16:10 window.
TEST(Smoke, FullestFrameCoversTheWholeWindow) {
    const std::string dir = "res/objects/effects/smoke/";
    auto sheet = readSheet(dir + "smoke_aliases.plist");
    ASSERT_TRUE(sheet);
    cairo_surface_t* texture = cairo_image_surface_create_from_png(assetPath(dir + sheet->textureFileName).c_str());
    ASSERT_EQ(cairo_surface_status(texture), CAIRO_STATUS_SUCCESS);
    const unsigned char* pixels = cairo_image_surface_get_data(texture);
    int stride = cairo_image_surface_get_stride(texture);
    const SheetFrame& f = sheet->frames["smoke_08@1920.png"];
    const int coverW = static_cast<int>(std::ceil(1920 / 2.2));
    const int coverH = static_cast<int>(std::ceil(1200 / 2.2));
    ASSERT_GE(f.canvas.width, coverW);
    ASSERT_GE(f.canvas.height, coverH);
    int seeThrough = 0;
    for (int y = (f.canvas.height - coverH) / 2; y < (f.canvas.height + coverH) / 2; ++y)
        for (int x = (f.canvas.width - coverW) / 2; x < (f.canvas.width + coverW) / 2; ++x) {
            const unsigned char* px = canvasTexel(f, pixels, stride, x, y);
            if (!px || px[3] != 255) ++seeThrough;  // ARGB32 in native order: alpha is the high byte
        }
    EXPECT_EQ(seeThrough, 0);
    cairo_surface_destroy(texture);
}

// The pass ball leaves the court at design (1410, 326), a few frames into the first
// catch frame; that frame must already hold a ball there, or the hands look empty.
TEST(Shooter, FirstCatchFrameHoldsTheBallWhereThePassEnds) {
    const std::string dir = "res/objects/shooter/";
    auto sheet = readSheet(dir + "sh_pa_aliases.plist");
    ASSERT_TRUE(sheet);
    cairo_surface_t* texture = cairo_image_surface_create_from_png(assetPath(dir + sheet->textureFileName).c_str());
    ASSERT_EQ(cairo_surface_status(texture), CAIRO_STATUS_SUCCESS);
    const unsigned char* pixels = cairo_image_surface_get_data(texture);
    int stride = cairo_image_surface_get_stride(texture);
    const SheetFrame& f = sheet->frames["sh_pa_01@1920.png"];
    // The canvas's bottom centre stands on the shooter's feet, design (1430, 70).
    const int cx = f.canvas.width / 2 + (1410 - 1430), cy = f.canvas.height - (326 - 70);
    int orange = 0, looked = 0;
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x, ++looked) {
            const unsigned char* px = canvasTexel(f, pixels, stride, x, y);  // B, G, R, A
            if (px && px[3] > 200 && px[2] > 150 && px[2] > px[0] + 80) ++orange;
        }
    EXPECT_GT(orange, looked / 2);
    cairo_surface_destroy(texture);
}

}  // namespace
}  // namespace assettest
