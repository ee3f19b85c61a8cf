// The playing interface loaded from single files: ball button, power gauge, score
// board, life icon.
#include "Art.h"
#include "Ball.h"

namespace assetgen {
namespace {

// The fill's marked band is 70 to 75 % of its height and must sit where the area
// picture is placed, 389 design pixels above the fill's foot: 389 / 0.725 = 536.6.
constexpr int kFillHeight = 537;
constexpr int kFillWidth = 40;
constexpr int kFillInset = 7;  // the fill's foot above the frame's foot
constexpr int kBarHeight = kFillHeight + 2 * kFillInset;
constexpr int kBarWidth = 64;
constexpr int kAreaHeight = 27;  // 5 % of the fill
constexpr int kAreaWidth = 84;

void drawBallButton(Pencil& p) {
    Vec c{135, 135};
    p.fillEllipse(c + Vec{5, -7}, 124, 124, palette::graphite.withAlpha(0.22));
    p.hatch(ellipsePoints(c + Vec{5, -7}, 124, 124), {.angle = 35, .spacing = 6, .darkness = 0.2});
    p.blob(c, 124, 124, palette::buttonCream, {.width = 4});
    p.ellipse(c, 112, 112, {.width = 2, .darkness = 0.5});
    drawBall(p, c, 84, -20);
}

void drawGaugeBar(Pencil& p) {
    auto outer = roundedRectPoints(4, 0, kBarWidth - 8, kBarHeight, 14);
    p.shape(outer, palette::white, {.width = 3.6});
    auto groove =
        roundedRectPoints(kBarWidth / 2.0 - kFillWidth / 2.0 - 2, kFillInset - 2, kFillWidth + 4, kFillHeight + 4, 6);
    p.shape(groove, palette::paper, {.width = 1.6, .darkness = 0.6});
    p.hatch(groove, {.angle = 60, .spacing = 10, .darkness = 0.12});
    // Quarter ticks along the side, as on a drawn thermometer.
    for (int i = 1; i < 4; ++i) {
        double y = kFillInset + kFillHeight * i / 4.0;
        p.line({6, y}, {14, y}, {.width = 1.8, .darkness = 0.6});
    }
}

void drawGaugeFill(Pencil& p) {
    auto body = rectPoints(0, 0, kFillWidth, kFillHeight);
    p.fill(body, palette::gaugeYellow);
    p.fill(rectPoints(0, kFillHeight * 0.8, kFillWidth, kFillHeight * 0.2), palette::gaugeRed.withAlpha(0.7));
    p.hatch(body, {.angle = 65, .spacing = 8, .darkness = 0.3, .ink = Colour{0.6, 0.35, 0.1}});
    p.line({1.5, 0}, {1.5, kFillHeight}, {.width = 2, .darkness = 0.6, .passes = 1});
    p.line({kFillWidth - 1.5, 0}, {kFillWidth - 1.5, kFillHeight}, {.width = 2, .darkness = 0.6, .passes = 1});
}

void drawGaugeArea(Pencil& p) {
    double inset = (kAreaWidth - kBarWidth) / 2.0 + 6;
    p.fill(rectPoints(inset, 2, kAreaWidth - 2 * inset, kAreaHeight - 4), palette::targetGreen.withAlpha(0.5));
    Stroke edge{.width = 2.4, .ink = Colour{0.1, 0.45, 0.15}, .passes = 1, .wobble = 0.3};
    p.line({inset - 4, 2}, {kAreaWidth - inset + 4, 2}, edge);
    p.line({inset - 4, kAreaHeight - 2.0}, {kAreaWidth - inset + 4, kAreaHeight - 2.0}, edge);
    // Arrow heads pointing at the band from both sides.
    double mid = kAreaHeight / 2.0;
    p.shape({{0, mid + 9}, {0, mid - 9}, {inset - 2, mid}}, palette::targetGreen, {.width = 1.6});
    p.shape({{kAreaWidth + 0.0, mid + 9}, {kAreaWidth + 0.0, mid - 9}, {kAreaWidth - inset + 2, mid}},
            palette::targetGreen, {.width = 1.6});
}

// The LED digits of "000/000" at size 60 are 344 pixels wide and start 20 pixels in from
// the board's left edge; the board stops short of the first life icon at design x 420.
constexpr int kBoardWidth = 380;
constexpr int kBoardHeight = 110;

void drawScoreBoard(Pencil& p) {
    const double w = kBoardWidth - 6;
    p.fill(roundedRectPoints(6, 0, w, 104, 16), palette::graphite.withAlpha(0.18));
    auto board = roundedRectPoints(0, 6, w, 104, 16);
    p.shape(board, palette::white, {.width = 3.4});
    p.polyline(roundedRectPoints(8, 14, w - 16, 88, 11), {.width = 1.6, .darkness = 0.5}, true);
    p.hatch(board, {.angle = 15, .spacing = 14, .darkness = 0.08});
    for (Vec screw : {Vec{20, 96}, Vec{w - 20, 96}, Vec{20, 20}, Vec{w - 20, 20}})
        p.blob(screw, 3.5, 3.5, palette::steelGrey, {.width = 1.2});
}

void drawLifeIcon(Pencil& p) { drawBall(p, {38, 38}, 30, 15); }

}  // namespace

std::vector<Picture> hudPictures() {
    return {
        {"res/ui/ball/ball_ui@1920.png", 270, 270, centred(270, 270), drawBallButton},
        {"res/ui/gauge/gauge_bar_01@1920.png", kBarWidth, kBarHeight, centred(kBarWidth, kBarHeight), drawGaugeBar},
        {"res/ui/gauge/gauge_area_01@1920.png", kAreaWidth, kAreaHeight, centred(kAreaWidth, kAreaHeight),
         drawGaugeArea},
        {"res/ui/gauge/gauge_01@1920.png", kFillWidth, kFillHeight, centred(kFillWidth, kFillHeight), drawGaugeFill},
        {"res/ui/scoreboard/scoreboard_03@1920.png", kBoardWidth, kBoardHeight, centred(kBoardWidth, kBoardHeight),
         drawScoreBoard},
        {"res/ui/life/life_01@1920.png", 76, 76, centred(76, 76), drawLifeIcon},
    };
}

}  // namespace assetgen
